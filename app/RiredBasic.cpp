#include "app/RiredBasic.h"

#include <QStringList>
#include <array>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "calculator/TimeCalc.h"
#include "recent/OpenRecentModule_200.h"
#include "update/SparkleModule.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"

namespace RiredBasic {
int Langage = 0;
int PBHeight = 20;
int ProgBarHeight = 20;
bool PaperScaling = false;

String WebFolder, KestrineSiteURL, KestrineSiteMail, STCopyrightText;
String HelpFileName, URLHelpFileName;
String PrefsDlgTitle, STLangageText, AutomaticLangage, EnglishLangage, FrenchLangage, GermanLangage;
String StrOk, StrCancel;
String GBScalingCaption, STAskLenghtText, InMMUnits, InInchesUnits, MMUnits, InchesUnits;
String STOrientationText, CBOrientationPortrait, CBOrientationLandscape;
String AboutDlgTitle, STVersionText, STLocalIPText, STUpdateText, AboutStr;
String Warning;
String StrDestDoesNotExistError, StrFileNotFound, StrAccessDenied, StrNotEnoughMemory, StrFileInUse, StrInvalidName,
    StrIOError, UnKnownError, ReadFileError;
String UnableToOpenFile, LookFileOnTheWeb;
String StrWelcome, StrToStart, StrVeryBadError;

namespace {
constexpr int kControlHeight = 20;
constexpr const char* kHelpPrefix = "MacHelp";

// The texts of one language.
struct LanguageTexts {
  // Menu items.
  const char *FichierMenu, *FilePrtOptions, *EditMenu, *EditUndo, *EditCut, *EditCopy, *EditPaste, *EditEffacer,
      *EditSelectAll, *AideMenu, *AidePreferences, *AideHelp, *MenuTools, *MenuShowHideTools;
  // Preferences dialog.
  const char *PrefsDlgTitle, *STLangageText, *AutomaticLangage, *EnglishLangage, *FrenchLangage, *GermanLangage,
      *StrOk, *StrCancel, *GBScalingCaption, *STAskLenghtText, *InMMUnits, *InInchesUnits, *MMUnits, *InchesUnits,
      *STOrientationText, *CBOrientationPortrait, *CBOrientationLandscape;
  // About box; its text is made of lines.
  const char *AboutDlgTitle, *STVersionText, *STLocalIPText, *STUpdateText, *EmailTo;
  std::array<const char*, 5> AboutLines;
  // Messages and words.
  const char *Warning, *StrDestDoesNotExistError, *StrFileNotFound, *StrAccessDenied, *StrNotEnoughMemory,
      *StrFileInUse, *StrInvalidName, *StrIOError, *UnKnownError, *ReadFileError, *UnableToOpenFile,
      *LookFileOnTheWeb, *StrWelcome, *StrToStart, *StrVeryBadError;
  // The help document's file for this language.
  const char* HelpFile;
};

const LanguageTexts kEnglish = {
    .FichierMenu = "File",
    .FilePrtOptions = "Printer options...",
    .EditMenu = "Edit",
    .EditUndo = "Undo",
    .EditCut = "Cut",
    .EditCopy = "Copy",
    .EditPaste = "Paste",
    .EditEffacer = "Clear",
    .EditSelectAll = "Select All",
    .AideMenu = "Help",
    .AidePreferences = "Preferences...",
    .AideHelp = "Orvalis help...",
    .MenuTools = "Tools",
    .MenuShowHideTools = "Show tools",
    .PrefsDlgTitle = "Preferences",
    .STLangageText = "Langage choice",
    .AutomaticLangage = "Automatic",
    .EnglishLangage = "English",
    .FrenchLangage = "French",
    .GermanLangage = "German",
    .StrOk = "Ok",
    .StrCancel = "Cancel",
    .GBScalingCaption = "Screen calibration",
    .STAskLenghtText = "Set the red stroke length",
    .InMMUnits = "(in mm)",
    .InInchesUnits = "(in inches)",
    .MMUnits = "mm",
    .InchesUnits = "inches",
    .STOrientationText = "Paper orientation",
    .CBOrientationPortrait = "Portrait",
    .CBOrientationLandscape = "Landscape",
    .AboutDlgTitle = "About ",
    .STVersionText = "Version ",
    .STLocalIPText = "Local IP adress",
    .STUpdateText = "For updates, visit the site:",
    .EmailTo = "Suggestions and comments, write to:",
    .AboutLines = {"     Orvalis is a time computer.", "     Type F1 for access to the help file.",
                   "     Modification date: February 7, 2012", "           Creation date: August 3, 2011"},
    .Warning = "Warning",
    .StrDestDoesNotExistError = "Destination does not exist.",
    .StrFileNotFound = "File not found.",
    .StrAccessDenied = "Access denied.",
    .StrNotEnoughMemory = "Out of memory.",
    .StrFileInUse = "File in use.",
    .StrInvalidName = "Invalid name or file already exist.",
    .StrIOError = "Error Read/Write. file: ",
    .UnKnownError = "Unknown error I/O ",
    .ReadFileError = "Read error.",
    .UnableToOpenFile = "Unable to find file ",
    .LookFileOnTheWeb = "Try to locate the file on the web.",
    .StrWelcome = "Wellcome in",
    .StrToStart = "Click in the window to start...",
    .StrVeryBadError = "You are the victim of a near fatal mistake...",
    .HelpFile = "English.pdf",
};

const LanguageTexts kFrench = {
    .FichierMenu = "&Fichier",
    .FilePrtOptions = "Mise en page...",
    .EditMenu = "Édition",
    .EditUndo = "Annuler",
    .EditCut = "Couper",
    .EditCopy = "Copier",
    .EditPaste = "Coller",
    .EditEffacer = "Effacer",
    .EditSelectAll = "Tout Sélectionner",
    .AideMenu = "Aide",
    .AidePreferences = "Préférences...",
    .AideHelp = "Aide de Orvalis...",
    .MenuTools = "Outils",
    .MenuShowHideTools = "Montrer les outils",
    .PrefsDlgTitle = "Préférences",
    .STLangageText = "Choix du langage",
    .AutomaticLangage = "Automatique",
    .EnglishLangage = "Anglais",
    .FrenchLangage = "Français",
    .GermanLangage = "Allemand",
    .StrOk = "Ok",
    .StrCancel = "Annuler",
    .GBScalingCaption = "Étalonnage de l'écran",
    .STAskLenghtText = "Donnez la longueur du trait rouge",
    .InMMUnits = "(en mm)",
    .InInchesUnits = "(en pouces)",
    .MMUnits = "mm",
    .InchesUnits = "pouces",
    .STOrientationText = "Orientation du papier",
    .CBOrientationPortrait = "Portrait",
    .CBOrientationLandscape = "Paysage",
    .AboutDlgTitle = "À propos de ",
    .STVersionText = "Version ",
    .STLocalIPText = "Adresse IP locale",
    .STUpdateText = "Pour les mises à jour visiter le site:",
    .EmailTo = "Suggestions et remarques, écrivez à:",
    .AboutLines = {"     Orvalis est calculateur temporel.", "     Tapez F1 fpour accéder au fichier d'aide.",
                   "     Date de modification: 7 février 2012", "            Date de création: 3 août 2011"},
    .Warning = "Attention",
    .StrDestDoesNotExistError = "La destination n'existe pas.",
    .StrFileNotFound = "Fichier introuvable.",
    .StrAccessDenied = "Accès non autorisé.",
    .StrNotEnoughMemory = "Mémoire insuffisante.",
    .StrFileInUse = "Fichier en cours d'utilisation.",
    .StrInvalidName = "Nom incorrect ou le fichier existe déjà.",
    .StrIOError = "Erreur Lecture/Ecriture. Fichier: ",
    .UnKnownError = "Erreur inconnue E/S ",
    .ReadFileError = "Erreur de lecture.",
    .UnableToOpenFile = "Impossible de trouver le fichier ",
    .LookFileOnTheWeb = "Essai pour localiser le fichier sur le web.",
    .StrWelcome = "Bienvenue dans",
    .StrToStart = "Cliquez dans la fenêtre pour démarrer...",
    .StrVeryBadError = "Vous êtes victime d'une erreur presque fatale...",
    .HelpFile = "French.pdf",
};

const LanguageTexts kGerman = {
    .FichierMenu = "Ablage",
    .FilePrtOptions = "Papierformat ...",
    .EditMenu = "Bearbeiten",
    .EditUndo = "Widerrufen",
    .EditCut = "Ausschneiden",
    .EditCopy = "Kopieren",
    .EditPaste = "Einsetzen",
    .EditEffacer = "Löschen",
    .EditSelectAll = "Alles auswählen",
    .AideMenu = "Hilfe",
    .AidePreferences = "Einstellungen ...",
    .AideHelp = "Hilfe Orvalis...",
    .MenuTools = "Werkzeuge",
    .MenuShowHideTools = "Werkzeugepalette einblenden",
    .PrefsDlgTitle = "Einstellungen",
    .STLangageText = "Auswahl der Sprache",
    .AutomaticLangage = "Automatik",
    .EnglishLangage = "Englisch",
    .FrenchLangage = "Französisch",
    .GermanLangage = "Deutsch",
    .StrOk = "Ok",
    .StrCancel = "Abbrechen",
    .GBScalingCaption = "Kalibrierung des Bildschirms",
    .STAskLenghtText = "Geben Sie die Länge der roten Linie",
    .InMMUnits = "(in mm)",
    .InInchesUnits = "(in inches)",
    .MMUnits = "mm",
    .InchesUnits = "inch",
    .STOrientationText = "Ausrichtung des Papiers",
    .CBOrientationPortrait = "Portrait",
    .CBOrientationLandscape = "Landschaft",
    .AboutDlgTitle = "Über ",
    .STVersionText = "Version",
    .STLocalIPText = "lokale IP-Adresse",
    .STUpdateText = "Für die Aktualisierung besuchen der Website:",
    .EmailTo = "Anregungen und Anmerkungen schreiben Sie bitte an:",
    .AboutLines = {"   Orvalis ist ein Zeit Computer.", "   Geben Sie F1 für Zugriff in der Hilfe.", "",
                   "   Datum der Änderung: 7. Februar 2012", "         Erstellungsdatum: 3. August 2011"},
    .Warning = "Warnung",
    .StrDestDoesNotExistError = "Das Ziel ist nicht vorhanden.",
    .StrFileNotFound = "Datei nicht gefunden.",
    .StrAccessDenied = "Zugriff verweigert.",
    .StrNotEnoughMemory = "Nicht genügend Speicher.",
    .StrFileInUse = "Datei wird verwendet.",
    .StrInvalidName = "Ungültiger Name oder die Datei bereits vorhanden.",
    .StrIOError = "Fehler Lesen/Schreiben. Datei: ",
    .UnKnownError = "Unbekannter Fehler I / O",
    .ReadFileError = "Fehler beim Lesen.",
    .UnableToOpenFile = "Datei nicht gefunden",
    .LookFileOnTheWeb = "Versuch, um die Datei auf dem Web.",
    .StrWelcome = "Willkommen",
    .StrToStart = "Klicken Sie im Fenster zu starten ...",
    .StrVeryBadError = "Sie sind das Opfer einer beinahe tödlichen Fehler...",
    .HelpFile = "German.pdf",
};

// By language index.
const LanguageTexts* const kLanguages[] = {&kEnglish, &kFrench, &kGerman};

using Text = const char* LanguageTexts::*;

// Which text of the table each module text takes.
const std::pair<String*, Text> kTextsOfModule[] = {
    {&PrefsDlgTitle, &LanguageTexts::PrefsDlgTitle},
    {&STLangageText, &LanguageTexts::STLangageText},
    {&AutomaticLangage, &LanguageTexts::AutomaticLangage},
    {&EnglishLangage, &LanguageTexts::EnglishLangage},
    {&FrenchLangage, &LanguageTexts::FrenchLangage},
    {&GermanLangage, &LanguageTexts::GermanLangage},
    {&StrOk, &LanguageTexts::StrOk},
    {&StrCancel, &LanguageTexts::StrCancel},
    {&GBScalingCaption, &LanguageTexts::GBScalingCaption},
    {&STAskLenghtText, &LanguageTexts::STAskLenghtText},
    {&InMMUnits, &LanguageTexts::InMMUnits},
    {&InInchesUnits, &LanguageTexts::InInchesUnits},
    {&MMUnits, &LanguageTexts::MMUnits},
    {&InchesUnits, &LanguageTexts::InchesUnits},
    {&STOrientationText, &LanguageTexts::STOrientationText},
    {&CBOrientationPortrait, &LanguageTexts::CBOrientationPortrait},
    {&CBOrientationLandscape, &LanguageTexts::CBOrientationLandscape},
    {&AboutDlgTitle, &LanguageTexts::AboutDlgTitle},
    {&STVersionText, &LanguageTexts::STVersionText},
    {&STLocalIPText, &LanguageTexts::STLocalIPText},
    {&STUpdateText, &LanguageTexts::STUpdateText},
    {&Warning, &LanguageTexts::Warning},
    {&StrDestDoesNotExistError, &LanguageTexts::StrDestDoesNotExistError},
    {&StrFileNotFound, &LanguageTexts::StrFileNotFound},
    {&StrAccessDenied, &LanguageTexts::StrAccessDenied},
    {&StrNotEnoughMemory, &LanguageTexts::StrNotEnoughMemory},
    {&StrFileInUse, &LanguageTexts::StrFileInUse},
    {&StrInvalidName, &LanguageTexts::StrInvalidName},
    {&StrIOError, &LanguageTexts::StrIOError},
    {&UnKnownError, &LanguageTexts::UnKnownError},
    {&ReadFileError, &LanguageTexts::ReadFileError},
    {&UnableToOpenFile, &LanguageTexts::UnableToOpenFile},
    {&LookFileOnTheWeb, &LanguageTexts::LookFileOnTheWeb},
    {&StrWelcome, &LanguageTexts::StrWelcome},
    {&StrToStart, &LanguageTexts::StrToStart},
    {&StrVeryBadError, &LanguageTexts::StrVeryBadError},
};

// Which text of the table each menu item takes (the About item's is composed).
using ItemAccessor = MenuItem& (*)();
const std::pair<ItemAccessor, Text> kTextsOfMenus[] = {
    {&FichierMenu, &LanguageTexts::FichierMenu},
    {&FilePrtOptions, &LanguageTexts::FilePrtOptions},
    {&EditMenu, &LanguageTexts::EditMenu},
    {&EditUndo, &LanguageTexts::EditUndo},
    {&EditCut, &LanguageTexts::EditCut},
    {&EditCopy, &LanguageTexts::EditCopy},
    {&EditPaste, &LanguageTexts::EditPaste},
    {&EditEffacer, &LanguageTexts::EditEffacer},
    {&EditSelectAll, &LanguageTexts::EditSelectAll},
    {&AideMenu, &LanguageTexts::AideMenu},
    {[]() -> MenuItem& { return AidePreferences(); }, &LanguageTexts::AidePreferences},
    {&AideHelp, &LanguageTexts::AideHelp},
    {&MenuTools, &LanguageTexts::MenuTools},
    {&MenuShowHideTools, &LanguageTexts::MenuShowHideTools},
};

String JoinedLines(const std::array<const char*, 5>& lines) {
  QStringList present;
  for (const char* line : lines)
    if (line) present << String::fromUtf8(line);
  return present.join(EndOfLine);
}

// Links and names of the build's settings, the same in every language.
void SetLinksAndNames() {
  const String siteBase = ORVALIS_SITE_BASE;
  KestrineSiteMail = ORVALIS_CONTACT_MAIL;
  WebFolder = App::kProductName;
  HelpFileName = kHelpPrefix;
  URLHelpFileName = siteBase + "/Contents/" + WebFolder + "/" + kHelpPrefix;
  SparkleModule::StrUrlBase = siteBase + "/Contents/" + WebFolder + "/";
  KestrineSiteURL = siteBase + "/index.html";
  AboutDlg().STmailName().SetText(ORVALIS_CONTACT_NAME);
  STCopyrightText = ORVALIS_COPYRIGHT;
}

void SetLanguageTexts(const LanguageTexts& texts) {
  for (const auto& [target, text] : kTextsOfModule) *target = String::fromUtf8(texts.*text);
  AboutStr = JoinedLines(texts.AboutLines);
  for (const auto& [item, text] : kTextsOfMenus) item().SetText(String::fromUtf8(texts.*text));
  AideApropos().SetText(AboutDlgTitle + App::kProductName + "...");
  const String helpFile = App::kProductName + String::fromUtf8(texts.HelpFile);
  HelpFileName += helpFile;
  URLHelpFileName += helpFile;
  AboutDlg().STemailTo().SetText(String::fromUtf8(texts.EmailTo));
}
}  // namespace

void SetLangage() {
  SetLinksAndNames();
  if (const LanguageTexts* texts = ForLangage(kLanguages)) SetLanguageTexts(*texts);
  PrefsDlg().PBOk().SetCaption(StrOk);
  PrefsDlg().PBCancel().SetCaption(StrCancel);
  PBHeight = kControlHeight;
  ProgBarHeight = kControlHeight;
  SparkleModule::SetLangageSparkle();
  OpenRecentModule_200::SetLangageRecent();
  TimeCalc::SetTimeLangage();
}

void ShowTools(bool) {}
}  // namespace RiredBasic
