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
    friend A& CreateApplication();
  };
  explicit Application(Token);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application object handed to the framework; null before and after.
  static Application* Current();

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

  MenuBar* MenuBar_() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
  // Binds the command of the menu item named `itemName`; the handler returns
  // whether it handled the command.
  void AddMenuHandler(const String& itemName, std::function<bool()> handler);
  // Runs the command of a chosen item: its bound handler, else the framework's
  // standard handling (Edit commands on the focused text field, Quit).
  void DoMenuCommand(const MenuItem& item);

  // Asks to quit: the CancelClose event decides.
  void RequestQuit();
  // Ends the event loop (and every modal loop) with the given exit code.
  void Quit(int exitCode = 0);
  bool HasQuit() const { return hasQuit_; }

  // Delivers an exception that escaped an event handler.
  void ReportUnhandled(const std::exception& error);

private:
  MenuBar* menuBar_ = nullptr;
  std::map<String, std::function<bool()>> menuHandlers_;
  bool hasQuit_ = false;
};

// Creates the one application object of class A and hands it to the framework;
// it lives until DestroyApplication.
template <class A>
A& CreateApplication() {
  return *new A(Application::Token{});
}
void DestroyApplication();
