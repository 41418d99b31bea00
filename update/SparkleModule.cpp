/*
 * Runs the update feature's lifetime and texts through module-wide globals. InitSparkle finds the
 * framework folder beside the executable, loads it, makes the single TSUUpdater and may start a
 * check at once. CheckUpdate starts later checks on demand. SetLangageSparkle reassigns the texts
 * and passes the language on to the updater. gSparkleOn and Sparkle together mean the updater is
 * ready: each use of Sparkle either tests them through UpdaterLoaded or comes right after making
 * it. Framework errors arrive as NSExceptionMBS and are shown in a message box instead of
 * propagating.
 */
#include "update/SparkleModule.h"

#include <iterator>

#include "platform/Application.h"
#include "platform/FolderItem.h"
#include "platform/LanguageText.h"
#include "platform/MsgBox.h"
#include "platform/NetworkInterface.h"
#include "texts/AppServices.h"
#include "texts/MenuItems.h"
#include "texts/RiredBasic.h"
#include "update/NSExceptionMBS.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/WEventLog.h"

namespace SparkleModule {
bool CheckAtStart = false;
bool gSparkleOn = false;
std::unique_ptr<TSUUpdater> Sparkle;
bool AfficheSiUpToDate = false;
String StrUrlBase;
String SetupName;
String StrSparkleInitError, StrNotWebConnected, StrWarningForUpdate;
String StrYourApp, StrUptoDate, StrNewerVersion, StrOf, StrwWishUpdate, StrVersionNumbers, StrBadFormat, StrOr,
    StrErrorInCompression, StrWebPatient, StrDescriptionFile, StrNotFound, StrWarningDowload, StrTheSearch,
    StrNotASuccess, StrWasNotFound;
String StrCheckAtStart;

namespace {
// Where the setup's name goes in the download warning.
constexpr const char* kSetupNameMark = "%SetupName%";
// The name of the child of the executable's folder that LoadFramework receives.
constexpr const char* kFrameworkFolder = "Sparkle.framework";
// The updater framework's names of the interface languages, by Langage.
constexpr const char* kFrameworkLanguages[] = {"en", "fr", "de"};
// Keeps the table in step with the number of interface languages, so indexing it by Langage after
// KnownLangage cannot run past its end.
static_assert(std::size(kFrameworkLanguages) == kInterfaceLanguages);

// The update dialog's title and buttons.
void SetUpdateDlgTitle(const String& title) { UpdateDlg().SetTitle(title); }
void SetUpdateDlgOk(const String& caption) { UpdateDlg().PBOk().SetCaption(caption); }
void SetUpdateDlgYes(const String& caption) { UpdateDlg().PBYes().SetCaption(caption); }
void SetUpdateDlgNo(const String& caption) { UpdateDlg().PBNo().SetCaption(caption); }
void SetUpdateDlgAbort(const String& caption) { UpdateDlg().PBAbort().SetCaption(caption); }
void SetWEventLogTitle(const String& title) { WEventLog().SetTitle(title); }

// The module's texts, then the check-for-update item's, the update-at-start
// box's, the update dialog's and the event log's.
const LanguageTable kTexts(
    "SparkleModule",
    {
        {&StrSparkleInitError, "Failed to initialize Sparkle", "Echec à l'initialisation de Sparkle",
         "Fehler bei der Initialisierung von Sparkle"},
        {&StrYourApp, "Your application ", "Votre application ", "Ihre Anwendung "},
        {&StrUptoDate, " is uptodate.", " est à jour.", " aktuell ist."},
        {&StrNewerVersion, "There is a newer version (", "Il existe une version plus récente (",
         "Es gibt eine neuere Version ("},
        {&StrOf, ") of ", ") de ", ") von"},
        {&StrwWishUpdate, " Do you wish to obtain the update ?", " Voulez-vous obtenir la mise à jour ?",
         " Möchten Sie das Update zu erhalten?"},
        {&StrNotWebConnected, "You are not connected to a network.\nYou cannot check for update...",
         "Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour...",
         "Sie sind nicht mit einem Netzwerk verbunden sind.\nSie können nicht nach Updates suchen..."},
        {&StrVersionNumbers, "Warging ! The version numbers", "Attention ! Les numéros de version",
         "Achtung! Die Versionsnummern"},
        {&StrBadFormat, " are not well formatted", " ne sont pas correctement formatés", " nicht korrekt formatiert"},
        {&StrOr, " or ", " ou ", " oder "},
        {&StrErrorInCompression, "The compression of the application has failed.",
         "Échec de la compression de l'application.", "Fehler bei der Komprimierung der Anwendung."},
        {&StrWebPatient, "Please wait, searching for updates on the web...",
         "Patientez SVP, recherche des mises à jour sur le web...", "Bitte warten, Suche nach Updates im Internet..."},
        {&StrNotFound, "Not Found.", "est introuvable", "nicht gefunden"},
        {&StrWarningDowload, "OrvalisGo download%SetupName%.\nBefore execute %SetupName% exit Orvalis. ",
         "OrvalisVa télécharger %SetupName%.\nAvant d'éxécuter %SetupName% quittez Orvalis.",
         "Go Orvaliszum Download %SetupName%.\nVor der Durchführung von %SetupName% verlassen Orvalis."},
        {&StrWarningForUpdate, "If the web link you seem blocked, during the audit of updates, click the menu Orvalis",
         "Si la liaison web vous parait bloquée, durant la vérification des mises à jour, "
         "cliquez sur le menu Orvalis",
         "Wenn die Web-Link scheinen stecken, bei der Überprüfung von Updates, "
         "klicken Sie auf das Menü Orvalis"},
        {&StrTheSearch, "Research at:", "La recherche à l'adresse:", "Die Forschung an:"},
        {&StrNotASuccess, "is unsuccessful. Do you want to continue ?", "est infructueuse. Voulez-vous continuer ?",
         "fehlgeschlagen ist. Wollen Sie fortfahren ?"},
        {&StrDescriptionFile, "The description file:", "Le fichier de description:", "Die Beschreibungsdatei:"},
        {&StrWasNotFound, " was not found.", " n'a pas été trouvé.", " wurde nicht gefunden."},
        {[]() -> MenuItem& { return MenuCheckUpdate(); }, "Check for update", "Vérifier les mises à jour",
         "Nach Updates suchen"},
        {&StrCheckAtStart, "Check for updates at start", "Vérifier les mises à jour au démarrage",
         "Nach Updates beim Start"},
        {&SetUpdateDlgTitle, "Checking update", "Vérification des mises à jour", "Update-Prüfung aus"},
        {&SetUpdateDlgOk, "Ok", "Ok", "Ok"},
        {&SetUpdateDlgYes, "Yes", "Oui", "Ja"},
        {&SetUpdateDlgNo, "No", "Non", "Nein"},
        {&SetUpdateDlgAbort, "Abort", "Abandonner", "Aufgeben"},
        {&SetWEventLogTitle, "Events Log", "Registre des événements", "Bericht der Ereignisse"},
    });

// An updater whose making was interrupted leaves the flag set without an
// updater: that counts as not loaded.
bool UpdaterLoaded() { return gSparkleOn && Sparkle; }

// Assumes Sparkle exists; its only caller, CheckUpdate, calls it just after UpdaterLoaded returned
// true.
void StartCheck(bool interactive) {
  if (interactive) Sparkle->checkForUpdates();
  else Sparkle->checkForUpdateInformation();
}

// The framework's window speaks the interface language; for a language the
// program assigns no text in, it keeps the one it had.
void HandLanguageToUpdater() {
  // KnownLangage is tested before indexing; with Langage 1, for example, the updater receives
  // kFrameworkLanguages[1], "fr".
  if (UpdaterLoaded() && RiredBasic::KnownLangage()) Sparkle->SetLanguage(kFrameworkLanguages[RiredBasic::Langage]);
}

std::shared_ptr<FolderItem> FrameworkFolder() {
  // Parent() may return null; the null result then reaches InitSparkle, which reports it and does
  // not load.
  const auto executableFolder = Application::Running().ExecutableFile()->Parent();
  return executableFolder ? executableFolder->Child(kFrameworkFolder) : nullptr;
}
}  // namespace

void InitSparkle() {
  try {
    // Raised first and lowered on each failure return; when making TSUUpdater throws, it stays
    // raised with Sparkle still empty.
    gSparkleOn = true;
    const auto framework = FrameworkFolder();
    if (!framework) {
      gSparkleOn = false;
      MsgBox("Nil folder item");
      return;
    }
    // Fails for any reason LoadFramework's header lists; nothing is then loaded and no updater is
    // made.
    if (!SUUpdaterMBS::LoadFramework(framework)) {
      MsgBox(StrSparkleInitError);
      gSparkleOn = false;
      return;
    }
    // Made only after LoadFramework succeeded, so the updater has a loaded framework to create its
    // handle from.
    Sparkle = std::make_unique<TSUUpdater>();
    // The language goes to the updater before any check, so the framework's window opens in it.
    HandLanguageToUpdater();
    Sparkle->CheckVersion();
    // The start-up check is interactive, and it is preceded by the same notice that CheckUpdate
    // shows.
    if (CheckAtStart) {
      MsgBox(StrWarningForUpdate);
      Sparkle->checkForUpdates();
    }
    // Reached only when every step above succeeded, so the menu item is made visible only with a
    // working updater; the early returns and the exception path leave its visibility as it was.
    MenuCheckUpdate().SetVisible(gSparkleOn);
  } catch (const NSExceptionMBS& error) {
    // Any NSExceptionMBS from the steps above lands here and skips the menu update.
    MsgBox(error.Message());
  }
}

void CheckUpdate(bool interactive) {
  try {
    // Tested first, so while offline no notice is shown and no check is attempted.
    if (!Network::IsConnected()) {
      MsgBox(StrNotWebConnected);
      return;
    }
    MsgBox(StrWarningForUpdate);
    // Readiness is tested again after this call, and that second test decides between starting a
    // check and showing the init error.
    if (!UpdaterLoaded()) TheApp().GetNetworkInterface();
    // Returns at once; the outcome arrives later as the updater's events.
    if (UpdaterLoaded()) return StartCheck(interactive);
    MsgBox(StrSparkleInitError);
  } catch (const NSExceptionMBS& error) {
    MsgBox(error.Message());
  }
}

// CheckUpdate shows the framework's own exceptions itself.
void VerifieMiseAJour() { CheckUpdate(true); }

void SetLangageSparkle() {
  if (!RiredBasic::KnownLangage()) return;
  // Assign fills the table's targets from the column for Langage, which is why the language must
  // be known first.
  kTexts.Assign(RiredBasic::Langage);
  // Runs after Assign, which rewrites StrWarningDowload from the table with the mark still in it;
  // a SetupName given later shows up only after the next call.
  StrWarningDowload.replace(kSetupNameMark, SetupName);
  // Comes last, so the framework's window follows the same language as the texts just assigned.
  HandLanguageToUpdater();
}
}  // namespace SparkleModule
