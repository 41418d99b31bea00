// The process entry: start-up, the application's Open event, the event loop.
#include "app/App.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"

int main(int argc, char** argv) {
  ProgramRun run(argc, argv, App::kProductName);
  std::unique_ptr<class App> app;
  Dispatch([&] { Startup(app); });
  if (!OpenApplication()) return run.Fail("the start-up showed no window; the program ends");
  return run.Exec();
}
