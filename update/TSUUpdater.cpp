/*
 * Handles four of the updater's callbacks by writing one line per event through log, which sends
 * each message to the debug log and appends it as a row to the event-log window's list. The
 * found-update handler also logs the item's title, display version and DSA signature, each on its
 * own line. CheckVersion passes this class's two version strings to the control set's check.
 */
#include "update/TSUUpdater.h"

#include "controls/ZIRGlobals.h"
#include "platform/Exceptions.h"
#include "platform/MsgBox.h"
#include "update/SUAppcastItemMBS.h"
#include "update/WEventLog.h"

namespace {
constexpr const char* kOwnVersion = "2.0.0";
constexpr const char* kCurrentVersion = "2.0.0";
}  // namespace

// A found update without its entry stops after the first line, as the missing
// object it is.
void TSUUpdater::Event_didFindValidUpdate(const std::shared_ptr<SUAppcastItemMBS>& item) {
  log("didFindValidUpdate");
  if (!item) throw NilObjectException("SUAppcastItemMBS");
  log("Title: " + item->title);
  log("Version: " + item->displayVersionString);
  log("DSA Signature: " + item->DSASignature);
}

void TSUUpdater::Event_didFinishLoadingAppcast(const std::shared_ptr<SUAppcastMBS>&) { log("didFinishLoadingAppcast"); }

void TSUUpdater::Event_updaterDidNotFindUpdate() { log("updaterDidNotFindUpdate"); }

void TSUUpdater::Event_willInstallUpdate(const std::shared_ptr<SUAppcastItemMBS>&) { log("willInstallUpdate"); }

void TSUUpdater::CheckVersion() { ZIRGlobals::CheckVersion("TSUUpdater", kOwnVersion, kCurrentVersion); }

void TSUUpdater::log(const String& message) {
  System::DebugLog(message);
  // WEventLog() returns the window's implicit instance, so rows pile up in its list across calls
  // even while the window stays hidden.
  WEventLog().List().AddRow(message);
}
