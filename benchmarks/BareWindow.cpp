// The yardstick of the start-up benchmark: a Qt Widgets program that shows one
// empty 500 x 162 window, the size of the Orvalis splash screen, and nothing else.
// It reports its first paint exactly as Orvalis does.

#include <QApplication>
#include <QWidget>

#include "platform/PaintReport.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallPaintReport();
  QWidget window;
  window.resize(500, 162);
  window.show();
  return app.exec();
}
