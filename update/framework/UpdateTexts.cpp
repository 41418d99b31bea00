/*
 * Holds one fixed table of window texts for each of English, French and German, and picks one from
 * a list of interface languages. Each table is filled by position in the order UpdateTexts
 * declares its fields, so its failure and file-problem lists line up with CheckFailure and with
 * LocalFile::Status from Missing on. The methods turn a table's UTF-8 strings into QString,
 * putting a file's problem after its path and a feed position before a reason. The chosen table is
 * returned by reference to a static, so it stays valid for the run.
 */
#include "update/framework/UpdateTexts.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
// Sixteen failures in CheckFailure's order, then five file problems in LocalFile::Status order
// from Missing. Moving a string shifts every text after it to the wrong field. The compiler
// refuses extra strings, but a missing one leaves a null pointer.
const UpdateTexts kEnglish = {
    "Software Update",
    "Checking for updates…",
    "Reading %1",
    "You have the newest version",
    "Version %1 is the newest version available.",
    "A newer version is available",
    "Version %1 is available; you have version %2.",
    "[The notes are cut after %1 characters; the download page has them all.]",
    "Open the download page",
    "Read the release notes",
    "Download the update",
    "The update feed gives no address for this version.",
    "The update feed gives no https: address for this version, and the program opens no other kind.",
    "The system could not open this address:",
    "Cancel",
    "Close",
    "The update check failed",
    "This copy cannot check for updates",
    "It was built without an update address. A build made with the setting ORVALIS_UPDATE_FEED has one, "
    "and the line FeedURL= of its settings file gives one to this copy:\n%1",
    {"The program's settings file (Info.ini) cannot be read.", "The program's settings file gives no readable version.",
     "No update address is set.", "The update address is neither https: nor file:.", "The update server was not found.",
     "The update server did not answer in time.", "The update feed is too large.",
     "The update server redirected to an address that is not a complete https: address.",
     "The update feed is not readable.", "The updater's network component cannot be loaded.",
     "The update feed could not be fetched.", "The update address is not a complete https: address.",
     "The update server redirected too many times.", "The update file cannot be read.",
     "A file: update address must name an absolute path on this computer (file:///path).",
     "The file: update address holds a NUL character (%00), which no path on this computer holds."},
    {"no such file", "a folder, not a file", "a pipe or a device, not a file", "too large", "cannot be opened:"},
    "en",
    "line %1, column %2: %3",
    "line %1: %2",
};

// Same order as the English table; the French texts put a space before colons and semicolons, as
// French typesetting does.
const UpdateTexts kFrench = {
    "Mise à jour du logiciel",
    "Recherche des mises à jour…",
    "Lecture de %1",
    "Vous avez la version la plus récente",
    "La version %1 est la plus récente disponible.",
    "Une version plus récente est disponible",
    "La version %1 est disponible ; vous avez la version %2.",
    "[Les notes sont coupées après %1 caractères ; la page de téléchargement les donne en entier.]",
    "Ouvrir la page de téléchargement",
    "Lire les notes de version",
    "Télécharger la mise à jour",
    "Le fichier des mises à jour ne donne aucune adresse pour cette version.",
    "Le fichier des mises à jour ne donne aucune adresse https: pour cette version, et le programme n'ouvre "
    "aucune autre sorte d'adresse.",
    "Le système n'a pas pu ouvrir cette adresse :",
    "Annuler",
    "Fermer",
    "La vérification des mises à jour a échoué",
    "Cette copie ne peut pas vérifier les mises à jour",
    "Elle a été construite sans adresse de mise à jour. Une construction faite avec le réglage "
    "ORVALIS_UPDATE_FEED en a une, et la ligne FeedURL= de son fichier de réglages en donne une à cette copie :\n%1",
    {"Le fichier de réglages du programme (Info.ini) est illisible.",
     "Le fichier de réglages du programme ne donne pas de version lisible.",
     "Aucune adresse de mise à jour n'est définie.", "L'adresse de mise à jour n'est ni https: ni file:.",
     "Le serveur de mise à jour est introuvable.", "Le serveur de mise à jour n'a pas répondu à temps.",
     "Le fichier des mises à jour est trop volumineux.",
     "Le serveur de mise à jour a redirigé vers une adresse qui n'est pas une adresse https: complète.",
     "Le fichier des mises à jour est illisible.", "Le composant réseau de la mise à jour ne peut pas être chargé.",
     "Le fichier des mises à jour n'a pas pu être obtenu.",
     "L'adresse de mise à jour n'est pas une adresse https: complète.",
     "Le serveur de mise à jour a redirigé trop de fois.", "Le fichier des mises à jour ne peut pas être lu.",
     "Une adresse de mise à jour file: doit donner un chemin absolu sur cet ordinateur (file:///chemin).",
     "L'adresse de mise à jour file: contient un caractère NUL (%00), qu'aucun chemin de cet ordinateur ne "
     "contient."},
    {"fichier inexistant", "un dossier, pas un fichier", "un tube ou un périphérique, pas un fichier",
     "trop volumineux", "impossible de l'ouvrir :"},
    "fr",
    "ligne %1, colonne %2 : %3",
    "ligne %1 : %2",
};

