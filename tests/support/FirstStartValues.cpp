#include "tests/support/FirstStartValues.h"

#include "app/App.h"
#include "app/PageSetup.h"
#include "recent/OpenRecentModule_200.h"
#include "texts/AutoLangModule.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"

void SetFirstStartValues() {
  App().Longueur = 135.0;
  App().Unit = 0;
  App().Orientation = PageSetup::kPortrait;
  RiredBasic::Langage = 0;
  AutoLangModule::Automatic = true;
  SparkleModule::CheckAtStart = false;
  OpenRecentModule_200::InitRecents();
}
