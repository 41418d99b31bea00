/*
 * Assigns every interface text for one language. SetLangage first resets the build's links and the
 * help file's prefix, then copies the chosen language's table of texts into the shared strings and
 * its menu table into the menu items. It then sets the captions built from those texts and lets
 * the update, recent-file and calculator modules set their own texts. Each language is a Language
 * record of two tables, a contact hint and a help file name, reached by index through kLanguages.
 * Because the help names are rebuilt from the prefix on every pass, SetLangage can run again after
 * a change of language.
 */
#include "app/RiredBasic.h"

#include <span>

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "calculator/TimeCalc.h"
#include "recent/OpenRecentModule_200.h"
#include "update/SparkleModule.h"
#include "windows/AboutDlg.h"
#include "windows/PrefsDlg.h"

namespace RiredBasic {
int Langage = 0;
// Both heights are set again to kControlHeight by each SetLangage pass.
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
// The message for an unexpected error is in English from the start of the run,
// so an error before the first language pass still says something.
constexpr const char* kVeryBadErrorEnglish = "You are the victim of a near fatal mistake...";
String StrWelcome, StrToStart;
// Each of the three language tables, English included, has a row that assigns this string again.
String StrVeryBadError = kVeryBadErrorEnglish;

namespace {
constexpr int kControlHeight = 20;
constexpr const char* kHelpPrefix = "MacHelp";

// A language: its texts, its menu texts, the about box's contact hint and the
// help document's file.
struct Language {
  // Rows pairing a shared string with its text, applied by AssignTexts.
  std::span<const TextRow> Texts;
  // Rows pairing the function that gives a menu item with that item's caption.
  std::span<const MenuTextRow> Menus;
  const char* EmailTo;
  // Only a file name: SetLanguageTexts puts the product name before it and appends the result to
  // both help names.
  const char* HelpFile;
};

// The French and German tables list the same targets as this one, so a change of language
// overwrites each string the previous language set.
const TextRow kEnglishTexts[] = {
    {&PrefsDlgTitle, "Preferences"},
    {&STLangageText, "Langage choice"},
    {&AutomaticLangage, "Automatic"},
    {&EnglishLangage, "English"},
    {&FrenchLangage, "French"},
    {&GermanLangage, "German"},
    {&StrOk, "Ok"},
    {&StrCancel, "Cancel"},
    {&GBScalingCaption, "Screen calibration"},
    {&STAskLenghtText, "Set the red stroke length"},
    {&InMMUnits, "(in mm)"},
    {&InInchesUnits, "(in inches)"},
    {&MMUnits, "mm"},
    {&InchesUnits, "inches"},
    {&STOrientationText, "Paper orientation"},
    {&CBOrientationPortrait, "Portrait"},
    {&CBOrientationLandscape, "Landscape"},
    {&AboutDlgTitle, "About "},
    {&STVersionText, "Version "},
    {&STLocalIPText, "Local IP adress"},
    {&STUpdateText, "For updates, visit the site:"},
    {&AboutStr,
     "     Orvalis is a time computer.\n"
     "     Type F1 for access to the help file.\n"
     "     Modification date: February 7, 2012\n"
     "           Creation date: August 3, 2011"},
    {&Warning, "Warning"},
    {&StrDestDoesNotExistError, "Destination does not exist."},
    {&StrFileNotFound, "File not found."},
    {&StrAccessDenied, "Access denied."},
    {&StrNotEnoughMemory, "Out of memory."},
    {&StrFileInUse, "File in use."},
    {&StrInvalidName, "Invalid name or file already exist."},
    {&StrIOError, "Error Read/Write. file: "},
    {&UnKnownError, "Unknown error I/O "},
    {&ReadFileError, "Read error."},
    {&UnableToOpenFile, "Unable to find file "},
    {&LookFileOnTheWeb, "Try to locate the file on the web."},
    {&StrWelcome, "Wellcome in"},
    {&StrToStart, "Click in the window to start..."},
    {&StrVeryBadError, kVeryBadErrorEnglish},
};
// Each row's function is called only when AssignMenuTexts runs, to reach its menu item.
const MenuTextRow kEnglishMenus[] = {
    {&FichierMenu, "File"},
    {&FilePrtOptions, "Printer options..."},
    {&EditMenu, "Edit"},
    {&EditUndo, "Undo"},
    {&EditCut, "Cut"},
    {&EditCopy, "Copy"},
    {&EditPaste, "Paste"},
    {&EditEffacer, "Clear"},
    {&EditSelectAll, "Select All"},
    {&AideMenu, "Help"},
    {[]() -> MenuItem& { return AidePreferences(); }, "Preferences..."},
    {&AideHelp, "Orvalis help..."},
    {&MenuTools, "Tools"},
    {&MenuShowHideTools, "Show tools"},
};
const Language kEnglish = {kEnglishTexts, kEnglishMenus, "Suggestions and comments, write to:", "English.pdf"};

const TextRow kFrenchTexts[] = {
    {&PrefsDlgTitle, "Préférences"},
    {&STLangageText, "Choix du langage"},
    {&AutomaticLangage, "Automatique"},
    {&EnglishLangage, "Anglais"},
    {&FrenchLangage, "Français"},
    {&GermanLangage, "Allemand"},
    {&StrOk, "Ok"},
    {&StrCancel, "Annuler"},
    {&GBScalingCaption, "Étalonnage de l'écran"},
    {&STAskLenghtText, "Donnez la longueur du trait rouge"},
    {&InMMUnits, "(en mm)"},
    {&InInchesUnits, "(en pouces)"},
    {&MMUnits, "mm"},
    {&InchesUnits, "pouces"},
    {&STOrientationText, "Orientation du papier"},
    {&CBOrientationPortrait, "Portrait"},
    {&CBOrientationLandscape, "Paysage"},
    {&AboutDlgTitle, "À propos de "},
    {&STVersionText, "Version "},
    {&STLocalIPText, "Adresse IP locale"},
    {&STUpdateText, "Pour les mises à jour visiter le site:"},
    {&AboutStr,
     "     Orvalis est calculateur temporel.\n"
     "     Tapez F1 fpour accéder au fichier d'aide.\n"
     "     Date de modification: 7 février 2012\n"
     "            Date de création: 3 août 2011"},
    {&Warning, "Attention"},
    {&StrDestDoesNotExistError, "La destination n'existe pas."},
    {&StrFileNotFound, "Fichier introuvable."},
    {&StrAccessDenied, "Accès non autorisé."},
    {&StrNotEnoughMemory, "Mémoire insuffisante."},
    {&StrFileInUse, "Fichier en cours d'utilisation."},
    {&StrInvalidName, "Nom incorrect ou le fichier existe déjà."},
    {&StrIOError, "Erreur Lecture/Ecriture. Fichier: "},
    {&UnKnownError, "Erreur inconnue E/S "},
    {&ReadFileError, "Erreur de lecture."},
    {&UnableToOpenFile, "Impossible de trouver le fichier "},
    {&LookFileOnTheWeb, "Essai pour localiser le fichier sur le web."},
    {&StrWelcome, "Bienvenue dans"},
    {&StrToStart, "Cliquez dans la fenêtre pour démarrer..."},
    {&StrVeryBadError, "Vous êtes victime d'une erreur presque fatale..."},
};
const MenuTextRow kFrenchMenus[] = {
    {&FichierMenu, "&Fichier"},
    {&FilePrtOptions, "Mise en page..."},
    {&EditMenu, "Édition"},
    {&EditUndo, "Annuler"},
    {&EditCut, "Couper"},
    {&EditCopy, "Copier"},
    {&EditPaste, "Coller"},
    {&EditEffacer, "Effacer"},
    {&EditSelectAll, "Tout Sélectionner"},
    {&AideMenu, "Aide"},
    {[]() -> MenuItem& { return AidePreferences(); }, "Préférences..."},
    {&AideHelp, "Aide de Orvalis..."},
    {&MenuTools, "Outils"},
    {&MenuShowHideTools, "Montrer les outils"},
};
const Language kFrench = {kFrenchTexts, kFrenchMenus, "Suggestions et remarques, écrivez à:", "French.pdf"};

const TextRow kGermanTexts[] = {
    {&PrefsDlgTitle, "Einstellungen"},
    {&STLangageText, "Auswahl der Sprache"},
    {&AutomaticLangage, "Automatik"},
    {&EnglishLangage, "Englisch"},
    {&FrenchLangage, "Französisch"},
    {&GermanLangage, "Deutsch"},
    {&StrOk, "Ok"},
    {&StrCancel, "Abbrechen"},
    {&GBScalingCaption, "Kalibrierung des Bildschirms"},
    {&STAskLenghtText, "Geben Sie die Länge der roten Linie"},
    {&InMMUnits, "(in mm)"},
    {&InInchesUnits, "(in inches)"},
    {&MMUnits, "mm"},
    {&InchesUnits, "inch"},
    {&STOrientationText, "Ausrichtung des Papiers"},
    {&CBOrientationPortrait, "Portrait"},
    {&CBOrientationLandscape, "Landschaft"},
    {&AboutDlgTitle, "Über "},
    {&STVersionText, "Version"},
    {&STLocalIPText, "lokale IP-Adresse"},
    {&STUpdateText, "Für die Aktualisierung besuchen der Website:"},
    {&AboutStr,
     "   Orvalis ist ein Zeit Computer.\n"
     "   Geben Sie F1 für Zugriff in der Hilfe.\n"
     "\n"
     "   Datum der Änderung: 7. Februar 2012\n"
     "         Erstellungsdatum: 3. August 2011"},
    {&Warning, "Warnung"},
    {&StrDestDoesNotExistError, "Das Ziel ist nicht vorhanden."},
    {&StrFileNotFound, "Datei nicht gefunden."},
    {&StrAccessDenied, "Zugriff verweigert."},
    {&StrNotEnoughMemory, "Nicht genügend Speicher."},
    {&StrFileInUse, "Datei wird verwendet."},
    {&StrInvalidName, "Ungültiger Name oder die Datei bereits vorhanden."},
    {&StrIOError, "Fehler Lesen/Schreiben. Datei: "},
    {&UnKnownError, "Unbekannter Fehler I / O"},
    {&ReadFileError, "Fehler beim Lesen."},
    {&UnableToOpenFile, "Datei nicht gefunden"},
    {&LookFileOnTheWeb, "Versuch, um die Datei auf dem Web."},
    {&StrWelcome, "Willkommen"},
    {&StrToStart, "Klicken Sie im Fenster zu starten ..."},
    {&StrVeryBadError, "Sie sind das Opfer einer beinahe tödlichen Fehler..."},
};
const MenuTextRow kGermanMenus[] = {
    {&FichierMenu, "Ablage"},
    {&FilePrtOptions, "Papierformat ..."},
    {&EditMenu, "Bearbeiten"},
    {&EditUndo, "Widerrufen"},
    {&EditCut, "Ausschneiden"},
    {&EditCopy, "Kopieren"},
    {&EditPaste, "Einsetzen"},
    {&EditEffacer, "Löschen"},
    {&EditSelectAll, "Alles auswählen"},
    {&AideMenu, "Hilfe"},
    {[]() -> MenuItem& { return AidePreferences(); }, "Einstellungen ..."},
    {&AideHelp, "Hilfe Orvalis..."},
    {&MenuTools, "Werkzeuge"},
    {&MenuShowHideTools, "Werkzeugepalette einblenden"},
};
const Language kGerman = {kGermanTexts, kGermanMenus,
                          "Anregungen und Anmerkungen schreiben Sie bitte an:", "German.pdf"};

// By language index.
const Language* const kLanguages[] = {&kEnglish, &kFrench, &kGerman};

// Links and names of the build's settings, the same in every language.
void SetLinksAndNames() {
  const String siteBase = ORVALIS_SITE_BASE;
  KestrineSiteMail = ORVALIS_CONTACT_MAIL;
  WebFolder = App::kProductName;
  // Plain assignments restart both help names from the prefix alone, so the suffix
  // SetLanguageTexts appends does not pile up over repeated calls. For example, HelpFileName
  // becomes "MacHelp", then "MacHelp" followed by the product name and "French.pdf".
  HelpFileName = kHelpPrefix;
  // This holds the site base, the product folder and the help prefix; the language's part is
  // appended later.
  URLHelpFileName = siteBase + "/Contents/" + WebFolder + "/" + kHelpPrefix;
  // This is the same folder as the help address, ending with a slash, and it is set before
  // SetLangageSparkle runs.
  SparkleModule::StrUrlBase = siteBase + "/Contents/" + WebFolder + "/";
  KestrineSiteURL = siteBase + "/index.html";
  // The contact name goes straight into the about box's control instead of a shared string.
  AboutDlg().STmailName().SetText(ORVALIS_CONTACT_NAME);
  STCopyrightText = ORVALIS_COPYRIGHT;
}

// AssignTexts must come first, because the about item's caption below is built from the
// AboutDlgTitle it has just set. Built before it, the caption would show the previous language's
// title.
void SetLanguageTexts(const Language& language) {
  AssignTexts(language.Texts);
  AssignMenuTexts(language.Menus);
  // For English the caption is "About " followed by the product name and "...".
  AideApropos().SetText(AboutDlgTitle + App::kProductName + "...");
  const String helpFile = App::kProductName + String(language.HelpFile);
  HelpFileName += helpFile;
  URLHelpFileName += helpFile;
  AboutDlg().STemailTo().SetText(language.EmailTo);
}
}  // namespace

// When ForLangage gives no language, no table is applied: the shared strings keep their earlier
// texts and the help names stay at the bare prefix, while the links, captions and module texts are
// still set.
void SetLangage() {
  SetLinksAndNames();
  if (const Language* language = ForLangage(kLanguages)) SetLanguageTexts(*language);
  // These captions are set after the tables so that the buttons show the new language's StrOk and
  // StrCancel.
  PrefsDlg().PBOk().SetCaption(StrOk);
  PrefsDlg().PBCancel().SetCaption(StrCancel);
  // kControlHeight equals the starting value, so every pass leaves both heights at 20.
  PBHeight = kControlHeight;
  ProgBarHeight = kControlHeight;
  SparkleModule::SetLangageSparkle();
  OpenRecentModule_200::SetLangageRecent();
  TimeCalc::SetTimeLangage();
}

// Each text is copied into its target with every '\n' replaced by EndOfLine, so the multi-line
// about text uses the platform's line ending.
void AssignTexts(std::span<const TextRow> rows) {
  for (const TextRow& row : rows) *row.Target = String(row.Text).replace(u'\n', EndOfLine);
}

// Calls each row's function to reach its menu item, then sets that item's text.
void AssignMenuTexts(std::span<const MenuTextRow> rows) {
  for (const MenuTextRow& row : rows) row.Item().SetText(row.Text);
}

void ShowTools(bool) {}
}  // namespace RiredBasic
