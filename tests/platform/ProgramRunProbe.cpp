// A program run as main drives it, ended three ways:
//   program_run_probe quit-in-loop CODE   Quit(CODE) from inside the event loop
//   program_run_probe quit-before CODE    Quit(CODE) before the event loop runs
//   program_run_probe fail                Fail before the event loop
// The exit status is what ProgramRun returns.
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Application.h"

namespace {
class ProbeApplication : public Application {
public:
  explicit ProbeApplication(Token token) : Application(token) {}
};

int Usage() {
  std::fprintf(stderr, "usage: program_run_probe quit-in-loop CODE | quit-before CODE | fail\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  ProgramRun run(argc, argv, "ProgramRunProbe");
  const auto app = CreateApplication<ProbeApplication>();
  const char* mode = argv[1];
  if (std::strcmp(mode, "fail") == 0) return run.Fail("the probe showed no window");
  if (argc != 3) return Usage();
  const int code = std::atoi(argv[2]);
  if (std::strcmp(mode, "quit-before") == 0) {
    app->Quit(code);
  } else if (std::strcmp(mode, "quit-in-loop") == 0) {
    QTimer::singleShot(0, [&app, code] { app->Quit(code); });
  } else {
    return Usage();
  }
  return run.Exec();
}
