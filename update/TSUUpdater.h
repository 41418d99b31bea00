#pragma once
// The program's updater: it only logs the updater's events, each line to the
// debug log and to the event-log window's list.
#include "platform/String.h"
#include "update/SUUpdaterMBS.h"

class TSUUpdater : public SUUpdaterMBS {
public:
  using SUUpdaterMBS::SUUpdaterMBS;

  void Event_didFindValidUpdate(const std::shared_ptr<SUAppcastItemMBS>& item) override;
  void Event_didFinishLoadingAppcast(const std::shared_ptr<SUAppcastMBS>& appcast) override;
  void Event_updaterDidNotFindUpdate() override;
  void Event_willInstallUpdate(const std::shared_ptr<SUAppcastItemMBS>& item) override;
  void CheckVersion();

private:
  void log(const String& message);
};
