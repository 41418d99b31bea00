/*
 * Runs the application object and the process around it. A global pointer records the one
 * Application while it lives, and Current and Running read it. ProgramRun creates the
 * QApplication, runs its event loop and takes the windows down. The bundle's folders come from the
 * executable's path, read from /proc/self/exe, unless a contents folder has been set for tests,
 * which then takes the executable's folder's place. A menu command goes first to the focused
 * control, then to the handler bound to the item's name, then to Quit or to the standard edit
 * action on the focused Qt text widget.
 */
#include "platform/Application.h"

#include <cxxabi.h>
#include <unistd.h>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTranslator>
#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <typeinfo>

#include "platform/DeferredIconStyle.h"
#include "platform/Dispatch.h"
#include "platform/Exceptions.h"
#include "platform/FileName.h"
#include "platform/FolderItem.h"
#include "platform/LanguageText.h"
#include "platform/MenuItem.h"
#include "platform/MsgBox.h"
#include "platform/NumberText.h"
#include "platform/PaintReport.h"
#include "platform/RectControl.h"
#include "platform/Window.h"

namespace {
// Set by the constructor; the destructor clears it only while it still points at that object, so
// destroying an older application object never clears a newer one.
Application* gCurrent = nullptr;
// Qt's texts are written in English.
constexpr int kEnglishLanguage = 0;

// A function-local static, so it is ready on first use even from static methods called before any
// application object exists; empty means no test override.
String& BundleContentsOverride() {
  static String path;
  return path;
}

// The text before the last slash. The max with 1 keeps one character when the slash is at index 0
// or absent (lastIndexOf gives -1): "/a/b/exe" gives "/a/b" and "/app" gives "/".
String FolderOf(const String& path) { return path.left(std::max<qsizetype>(path.lastIndexOf(u'/'), 1)); }

// The running executable's path from the system's bytes, so that a bundle
// installed in a folder whose name is not UTF-8 still finds its own files.
String ExecutablePath() {
  QByteArray path(PATH_MAX, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  // readlink returns a byte count and adds no terminating null. A result that fills the whole
  // buffer may have been cut short, so that case and a failure both fall back to Qt's own path.
  if (length <= 0 || length >= path.size()) return QCoreApplication::applicationFilePath();
  path.truncate(length);
  return FileName::Decode(path);
}

// The executable sits in Contents/MacOS; Contents/ is its grandparent.
String BundleContentsPath() {
  if (!BundleContentsOverride().isEmpty()) return BundleContentsOverride();
  return FolderOf(FolderOf(ExecutablePath()));
}

// "Type: message", the type as the source names it.
String DescribedException(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  // __cxa_demangle allocates with malloc, so its result is released with free; on failure status
  // is nonzero and the mangled name is shown instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                             &std::free);
  return String::fromUtf8(status == 0 ? readable.get() : mangled) + ": " + String::fromUtf8(error.what());
}

// Applies a standard Edit command to whichever Qt text widget has the focus: a one-line field, a
// plain-text area or a read-only rich-text view. Any other widget, or no focus at all, is left
// alone.
void RunEditCommand(EditCommand command) {
  QWidget* focus = QApplication::focusWidget();
  if (auto* field = qobject_cast<QLineEdit*>(focus)) {
    switch (command) {
      case EditCommand::Undo: field->undo(); break;
      case EditCommand::Cut: field->cut(); break;
      case EditCommand::Copy: field->copy(); break;
      case EditCommand::Paste: field->paste(); break;
      case EditCommand::Clear:
        if (field->hasSelectedText()) field->del();  // the selection only
        break;
      case EditCommand::SelectAll: field->selectAll(); break;
    }
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(focus)) {
    switch (command) {
      case EditCommand::Undo: area->undo(); break;
      case EditCommand::Cut: area->cut(); break;
      case EditCommand::Copy: area->copy(); break;
      case EditCommand::Paste: area->paste(); break;
      // textCursor returns a copy, but removing its selection still edits the document; with no
      // selection nothing is removed.
      case EditCommand::Clear: area->textCursor().removeSelectedText(); break;
      case EditCommand::SelectAll: area->selectAll(); break;
    }
  } else if (auto* page = qobject_cast<QTextEdit*>(focus); page && page->isReadOnly()) {
    // A page view offers its text to copy, and nothing to change.
    if (command == EditCommand::Copy) page->copy();
    else if (command == EditCommand::SelectAll) page->selectAll();
  }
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

Application::~Application() {
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() { return gCurrent; }

Application& Application::Running() {
  if (!gCurrent) throw NilObjectException("App");
  return *gCurrent;
}

int Application::MajorVersion() const { return APPLICATION_MAJOR_VERSION; }
int Application::MinorVersion() const { return APPLICATION_MINOR_VERSION; }
int Application::BugVersion() const { return APPLICATION_BUG_VERSION; }
int Application::NonReleaseVersion() const { return APPLICATION_NON_RELEASE_VERSION; }

String Application::LongVersion() const {
  return Str(MajorVersion()) + "." + Str(MinorVersion()) + "." + Str(BugVersion()) + " (" + Str(NonReleaseVersion()) +
         ")";
}

// A bundle put in place for a test holds the running executable's name.
std::shared_ptr<FolderItem> Application::ExecutableFile() const {
  const String path = ExecutablePath();
  // With a test override only the executable's file name is kept, moved into the override's MacOS
  // folder: "/x/app" with override "/t/Contents" gives "/t/Contents/MacOS/app".
  if (BundleContentsOverride().isEmpty()) return std::make_shared<FolderItem>(path);
  return std::make_shared<FolderItem>(BundleContentsOverride() + "/MacOS/" + path.section(u'/', -1));
}

String Application::ExecutableFolderPath() {
  if (!BundleContentsOverride().isEmpty()) return BundleContentsOverride() + "/MacOS";
  return FolderOf(ExecutablePath());
}

std::shared_ptr<FolderItem> Application::ResourcesFolder() const {
  return std::make_shared<FolderItem>(BundleContentsPath() + "/Resources/");
}

void Application::SetBundleContentsForTesting(const String& contentsPath) { BundleContentsOverride() = contentsPath; }

void Application::SetToolkitLanguage(int language) {
  if (!IsInterfaceLanguage(language)) return;
  static QPointer<QTranslator> translator;  // the toolkit's, gone with it
  // Parented to the core application, the translator is deleted with it; the QPointer then reads
  // null and a later call makes a new one.
  if (!translator) translator = new QTranslator(QCoreApplication::instance());
  // Removed before every load, so a change of language, or a switch to English, leaves no earlier
  // translation installed.
  QCoreApplication::removeTranslator(translator);
  const String file = String("qtbase_") + kInterfaceLanguageCodes[language];
  if (language != kEnglishLanguage && translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
}

void Application::SetMenuBar(std::unique_ptr<MenuBar> bar) { menuBar_ = std::move(bar); }

void Application::AddMenuHandler(const String& itemName, std::function<bool()> handler) {
  // The name must already be in the current menu bar, so handlers are bound after SetMenuBar;
  // binding the same name again replaces the earlier handler.
  if (!menuBar_ || !menuBar_->FindByName(itemName))
    throw NilObjectException("menu item " + itemName.toStdString() + " for its command");
  menuHandlers_[itemName] = std::move(handler);
}

void Application::DoMenuCommand(const MenuItem& item) {
  const String name = item.Name();
  // Order of precedence: a standard edit command the focused control accepts, then the bound
  // handler if it returns true, then the Quit item, and last the edit action on the focused Qt
  // widget. So a handler that returns false still lets Quit or the edit command run.
  Dispatch([&] {
    const auto command = item.StandardEditCommand();
    if (RectControl* focused = RectControl::Focused(); command && focused && focused->Event_EditCommand(*command))
      return;
    auto bound = menuHandlers_.find(name);
    if (bound != menuHandlers_.end() && bound->second()) return;
    if (item.IsQuitItem()) {
      RequestQuit();
      return;
    }
    if (command) RunEditCommand(*command);
  });
}

void Application::RequestQuit() {
  bool cancelled = false;
  Dispatch([&] { cancelled = Event_CancelClose(); });
  // Quit goes ahead only when CancelClose does not cancel and no Quit has run yet, so a repeated
  // request never quits twice.
  if (!cancelled && !hasQuit_) Quit(0);
}

void Application::Quit(int exitCode) {
  // The flag and code are stored before the loop is told to end, so that Exec can still return the
  // code when Quit ran before any loop existed for exit to end.
  hasQuit_ = true;
  exitCode_ = exitCode;
  QCoreApplication::exit(exitCode);
}

void Application::ReportUnhandled(const std::exception& error) {
  const String described = DescribedException(error);
  // Logged before the event runs, so the exception reaches standard error even when the handler
  // deals with it or throws.
  qCritical("Unhandled exception: %s", qUtf8Printable(described));
  String failure;
  // A handler that throws is caught here so its exception cannot escape again; the message shown
  // then names both failures.
  try {
    if (Event_UnhandledException(error)) return;
  } catch (const std::exception& handlerError) {
    failure = DescribedException(handlerError);
  } catch (...) {
    failure = "unknown exception";
  }
  String message = "Unhandled exception: " + described;
  if (!failure.isEmpty()) {
    qCritical("The unhandled-exception handler failed: %s", qUtf8Printable(failure));
    message += EndOfLine + "Its handler failed: " + failure;
  }
  MsgBox(message, MsgBoxIcon::Stop);
}

ProgramRun::ProgramRun(int& argc, char** argv, const String& name)
    : toolkit_(std::make_unique<QApplication>(argc, argv)) {
  InstallPaintReport();
  QApplication::setApplicationName(name);
  // Closing the last window leaves the program running, as on the desktop the
  // program was made for: only Quit ends it.
  QApplication::setQuitOnLastWindowClosed(false);
}

ProgramRun::~ProgramRun() = default;

int ProgramRun::Exec() {
  const Application* app = Application::Current();
  // When Quit has already run, the stored code is returned and the loop is never entered;
  // otherwise exec would wait for some later quit.
  const int status = app && app->HasQuit() ? app->ExitCode() : QApplication::exec();
  // Runs while toolkit_ still holds the QApplication, before ProgramRun's destruction deletes it.
  WindowRegistry::DestroyAll();
  return status;
}

int ProgramRun::Fail(const String& why) {
  qCritical("%s: %s", qUtf8Printable(QApplication::applicationName()), qUtf8Printable(why));
  WindowRegistry::DestroyAll();
  return EXIT_FAILURE;
}
