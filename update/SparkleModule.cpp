#include "update/SparkleModule.h"

#include <span>

#include "app/MainMenuBar.h"
#include "app/RiredBasic.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "update/UpdateDlg.h"
#include "windows/PrefsDlg.h"

namespace SparkleModule {
bool CheckAtStart = false;
bool AfficheSiUpToDate = false;
String StrUrlBase;
String SetupName;
String StrSparkleInitError, StrNotWebConnected, StrWarningForUpdate;
String StrYourApp, StrUptoDate, StrNewerVersion, StrOf, StrwWishUpdate, StrVersionNumbers, StrBadFormat, StrOr,
    StrErrorInCompression, StrWebPatient, StrDescriptionFile, StrNotFound, StrWarningDowload, StrTheSearch,
    StrNotASuccess, StrWasNotFound;

namespace {
constexpr const char* kLabel = "CheckAtStart";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
// Where the setup's name goes in the download warning.
constexpr const char* kSetupNameMark = "%SetupName%";

// A language's texts: the module's, the check-for-update item's and the
// preferences dialog's update-at-start box's.
struct Language {
  std::span<const RiredBasic::TextRow> Texts;
  const char* MenuCheckUpdate;
  const char* CBUpdAtStart;
};

const RiredBasic::TextRow kEnglishTexts[] = {
    {&StrSparkleInitError, "Failed to initialize Sparkle"},
    {&StrYourApp, "Your application "},
    {&StrUptoDate, " is uptodate."},
    {&StrNewerVersion, "There is a newer version ("},
    {&StrOf, ") of "},
    {&StrwWishUpdate, " Do you wish to obtain the update ?"},
    {&StrNotWebConnected, "You are not connected to a network.\nYou cannot check for update..."},
    {&StrVersionNumbers, "Warging ! The version numbers"},
    {&StrBadFormat, " are not well formatted"},
    {&StrOr, " or "},
    {&StrErrorInCompression, "The compression of the application has failed."},
    {&StrWebPatient, "Please wait, searching for updates on the web..."},
    {&StrNotFound, "Not Found."},
    {&StrWarningDowload, "OrvalisGo download%SetupName%.\nBefore execute %SetupName% exit Orvalis. "},
    {&StrWarningForUpdate, "If the web link you seem blocked, during the audit of updates, click the menu Orvalis"},
    {&StrTheSearch, "Research at:"},
    {&StrNotASuccess, "is unsuccessful. Do you want to continue ?"},
    {&StrDescriptionFile, "The description file:"},
    {&StrWasNotFound, " was not found."},
};
const Language kEnglish = {kEnglishTexts, "Check for update", "Check for updates at start"};

const RiredBasic::TextRow kFrenchTexts[] = {
    {&StrSparkleInitError, "Echec à l'initialisation de Sparkle"},
    {&StrYourApp, "Votre application "},
    {&StrUptoDate, " est à jour."},
    {&StrNewerVersion, "Il existe une version plus récente ("},
    {&StrOf, ") de "},
    {&StrwWishUpdate, " Voulez-vous obtenir la mise à jour ?"},
    {&StrNotWebConnected, "Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour..."},
    {&StrVersionNumbers, "Attention ! Les numéros de version"},
    {&StrBadFormat, " ne sont pas correctement formatés"},
    {&StrOr, " ou "},
    {&StrErrorInCompression, "Échec de la compression de l'application."},
    {&StrWebPatient, "Patientez SVP, recherche des mises à jour sur le web..."},
    {&StrNotFound, "est introuvable"},
    {&StrWarningDowload, "OrvalisVa télécharger %SetupName%.\nAvant d'éxécuter %SetupName% quittez Orvalis."},
    {&StrWarningForUpdate,
     "Si la liaison web vous parait bloquée, durant la vérification des mises à jour, "
     "cliquez sur le menu Orvalis"},
    {&StrTheSearch, "La recherche à l'adresse:"},
    {&StrNotASuccess, "est infructueuse. Voulez-vous continuer ?"},
    {&StrDescriptionFile, "Le fichier de description:"},
    {&StrWasNotFound, " n'a pas été trouvé."},
};
const Language kFrench = {kFrenchTexts, "Vérifier les mises à jour", "Vérifier les mises à jour au démarrage"};

const RiredBasic::TextRow kGermanTexts[] = {
    {&StrSparkleInitError, "Fehler bei der Initialisierung von Sparkle"},
    {&StrYourApp, "Ihre Anwendung "},
    {&StrUptoDate, " aktuell ist."},
    {&StrNewerVersion, "Es gibt eine neuere Version ("},
    {&StrOf, ") von"},
    {&StrwWishUpdate, " Möchten Sie das Update zu erhalten?"},
    {&StrNotWebConnected, "Sie sind nicht mit einem Netzwerk verbunden sind.\nSie können nicht nach Updates suchen..."},
    {&StrVersionNumbers, "Achtung! Die Versionsnummern"},
    {&StrBadFormat, " nicht korrekt formatiert"},
    {&StrOr, " oder "},
    {&StrErrorInCompression, "Fehler bei der Komprimierung der Anwendung."},
    {&StrWebPatient, "Bitte warten, Suche nach Updates im Internet..."},
    {&StrNotFound, "nicht gefunden"},
    {&StrWarningDowload,
     "Go Orvaliszum Download %SetupName%.\nVor der Durchführung von %SetupName% verlassen Orvalis."},
    {&StrWarningForUpdate,
     "Wenn die Web-Link scheinen stecken, bei der Überprüfung von Updates, "
     "klicken Sie auf das Menü Orvalis"},
    {&StrTheSearch, "Die Forschung an:"},
    {&StrNotASuccess, "fehlgeschlagen ist. Wollen Sie fortfahren ?"},
    {&StrDescriptionFile, "Die Beschreibungsdatei:"},
    {&StrWasNotFound, " wurde nicht gefunden."},
};
const Language kGerman = {kGermanTexts, "Nach Updates suchen", "Nach Updates beim Start"};

const Language* const kLanguages[] = {&kEnglish, &kFrench, &kGerman};

// The update dialog's title and the captions of its buttons.
struct UpdateDlgTexts {
  const char *Title, *PBOk, *PBYes, *PBNo, *PBAbort;
};
const UpdateDlgTexts kEnglishUpdateDlg = {"Checking update", "Ok", "Yes", "No", "Abort"};
const UpdateDlgTexts kFrenchUpdateDlg = {"Vérification des mises à jour", "Ok", "Oui", "Non", "Abandonner"};
const UpdateDlgTexts kGermanUpdateDlg = {"Update-Prüfung aus", "Ok", "Ja", "Nein", "Aufgeben"};
const UpdateDlgTexts* const kUpdateDlgLanguages[] = {&kEnglishUpdateDlg, &kFrenchUpdateDlg, &kGermanUpdateDlg};

void SetUpdateDlgTexts(const UpdateDlgTexts& texts) {
  class UpdateDlg& dialog = UpdateDlg();
  dialog.SetTitle(texts.Title);
  dialog.PBOk().SetCaption(texts.PBOk);
  dialog.PBYes().SetCaption(texts.PBYes);
  dialog.PBNo().SetCaption(texts.PBNo);
  dialog.PBAbort().SetCaption(texts.PBAbort);
}
}  // namespace

void InitSparkle() {}

void ReadCheckStartPrefs(TextInputStream& stream) {
  stream.ReadLine();
  CheckAtStart = stream.ReadLine().compare(kTrue, Qt::CaseInsensitive) == 0;
}

void WriteCheckStartPrefs(TextOutputStream& stream) {
  stream.WriteLine(kLabel);
  stream.WriteLine(CheckAtStart ? kTrue : kFalse);
}

void SetLangageSparkle() {
  const Language* language = RiredBasic::ForLangage(kLanguages);
  if (!language) return;
  RiredBasic::AssignTexts(language->Texts);
  StrWarningDowload.replace(kSetupNameMark, SetupName);
  MenuCheckUpdate().SetText(language->MenuCheckUpdate);
  PrefsDlg().CBUpdAtStart().SetCaption(language->CBUpdAtStart);
  SetUpdateDlgTexts(*RiredBasic::ForLangage(kUpdateDlgLanguages));
}
}  // namespace SparkleModule
