#include "platform/Application.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <csignal>

#include "platform/DeferredIconStyle.h"
#include "platform/Dispatch.h"
#include "platform/FolderItem.h"
#include "platform/MenuItem.h"
#include "platform/MsgBox.h"
#include "platform/NumberText.h"

namespace {
Application* gCurrent = nullptr;

String& BundleContentsOverride() {
  static String path;
  return path;
}

// The executable sits in Contents/MacOS; Contents/ is its grandparent.
String BundleContentsPath() {
  if (!BundleContentsOverride().isEmpty()) return BundleContentsOverride();
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  return dir.absolutePath();
}

bool StandardEditCommand(const String& name) {
  QWidget* focus = QApplication::focusWidget();
  if (auto* field = qobject_cast<QLineEdit*>(focus)) {
    if (name == "EditUndo") field->undo();
    else if (name == "EditCut") field->cut();
    else if (name == "EditCopy") field->copy();
    else if (name == "EditPaste") field->paste();
    else if (name == "EditEffacer") {
      if (field->hasSelectedText()) field->del();  // the selection only
    } else if (name == "EditSelectAll") field->selectAll();
    else return false;
    return true;
  }
  if (auto* area = qobject_cast<QPlainTextEdit*>(focus)) {
    if (name == "EditUndo") area->undo();
    else if (name == "EditCut") area->cut();
    else if (name == "EditCopy") area->copy();
    else if (name == "EditPaste") area->paste();
    else if (name == "EditEffacer") area->textCursor().removeSelectedText();
    else if (name == "EditSelectAll") area->selectAll();
    else return false;
    return true;
  }
  // A page view offers its text to copy, and nothing to change.
  if (auto* page = qobject_cast<QTextEdit*>(focus); page && page->isReadOnly()) {
    if (name == "EditCopy") page->copy();
    else if (name == "EditSelectAll") page->selectAll();
    else return false;
    return true;
  }
  return false;
}
}  // namespace

Application::Application(Token) {
  gCurrent = this;
  // A file that outgrows the user's size limit (ulimit -f) fails its write,
  // which the program reports like any other write error, instead of the
  // system ending the program and losing what was not saved.
  std::signal(SIGXFSZ, SIG_IGN);
  InstallDeferredIconStyle();
}

void DestroyApplication() { delete gCurrent; }

Application::~Application() {
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() { return gCurrent; }

int Application::MajorVersion() const { return ORVALIS_MAJOR_VERSION; }
int Application::MinorVersion() const { return ORVALIS_MINOR_VERSION; }
int Application::BugVersion() const { return ORVALIS_BUG_VERSION; }
int Application::NonReleaseVersion() const { return ORVALIS_NON_RELEASE_VERSION; }

String Application::LongVersion() const {
  return Str(MajorVersion()) + "." + Str(MinorVersion()) + "." + Str(BugVersion()) + " (" +
         Str(NonReleaseVersion()) + ")";
}

std::shared_ptr<FolderItem> Application::ExecutableFile() const {
  if (!BundleContentsOverride().isEmpty())
    return std::make_shared<FolderItem>(BundleContentsOverride() + "/MacOS/Orvalis");
  return std::make_shared<FolderItem>(QCoreApplication::applicationFilePath());
}

String Application::ExecutableFolderPath() {
  if (!BundleContentsOverride().isEmpty()) return BundleContentsOverride() + "/MacOS";
  return QCoreApplication::applicationDirPath();
}

std::shared_ptr<FolderItem> Application::ResourcesFolder() const {
  return std::make_shared<FolderItem>(BundleContentsPath() + "/Resources/");
}

void Application::SetBundleContentsForTesting(const String& contentsPath) {
  BundleContentsOverride() = contentsPath;
}

void Application::AddMenuHandler(const String& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName] = std::move(handler);
}

void Application::DoMenuCommand(const MenuItem& item) {
  const String name = item.Name();
  Dispatch([&] {
    auto bound = menuHandlers_.find(name);
    if (bound != menuHandlers_.end() && bound->second()) return;
    if (item.IsQuitItem()) {
      RequestQuit();
      return;
    }
    StandardEditCommand(name);
  });
}

void Application::RequestQuit() {
  bool cancelled = false;
  Dispatch([&] { cancelled = Event_CancelClose(); });
  if (!cancelled && !hasQuit_) Quit(0);
}

void Application::Quit(int exitCode) {
  hasQuit_ = true;
  QCoreApplication::exit(exitCode);
}

void Application::ReportUnhandled(const std::exception& error) {
  bool handled = false;
  try {
    handled = Event_UnhandledException(error);
  } catch (...) {
    handled = false;
  }
  if (!handled) MsgBox(String("Unhandled exception: ") + String::fromUtf8(error.what()), 16);
}
