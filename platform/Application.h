#pragma once
// The application object: one per run, receives the application's events.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include "platform/String.h"

class FolderItem;
class MenuBar;
class MenuItem;

class Application {
public:
  // Only CreateApplication makes the application object (see Window::Token).
  class Token {
    Token() = default;
    template <class A>
    friend std::unique_ptr<A> CreateApplication();
  };
  explicit Application(Token);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application object handed to the framework; null before and after.
  static Application* Current();
  // The same, raising NilObjectException when there is none.
  static Application& Running();

  // Events.
  virtual void Event_Open() {}
  // True cancels the quit.
  virtual bool Event_CancelClose() { return false; }
  // True when handled: the program goes on with the next event.
  virtual bool Event_UnhandledException(const std::exception&) { return false; }

  // Version settings of the build.
  int MajorVersion() const;
  int MinorVersion() const;
  int BugVersion() const;
  int NonReleaseVersion() const;
  String LongVersion() const;  // "1.0.0 (1)"

  // The executable and the bundle's folders, found from the executable's location.
  std::shared_ptr<FolderItem> ExecutableFile() const;
  std::shared_ptr<FolderItem> ResourcesFolder() const;
  // The absolute path of the folder holding the executable and the program's
  // own libraries (Contents/MacOS); usable before the application object exists.
  static String ExecutableFolderPath();
  // Tests point the bundle at the build's application folder (its Contents/).
  static void SetBundleContentsForTesting(const String& contentsPath);

  // The texts Qt draws itself (standard buttons, the page-setup dialog) in the
  // interface language `language` (see LanguageText.h): Qt's own translation
  // from its translations folder, none for English, Qt's source language. A
  // number that is no interface language changes nothing; a translation that
  // is not installed leaves Qt's English.
  static void SetToolkitLanguage(int language);

  // The menu bar, owned by the application; windows show it and must be gone
  // before the application object is.
  MenuBar* MenuBar_() const { return menuBar_.get(); }
  void SetMenuBar(std::unique_ptr<MenuBar> bar);
  // Binds the command of the menu item named `itemName`; the handler returns
  // whether it handled the command. Raises NilObjectException when the menu bar
  // has no item of that name, so that a renamed item cannot lose its command
  // unseen.
  void AddMenuHandler(const String& itemName, std::function<bool()> handler);
  // Runs the command of a chosen item: its bound handler, else the framework's
  // standard handling (Edit commands on the focused text field, Quit).
  void DoMenuCommand(const MenuItem& item);

  // Asks to quit: the CancelClose event decides.
  void RequestQuit();
  // Ends the event loop (and every modal loop) with the given exit code.
  void Quit(int exitCode = 0);
  bool HasQuit() const { return hasQuit_; }
  // The code given to the last Quit.
  int ExitCode() const { return exitCode_; }

  // Delivers an exception that escaped an event handler: its type and message
  // go to standard error, then to the UnhandledException event. When the event
  // does not handle it, or fails itself (which goes to standard error too), the
  // framework shows the exception's message.
  void ReportUnhandled(const std::exception& error);

private:
  std::unique_ptr<MenuBar> menuBar_;
  std::map<String, std::function<bool()>> menuHandlers_;
  bool hasQuit_ = false;
  int exitCode_ = 0;
};

// Creates the one application object of class A and hands it to the framework
// for as long as its owner keeps it.
template <class A>
std::unique_ptr<A> CreateApplication() {
  return std::unique_ptr<A>(new A(Application::Token{}));
}

// The process around the program: the toolkit set up for a desktop program of
// that name, whose windows stay until it quits, and the event loop.
class ProgramRun {
public:
  ProgramRun(int& argc, char** argv, const String& name);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;
  // Runs the event loop until the application quits (not at all when it has
  // already), then takes every window down; returns the code given to Quit.
  int Exec();
  // Ends the run before its event loop, with `why` on standard error: takes
  // every window down and returns a failure status.
  int Fail(const String& why);

private:
  std::unique_ptr<class QApplication> toolkit_;
};
