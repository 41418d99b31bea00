#pragma once
// The program's side of the updater framework "Sparkle.framework": loads its
// library from the bundle, makes an updater in it and receives the updater's
// events, always on the user-interface thread. A failure inside the framework
// arrives as NSExceptionMBS.
#include <memory>

#include "platform/String.h"
#include "update/framework/UpdaterInterface.h"

class FolderItem;
class SUAppcastItemMBS;
class SUAppcastMBS;

class SUUpdaterMBS {
public:
  // The library file inside the framework folder.
  static constexpr const char* kLibraryName = "libSparkle.so";

  // Loads the framework from `folder` (by its absolute path). False, and
  // nothing loaded, when the folder or its library is missing, is not a real
  // folder or regular file, may be written by group or others, belongs to
  // neither the user nor root, does not load, or speaks another interface.
  static bool LoadFramework(const std::shared_ptr<FolderItem>& folder);

  // A new updater of the loaded framework; raises NSExceptionMBS when no
  // framework is loaded or it cannot make one.
  SUUpdaterMBS();
  virtual ~SUUpdaterMBS();
  SUUpdaterMBS(const SUUpdaterMBS&) = delete;
  SUUpdaterMBS& operator=(const SUUpdaterMBS&) = delete;

  // Start a check and return at once; the outcome arrives as events. The
  // interactive check shows the framework's window, the other shows nothing.
  void checkForUpdates();
  void checkForUpdateInformation();

  // The language of the framework's window: "en", "fr" or "de" (another one
  // gives English).
  void SetLanguage(const String& language);

  // The updater's events.
  virtual void Event_didFindValidUpdate(const std::shared_ptr<SUAppcastItemMBS>& /*item*/) {}
  virtual void Event_didFinishLoadingAppcast(const std::shared_ptr<SUAppcastMBS>& /*appcast*/) {}
  virtual void Event_updaterDidNotFindUpdate() {}
  // Never raised: the framework installs nothing.
  virtual void Event_willInstallUpdate(const std::shared_ptr<SUAppcastItemMBS>& /*item*/) {}

  // Delivers a framework event to the Event_ methods; an exception they raise
  // goes to the application's unhandled-exception handler.
  void Raise(int event, const OrvalisUpdaterItem* item, int itemCount);

private:
  void Check(bool interactive);
  void Deliver(int event, const OrvalisUpdaterItem* item, int itemCount);

  const OrvalisUpdaterInterface* framework_;
  OrvalisUpdaterHost host_;
  OrvalisUpdater* updater_ = nullptr;
};
