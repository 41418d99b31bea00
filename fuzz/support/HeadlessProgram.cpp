#include "support/HeadlessProgram.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/App.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/PrinterSetup.h"

namespace Fuzz {
namespace {
std::vector<MsgBoxCall> gMessages;

// Saves flush to the disk; a folder in memory, where there is one, keeps that
// from setting the pace of the fuzzing.
String TemporaryTemplate() {
  const String memory = "/dev/shm";
  const String base = QFileInfo(memory).isDir() && QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
  return base + "/orvalis-fuzz-XXXXXX";
}
}  // namespace

}  // namespace Fuzz

// Leaks are not looked for: the toolkit keeps its caches of fonts and styles
// until the end of the run, which would read as a leak of every input.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace Fuzz {
void StartProgram(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QTemporaryDir configHome(TemporaryTemplate());
  qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
  static QApplication application(*argc, *argv);
  const QByteArray bundle = qgetenv("ORVALIS_BUNDLE");
  if (!bundle.isEmpty()) Application::SetBundleContentsForTesting(String::fromUtf8(bundle) + "/Contents");
  PrinterSetup::SetPrinterForTesting(std::nullopt);
  Seams::SetMsgBoxHandler([](const MsgBoxCall& call) {
    gMessages.push_back(call);
    return MsgBoxResult::OK;
  });
  static std::unique_ptr<class App> program;  // kept for the whole run
  Startup(program);
  OpenApplication();
}

const std::vector<MsgBoxCall>& Messages() { return gMessages; }

void ForgetMessages() { gMessages.clear(); }

void Broken(const char* property, const String& detail) {
  std::fprintf(stderr, "Broken: %s\n%s\n", property, detail.toUtf8().constData());
  std::abort();
}
}  // namespace Fuzz
