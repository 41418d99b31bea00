// Entry point shared by every test executable: a QApplication on the offscreen
// platform (or the one ORVALIS_TEST_PLATFORM names: the tests run on a real X
// server get "xcb") and a private preferences folder. An exception that escapes an
// event while no program is started fails the test that caused it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "platform/PrinterSetup.h"
#include "support/TestSupport.h"
#include "support/ThreadsAtExit.h"

// On a real X server Qt opens a session bus connection whose buffer the
// system's D-Bus library keeps to the end; the leak checker of a sanitizer build
// is told it is not the program's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  AwaitOtherThreadsAtExit();
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ORVALIS_TEST_PLATFORM", "offscreen").toUtf8());
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
  QApplication application(argc, argv);
  // Tests see the same machine everywhere: no printer unless a test installs one.
  PrinterSetup::SetPrinterForTesting(std::nullopt);
  FailOnOrphanExceptions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
