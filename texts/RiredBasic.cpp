/*
 * Holds the program's interface texts as globals and fills them from one three-language table.
 * AssignTexts first resets the language-independent links and names, including the start of both
 * help file names. Then, for a known language, it writes each table entry's text into its string,
 * menu item or setter, and last sets the control heights. The help names rely on this order:
 * SetLinksAndNames cuts them back to the prefix, and the table's AddHelpFile entry appends the
 * language's file.
 */
#include "texts/RiredBasic.h"

#include "platform/Application.h"
#include "platform/LanguageText.h"
#include "platform/PrinterSetup.h"
#include "texts/MenuItems.h"

namespace RiredBasic {
// 0 at the start of the run, so English is assumed until something sets it.
int Langage = 0;
// Both heights start at kControlHeight's value, and every AssignTexts call sets them to it again.
int PBHeight = 20;
int ProgBarHeight = 20;
int MWTop = 0, MWLeft = 0;
bool PaperScaling = false;

// Empty until the first AssignTexts call, which sets them through SetLinksAndNames.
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
String UnableToOpenFile, LookFileOnTheWeb, StrCannotOpenAddress, StrPrefsFolderNotMade;
// The message for an unexpected error is in English from the start of the run,
// so an error before the first language pass still says something.
constexpr const char* kVeryBadErrorEnglish = "You are the victim of a near fatal mistake...";
// Empty until a pass with a known language assigns them.
String StrWelcome, StrToStart;
// Starts in English; the table's English entry uses the same constant, so in English the text
// never changes.
String StrVeryBadError = kVeryBadErrorEnglish;

namespace {
// Equal to the starting value of PBHeight and ProgBarHeight, so each pass leaves them at 20.
constexpr int kControlHeight = 20;
constexpr const char* kHelpPrefix = "MacHelp";

// The help document of the language: its file name after "MacHelp" in the
// bundle and on the web.
void AddHelpFile(const String& file) {
  // In English this appends "OrvalisEnglish.pdf", giving "MacHelpOrvalisEnglish.pdf" and the site
  // folder URL followed by the same name. Because it appends, the reset in SetLinksAndNames must
  // come first on every pass, or a second pass would add the file twice.
  const String helpFile = kProductName + file;
  HelpFileName += helpFile;
  URLHelpFileName += helpFile;
}

// Each row names a target (a string, a menu item's accessor, a setter or a lambda), then its
// English, French and German texts. The AidePreferences row goes through a lambda because that
// accessor returns PrefsMenuItem&, not MenuItem&. The menu rows reach items through accessors that
// throw when the bar lacks the item.
const LanguageTable kTexts(
    "RiredBasic",
    {
        {&PrefsDlgTitle, "Preferences", "Préférences", "Einstellungen"},
        {&STLangageText, "Langage choice", "Choix du langage", "Auswahl der Sprache"},
        {&AutomaticLangage, "Automatic", "Automatique", "Automatik"},
        {&EnglishLangage, "English", "Anglais", "Englisch"},
        {&FrenchLangage, "French", "Français", "Französisch"},
        {&GermanLangage, "German", "Allemand", "Deutsch"},
        {&StrOk, "Ok", "Ok", "Ok"},
        {&StrCancel, "Cancel", "Annuler", "Abbrechen"},
        {&GBScalingCaption, "Screen calibration", "Étalonnage de l'écran", "Kalibrierung des Bildschirms"},
        {&STAskLenghtText, "Set the red stroke length", "Donnez la longueur du trait rouge",
         "Geben Sie die Länge der roten Linie"},
        {&InMMUnits, "(in mm)", "(en mm)", "(in mm)"},
        {&InInchesUnits, "(in inches)", "(en pouces)", "(in inches)"},
        {&MMUnits, "mm", "mm", "mm"},
        {&InchesUnits, "inches", "pouces", "inch"},
        {&STOrientationText, "Paper orientation", "Orientation du papier", "Ausrichtung des Papiers"},
        {&CBOrientationPortrait, "Portrait", "Portrait", "Portrait"},
        {&CBOrientationLandscape, "Landscape", "Paysage", "Landschaft"},
        {&AboutDlgTitle, "About ", "À propos de ", "Über "},
        {&STVersionText, "Version ", "Version ", "Version"},
        {&STLocalIPText, "Local IP adress", "Adresse IP locale", "lokale IP-Adresse"},
        {&STUpdateText, "For updates, visit the site:", "Pour les mises à jour visiter le site:",
         "Für die Aktualisierung besuchen der Website:"},
        {&AboutStr,
         "     Orvalis is a time computer.\n"
         "     Type F1 for access to the help file.\n"
         "     Modification date: February 7, 2012\n"
         "           Creation date: August 3, 2011",
         "     Orvalis est calculateur temporel.\n"
         "     Tapez F1 fpour accéder au fichier d'aide.\n"
         "     Date de modification: 7 février 2012\n"
         "            Date de création: 3 août 2011",
         "   Orvalis ist ein Zeit Computer.\n"
         "   Geben Sie F1 für Zugriff in der Hilfe.\n"
         "\n"
         "   Datum der Änderung: 7. Februar 2012\n"
         "         Erstellungsdatum: 3. August 2011"},
        {&Warning, "Warning", "Attention", "Warnung"},
        {&StrDestDoesNotExistError, "Destination does not exist.", "La destination n'existe pas.",
         "Das Ziel ist nicht vorhanden."},
        {&StrFileNotFound, "File not found.", "Fichier introuvable.", "Datei nicht gefunden."},
        {&StrAccessDenied, "Access denied.", "Accès non autorisé.", "Zugriff verweigert."},
        {&StrNotEnoughMemory, "Out of memory.", "Mémoire insuffisante.", "Nicht genügend Speicher."},
        {&StrFileInUse, "File in use.", "Fichier en cours d'utilisation.", "Datei wird verwendet."},
        {&StrInvalidName, "Invalid name or file already exist.", "Nom incorrect ou le fichier existe déjà.",
         "Ungültiger Name oder die Datei bereits vorhanden."},
        {&StrIOError,
         "Error Read/Write. file: ", "Erreur Lecture/Ecriture. Fichier: ", "Fehler Lesen/Schreiben. Datei: "},
        {&UnKnownError, "Unknown error I/O ", "Erreur inconnue E/S ", "Unbekannter Fehler I / O"},
        {&ReadFileError, "Read error.", "Erreur de lecture.", "Fehler beim Lesen."},
        {&UnableToOpenFile, "Unable to find file ", "Impossible de trouver le fichier ", "Datei nicht gefunden"},
        {&LookFileOnTheWeb, "Try to locate the file on the web.", "Essai pour localiser le fichier sur le web.",
         "Versuch, um die Datei auf dem Web."},
        {&StrCannotOpenAddress, "The system could not open this address:",
         "Le système n'a pas pu ouvrir cette adresse :", "Das System konnte diese Adresse nicht öffnen:"},
        {&StrPrefsFolderNotMade,
         "The preferences folder cannot be made:", "Le dossier des préférences ne peut pas être créé :",
         "Der Ordner für die Einstellungen kann nicht angelegt werden:"},
        {&PrinterSetup::SetCannotOpenText, "The page setup cannot open:", "La mise en page ne peut pas s'ouvrir :",
         "Das Papierformat kann nicht geöffnet werden:"},
        {&StrWelcome, "Wellcome in", "Bienvenue dans", "Willkommen"},
        {&StrToStart, "Click in the window to start...", "Cliquez dans la fenêtre pour démarrer...",
         "Klicken Sie im Fenster zu starten ..."},
        {&StrVeryBadError, kVeryBadErrorEnglish, "Vous êtes victime d'une erreur presque fatale...",
         "Sie sind das Opfer einer beinahe tödlichen Fehler..."},
        {&FichierMenu, "File", "&Fichier", "Ablage"},
        {&FilePrtOptions, "Printer options...", "Mise en page...", "Papierformat ..."},
        {&EditMenu, "Edit", "Édition", "Bearbeiten"},
        {&EditUndo, "Undo", "Annuler", "Widerrufen"},
        {&EditCut, "Cut", "Couper", "Ausschneiden"},
        {&EditCopy, "Copy", "Copier", "Kopieren"},
        {&EditPaste, "Paste", "Coller", "Einsetzen"},
        {&EditEffacer, "Clear", "Effacer", "Löschen"},
        {&EditSelectAll, "Select All", "Tout Sélectionner", "Alles auswählen"},
        {&AideMenu, "Help", "Aide", "Hilfe"},
        {[]() -> MenuItem& { return AidePreferences(); }, "Preferences...", "Préférences...", "Einstellungen ..."},
        {&AideHelp, "Orvalis help...", "Aide de Orvalis...", "Hilfe Orvalis..."},
        {&MenuTools, "Tools", "Outils", "Werkzeuge"},
        {&MenuShowHideTools, "Show tools", "Montrer les outils", "Werkzeugepalette einblenden"},
        {&AddHelpFile, "English.pdf", "French.pdf", "German.pdf"},
    });

// Links and names of the build's settings, the same in every language.
void SetLinksAndNames() {
  // The base comes from a build setting, so it is the same in every language.
  const String siteBase = ORVALIS_SITE_BASE;
  KestrineSiteMail = ORVALIS_CONTACT_MAIL;
  // Set before URLHelpFileName because SiteFolderURL reads WebFolder.
  WebFolder = kProductName;
  HelpFileName = kHelpPrefix;
  // The URL keeps only the prefix here; the table's AddHelpFile entry completes it.
  URLHelpFileName = SiteFolderURL() + kHelpPrefix;
  KestrineSiteURL = siteBase + "/index.html";
  STCopyrightText = ORVALIS_COPYRIGHT;
}
}  // namespace

// For a base B this gives "B/Contents/Orvalis/"; before the first AssignTexts call WebFolder is
// empty and it gives "B/Contents//".
String SiteFolderURL() { return String(ORVALIS_SITE_BASE) + "/Contents/" + WebFolder + "/"; }

void AssignTexts() {
  SetLinksAndNames();
  // Qt's translation follows Langage even when it is unknown.
  Application::SetToolkitLanguage(Langage);
  // For an unknown language no text changes, but the help names were still cut back to "MacHelp"
  // above, with no file name after it.
  if (KnownLangage()) {
    kTexts.Assign(Langage);
    // Set after the table because AboutDlgTitle comes from it: in English this gives "About
    // Orvalis...".
    AideApropos().SetText(AboutDlgTitle + kProductName + "...");
  }
  PBHeight = kControlHeight;
  ProgBarHeight = kControlHeight;
}

void ShowTools(bool) {}
}  // namespace RiredBasic