// Same order as the English table; each string must carry the %1, %2 and %3 markers wherever the
// English one does, since callers fill them with arg.
const UpdateTexts kGerman = {
    "Softwareaktualisierung",
    "Suche nach Updates…",
    "Lese %1",
    "Sie haben die neueste Version",
    "Version %1 ist die neueste verfügbare Version.",
    "Eine neuere Version ist verfügbar",
    "Version %1 ist verfügbar; Sie haben Version %2.",
    "[Die Hinweise sind nach %1 Zeichen gekürzt; die Download-Seite enthält sie vollständig.]",
    "Download-Seite öffnen",
    "Versionshinweise lesen",
    "Update herunterladen",
    "Die Update-Liste nennt keine Adresse für diese Version.",
    "Die Update-Liste nennt keine https:-Adresse für diese Version, und andere Adressen öffnet das Programm nicht.",
    "Das System konnte diese Adresse nicht öffnen:",
    "Abbrechen",
    "Schließen",
    "Die Suche nach Updates ist fehlgeschlagen",
    "Diese Kopie kann nicht nach Updates suchen",
    "Sie wurde ohne Update-Adresse erstellt. Ein Build mit der Einstellung ORVALIS_UPDATE_FEED hat eine, "
    "und die Zeile FeedURL= seiner Einstellungsdatei gibt dieser Kopie eine:\n%1",
    {"Die Einstellungsdatei des Programms (Info.ini) ist nicht lesbar.",
     "Die Einstellungsdatei des Programms enthält keine lesbare Version.", "Es ist keine Update-Adresse eingestellt.",
     "Die Update-Adresse ist weder https: noch file:.", "Der Update-Server wurde nicht gefunden.",
     "Der Update-Server hat nicht rechtzeitig geantwortet.", "Die Update-Liste ist zu groß.",
     "Der Update-Server hat auf eine Adresse umgeleitet, die keine vollständige https:-Adresse ist.",
     "Die Update-Liste ist nicht lesbar.", "Die Netzwerkkomponente des Updaters kann nicht geladen werden.",
     "Die Update-Liste konnte nicht geladen werden.", "Die Update-Adresse ist keine vollständige https:-Adresse.",
     "Der Update-Server hat zu oft umgeleitet.", "Die Update-Datei kann nicht gelesen werden.",
     "Eine file:-Update-Adresse muss einen absoluten Pfad auf diesem Computer nennen (file:///Pfad).",
     "Die file:-Update-Adresse enthält ein NUL-Zeichen (%00), das kein Pfad auf diesem Computer enthält."},
    {"keine solche Datei", "ein Ordner, keine Datei", "eine Pipe oder ein Gerät, keine Datei", "zu groß",
     "kann nicht geöffnet werden:"},
    "de",
    "Zeile %1, Spalte %2: %3",
    "Zeile %1: %2",
};
}  // namespace

// The status must be a failure, not Read, which lies before Missing. Missing gives index 0 and
// Unreadable gives 4, the last entry and the only one followed by the system's reason. For
// example, Unreadable with error "Permission denied" on "/srv/feed.xml" reads "/srv/feed.xml:
// cannot be opened: Permission denied" in English.
QString UpdateTexts::FileProblem(const QString& path, const LocalFile::Content& content) const {
  const int index = static_cast<int>(content.status) - static_cast<int>(LocalFile::Status::Missing);
  QString problem = QString::fromUtf8(fileProblems[index]);
  if (content.status == LocalFile::Status::Unreadable) problem += u' ' + content.error;
  return path + QStringLiteral(": ") + problem;
}

QString UpdateTexts::At(qint64 line, const QString& reason) const {
  return QString::fromUtf8(atLine).arg(QString::number(line), reason);
}

// In German, At(5, 41, "x") reads "Zeile 5, Spalte 41: x".
QString UpdateTexts::At(qint64 line, qint64 column, const QString& reason) const {
  return QString::fromUtf8(atLineAndColumn).arg(QString::number(line), QString::number(column), reason);
}

namespace UpdateLanguage {
// Only the first language counts, lowercased and cut at its first - or _, so "fr-FR" gives "fr".
// With neither sign, indexOf gives -1 and left(-1) keeps the whole string, so "de" stays "de". An
// empty list gives English, and so does a first language such as "it", even when "fr" follows it.
const UpdateTexts& For(const QStringList& uiLanguages) {
  const QString first = uiLanguages.isEmpty() ? QString() : uiLanguages.first().toLower();
  const QString language = first.left(first.indexOf(QRegularExpression("[-_]")));
  if (language == u"fr") return kFrench;
  if (language == u"de") return kGerman;
  return kEnglish;
}

// Uses the system's own list of interface languages, most preferred first, as QLocale gives it.
const UpdateTexts& System() { return For(QLocale::system().uiLanguages()); }
}  // namespace UpdateLanguage
