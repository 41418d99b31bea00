#include "update/framework/UpdateTexts.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
const UpdateTexts kEnglish = {
    "Software Update",
    "Checking for updates…",
    "You have the newest version",
    "Version %1 is the newest version available.",
    "A newer version is available",
    "Version %1 is available; you have version %2.",
    "Open the download page",
    "Close",
    "The update check failed",
    {"The program's settings file (Info.ini) cannot be read.", "The program's settings file gives no readable version.",
     "No update address is set.", "The update address is neither https: nor file:.",
     "The update address was not found (host or file unknown).", "The update server did not answer in time.",
     "The update feed is too large.", "The update server redirected to an address that is not https:.",
     "The update feed is not readable.", "The updater's network component cannot be loaded.",
     "The update feed could not be fetched.", "The update address is not a complete https: address.",
     "The update server redirected too many times."},
};

const UpdateTexts kFrench = {
    "Mise à jour du logiciel",
    "Recherche des mises à jour…",
    "Vous avez la version la plus récente",
    "La version %1 est la plus récente disponible.",
    "Une version plus récente est disponible",
    "La version %1 est disponible ; vous avez la version %2.",
    "Ouvrir la page de téléchargement",
    "Fermer",
    "La vérification des mises à jour a échoué",
    {"Le fichier de réglages du programme (Info.ini) est illisible.",
     "Le fichier de réglages du programme ne donne pas de version lisible.",
     "Aucune adresse de mise à jour n'est définie.", "L'adresse de mise à jour n'est ni https: ni file:.",
     "L'adresse de mise à jour est introuvable (serveur ou fichier inconnu).",
     "Le serveur de mise à jour n'a pas répondu à temps.", "Le fichier des mises à jour est trop volumineux.",
     "Le serveur de mise à jour a redirigé vers une adresse qui n'est pas https:.",
     "Le fichier des mises à jour est illisible.", "Le composant réseau de la mise à jour ne peut pas être chargé.",
     "Le fichier des mises à jour n'a pas pu être obtenu.",
     "L'adresse de mise à jour n'est pas une adresse https: complète.",
     "Le serveur de mise à jour a redirigé trop de fois."},
};

const UpdateTexts kGerman = {
    "Softwareaktualisierung",
    "Suche nach Updates…",
    "Sie haben die neueste Version",
    "Version %1 ist die neueste verfügbare Version.",
    "Eine neuere Version ist verfügbar",
    "Version %1 ist verfügbar; Sie haben Version %2.",
    "Download-Seite öffnen",
    "Schließen",
    "Die Suche nach Updates ist fehlgeschlagen",
    {"Die Einstellungsdatei des Programms (Info.ini) ist nicht lesbar.",
     "Die Einstellungsdatei des Programms enthält keine lesbare Version.", "Es ist keine Update-Adresse eingestellt.",
     "Die Update-Adresse ist weder https: noch file:.",
     "Die Update-Adresse wurde nicht gefunden (Server oder Datei unbekannt).",
     "Der Update-Server hat nicht rechtzeitig geantwortet.", "Die Update-Liste ist zu groß.",
     "Der Update-Server hat auf eine Adresse umgeleitet, die nicht https: ist.", "Die Update-Liste ist nicht lesbar.",
     "Die Netzwerkkomponente des Updaters kann nicht geladen werden.", "Die Update-Liste konnte nicht geladen werden.",
     "Die Update-Adresse ist keine vollständige https:-Adresse.", "Der Update-Server hat zu oft umgeleitet."},
};
}  // namespace

namespace UpdateLanguage {
const UpdateTexts& For(const QStringList& uiLanguages) {
  const QString first = uiLanguages.isEmpty() ? QString() : uiLanguages.first().toLower();
  const QString language = first.left(first.indexOf(QRegularExpression("[-_]")));
  if (language == u"fr") return kFrench;
  if (language == u"de") return kGerman;
  return kEnglish;
}

const UpdateTexts& System() { return For(QLocale::system().uiLanguages()); }
}  // namespace UpdateLanguage
