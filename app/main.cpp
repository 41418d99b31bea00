// The process entry: start-up, the application's Open event, the event loop.
#include <QApplication>

#include "app/App.h"
#include "app/Startup.h"
#include "platform/Dispatch.h"
#include "platform/PaintReport.h"
#include "platform/Window.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  InstallPaintReport();
  QApplication::setApplicationName("Orvalis");
  QApplication::setQuitOnLastWindowClosed(false);
  Dispatch(Startup);
  OpenApplication();
  const int status = App().HasQuit() ? 0 : QApplication::exec();
  WindowRegistry::DestroyAll();
  DestroyApplication();
  return status;
}
