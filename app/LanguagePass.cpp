#include "app/LanguagePass.h"

#include "calculator/TimeCalc.h"
#include "platform/LanguageText.h"
#include "recent/OpenRecentModule_200.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"

namespace RiredBasic {
namespace {
// The about box's contact hint.
void SetEmailTo(const String& hint) { AboutDlg().STemailTo().SetText(hint); }

const LanguageTable kWindowTexts("RiredBasic windows", {
                                                           {&SetEmailTo, "Suggestions and comments, write to:",
                                                            "Suggestions et remarques, écrivez à:",
                                                            "Anregungen und Anmerkungen schreiben Sie bitte an:"},
                                                       });

// The texts the windows hold of the build's settings and of this module.
void AssignWindowTexts() {
  SparkleModule::StrUrlBase = SiteFolderURL();
  AboutDlg().STmailName().SetText(ORVALIS_CONTACT_NAME);
  if (KnownLangage()) kWindowTexts.Assign(Langage);
  PrefsDlg().PBOk().SetCaption(StrOk);
  PrefsDlg().PBCancel().SetCaption(StrCancel);
}

// The update-at-start box of the preferences dialog shows the update module's
// caption.
void AssignUpdateAtStartCaption() {
  if (KnownLangage()) PrefsDlg().CBUpdAtStart().SetCaption(SparkleModule::StrCheckAtStart);
}
}  // namespace

void SetLangage() {
  AssignTexts();
  AssignWindowTexts();
  SparkleModule::SetLangageSparkle();
  AssignUpdateAtStartCaption();
  OpenRecentModule_200::SetLangageRecent();
  TimeCalc::SetTimeLangage();
}
}  // namespace RiredBasic
