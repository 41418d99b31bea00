// Manual generator: writes the user manuals that the bundle carries, one PDF per
// interface language, into the folder given on the command line. The files are
// the same at every run: fonts are embedded in a fixed order and the documents
// carry their edition date, not the time they were written.
#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

namespace {
// Dots per inch handed to the PDF writer; the document is laid out and painted against the A4 page
// at this device resolution.
constexpr int kResolution = 300;
// Point size of the body text; the h1 and h2 sizes in kStyle override it for headings.
constexpr double kTextPoints = 10.5;
// Family asked of QFont; Qt picks the nearest installed family when this one is missing.
constexpr const char* kFontFamily = "DejaVu Sans";
// Written in place of the moment of writing; the same length keeps the file's
// cross-reference offsets right.
constexpr const char* kEditionDate = "/CreationDate (D:20260101000000Z)";

// Prepended to every body in Write, so all three manuals share one look; the key class styles the
// spans that name buttons and menu items.
const char* const kStyle = R"(
<style>
h1 { font-size: 20pt; color: #1f3a7a; }
h2 { font-size: 13pt; color: #1f3a7a; margin-top: 14px; }
p, li { line-height: 130%; }
td { padding: 3px 8px; }
.key { font-weight: bold; }
</style>
)";

// One output file: FileName is relative to the folder from the command line, Title goes into the
// PDF's document information, and Body is HTML in UTF-8.
struct Manual {
  const char* FileName;
  const char* Title;
  const char* Body;
};

// Raw string literal, so the quotes and HTML entities in the body pass through unchanged to
// QTextDocument.
const char* const kEnglish = R"(
<h1>Orvalis help</h1>
<p>Orvalis is a date and time calculator. It holds two moments, <b>date A</b> and <b>date B</b>, each a calendar
date with a time of day, and shows the span between them in three ways. It also works the other way round: it
adds a quantity of seconds, minutes, hours, days, weeks, months or years to date A and makes the result date B.</p>

<h2>The main window</h2>
<ul>
<li><span class="key">Now</span> (above each date): sets that date to the current moment.</li>
<li><span class="key">Date A</span> and <span class="key">Date B</span>: open the date and time picker for that
date.</li>
<li>The button with two arrows between them swaps dates A and B.</li>
<li>The two boxes below show each date in full (weekday, month, day and year) with its time of day.</li>
</ul>

<h2>Choosing a date</h2>
<p>The picker (window <i>Calendar</i>) shows one month as a grid of days. The <b>-</b> and <b>+</b> buttons beside
the year, at the top, step one year back or forward; those beside the month, below the grid, step one month
(December goes on to January of the next year). Click the year or the month name to type a year or choose a month
directly. Click a day to select it; its full date is written below the time fields. Set the hour (0 to 23), the
minute and the second (0 to 59) by typing or with the small arrows.</p>
<p>The copy button (bottom left) keeps the date shown; the paste button (bottom right) brings the kept date back,
also in a later opening of the picker. <b>Ok</b> takes the date and time, <b>Cancel</b> leaves the date as it
was.</p>

<h2>The three difference lines</h2>
<p>Under <i>Date difference</i> the main window shows the span from A to B:</p>
<ol>
<li>as a calendar difference: years, months, days, hours, minutes and seconds;</li>
<li>as a whole number of seconds, its digits grouped by threes;</li>
<li>as a number of days with four decimals.</li>
</ol>
<p>The lines are computed again whenever either date changes.</p>

<h2>Adding a quantity</h2>
<p>Type a quantity in the field after <b>H =</b>: a number, with decimals if you wish, from -100000 to 100000. A
character that does not fit is refused, and a value out of range is reported. Choose its unit in the list beside
it:</p>
<table border="0">
<tr><td>Second(s)</td><td>1 second</td></tr>
<tr><td>Minute(s)</td><td>60 seconds</td></tr>
<tr><td>Hour(s)</td><td>3 600 seconds</td></tr>
<tr><td>Day(s)</td><td>86 400 seconds</td></tr>
<tr><td>Week(s)</td><td>7 days</td></tr>
<tr><td>Month(s)</td><td>30 days</td></tr>
<tr><td>Year(s)</td><td>365.256363 days</td></tr>
</table>
<p>Then press <span class="key">Date B = Date A + H</span>: date B becomes date A plus the quantity, and the
difference lines follow.</p>

<h2>The indicator</h2>
<p>The round light beside the add button tells whether date B is date A plus the quantity entered. It is
<b>green</b> when the two differ by one second at most, and <b>red</b> otherwise. It is checked again after every
keystroke in the quantity field, every change of unit and every change of a date.</p>

<h2>Preferences</h2>
<p><i>Help &gt; Preferences...</i> opens the preferences. In <i>Langage choice</i> pick <b>Automatic</b> to follow
the language of your system, or English, French or German; the windows change language at once. <i>Check for
updates at start</i> asks for an update check each time Orvalis starts. <b>Ok</b> keeps your choices and saves them;
<b>Cancel</b> restores the language you had. The preferences are kept in the file
<i>Brevanne/MacPrefsOrvalis.txt</i> of your configuration folder (usually <i>~/.config</i>).</p>

<h2>Other commands</h2>
<ul>
<li><i>File &gt; Open recents...</i> (shown when the list holds items): the items used lately; its last command
clears the list.</li>
<li><i>File &gt; Printer options...</i>: page setup.</li>
<li><i>Help &gt; Orvalis help...</i> (key <b>F1</b>): opens this manual.</li>
<li><i>Help &gt; About Orvalis...</i>: version, local network address, operating system and how to reach us.</li>
<li><i>Help &gt; Check for update</i>: looks for a newer version.</li>
</ul>
)";

// Holds letters outside ASCII, which is why Write decodes each body with fromUtf8.
const char* const kFrench = R"(
<h1>Aide de Orvalis</h1>
<p>Orvalis est un calculateur de dates et d'heures. Il contient deux instants, la <b>date A</b> et la
<b>date B</b>, chacun une date du calendrier avec une heure, et montre de trois façons l'écart entre eux. Il
travaille aussi dans l'autre sens : il ajoute à la date A une quantité de secondes, minutes, heures, jours,
semaines, mois ou années et en fait la date B.</p>

<h2>La fenêtre principale</h2>
<ul>
<li><span class="key">Maintenant</span> (au-dessus de chaque date) : met cette date à l'instant présent.</li>
<li><span class="key">Date A</span> et <span class="key">Date B</span> : ouvrent le sélecteur de date et d'heure
pour cette date.</li>
<li>Le bouton aux deux flèches, entre les deux, échange les dates A et B.</li>
<li>Les deux cadres du dessous montrent chaque date en entier (jour de la semaine, jour, mois et année) avec son
heure.</li>
</ul>

<h2>Choisir une date</h2>
<p>Le sélecteur (fenêtre <i>Calendrier</i>) montre un mois sous forme de grille de jours. Les boutons <b>-</b> et
<b>+</b> à côté de l'année, en haut, reculent ou avancent d'une année ; ceux à côté du mois, sous la grille, d'un
mois (décembre passe à janvier de l'année suivante). Cliquez sur l'année ou sur le nom du mois pour taper une
année ou choisir un mois directement. Cliquez sur un jour pour le choisir ; sa date complète s'affiche sous les
champs de l'heure. Réglez l'heure (0 à 23), la minute et la seconde (0 à 59) au clavier ou avec les petites
flèches.</p>
<p>Le bouton de copie (en bas à gauche) garde la date affichée ; le bouton de collage (en bas à droite) la
rappelle, même lors d'une ouverture ultérieure du sélecteur. <b>Ok</b> prend la date et l'heure,
<b>Annuler</b> laisse la date telle qu'elle était.</p>

<h2>Les trois lignes de différence</h2>
<p>Sous <i>Différence de date</i>, la fenêtre principale montre l'écart de A à B :</p>
<ol>
<li>en différence de calendrier : années, mois, jours, heures, minutes et secondes ;</li>
<li>en nombre entier de secondes, les chiffres groupés par trois ;</li>
<li>en nombre de jours avec quatre décimales.</li>
</ol>
<p>Les lignes sont recalculées à chaque changement de l'une des dates.</p>

<h2>Ajouter une quantité</h2>
<p>Tapez une quantité dans le champ après <b>H =</b> : un nombre, décimal si vous le souhaitez, de -100000 à
100000. Un caractère qui ne convient pas est refusé, et une valeur hors limites est signalée. Choisissez son unité
dans la liste à côté :</p>
<table border="0">
<tr><td>Seconde(s)</td><td>1 seconde</td></tr>
<tr><td>Minute(s)</td><td>60 secondes</td></tr>
<tr><td>Heure(s)</td><td>3 600 secondes</td></tr>
<tr><td>Jour(s)</td><td>86 400 secondes</td></tr>
<tr><td>Semaine(s)</td><td>7 jours</td></tr>
<tr><td>Mois</td><td>30 jours</td></tr>
<tr><td>Année(s)</td><td>365,256363 jours</td></tr>
</table>
<p>Appuyez ensuite sur <span class="key">Date B = Date A + H</span> : la date B devient la date A plus la
quantité, et les lignes de différence suivent.</p>

<h2>Le voyant</h2>
<p>Le voyant rond à côté du bouton d'ajout indique si la date B est bien la date A plus la quantité saisie. Il est
<b>vert</b> quand les deux diffèrent d'une seconde au plus, et <b>rouge</b> sinon. Il est vérifié après chaque
frappe dans le champ de la quantité, chaque changement d'unité et chaque changement d'une date.</p>

<h2>Préférences</h2>
<p><i>Aide &gt; Préférences...</i> ouvre les préférences. Dans <i>Choix du langage</i>, prenez
<b>Automatique</b> pour suivre la langue de votre système, ou Anglais, Français ou Allemand ; les fenêtres changent
de langue aussitôt. <i>Vérifier les mises à jour au démarrage</i> demande une recherche de mise à jour à chaque
lancement d'Orvalis. <b>Ok</b> garde vos choix et les enregistre ; <b>Annuler</b> rétablit la langue d'avant.
Les préférences sont gardées dans le fichier <i>Brevanne/MacPrefsOrvalis.txt</i> de votre dossier de configuration
(en général <i>~/.config</i>).</p>

<h2>Autres commandes</h2>
<ul>
<li><i>Fichier &gt; Ouvrir récents...</i> (présent quand la liste n'est pas vide) : les éléments utilisés
récemment ; sa dernière commande efface la liste.</li>
<li><i>Fichier &gt; Mise en page...</i> : réglage de la page.</li>
<li><i>Aide &gt; Aide de Orvalis...</i> (touche <b>F1</b>) : ouvre ce manuel.</li>
<li><i>Aide &gt; À propos de Orvalis...</i> : version, adresse réseau locale, système et comment nous joindre.</li>
<li><i>Aide &gt; Vérifier les mises à jour</i> : cherche une version plus récente.</li>
</ul>
)";

// Decoded like the others with fromUtf8, so its umlauts and ß must stay UTF-8 encoded in the
// source.
const char* const kGerman = R"(
<h1>Hilfe Orvalis</h1>
<p>Orvalis ist ein Rechner für Datum und Uhrzeit. Er enthält zwei Zeitpunkte, <b>Datum A</b> und <b>Datum B</b>,
jeweils ein Kalenderdatum mit Uhrzeit, und zeigt die Spanne zwischen ihnen auf drei Arten. Er rechnet auch in die
andere Richtung: Er addiert zu Datum A eine Anzahl Sekunden, Minuten, Stunden, Tage, Wochen, Monate oder Jahre
und macht das Ergebnis zu Datum B.</p>

<h2>Das Hauptfenster</h2>
<ul>
<li><span class="key">Jetz</span> (über jedem Datum): setzt dieses Datum auf den aktuellen Zeitpunkt.</li>
<li><span class="key">Datum A</span> und <span class="key">Datum B</span>: öffnen die Datums- und Zeitauswahl für
dieses Datum.</li>
<li>Die Taste mit den zwei Pfeilen dazwischen tauscht Datum A und B.</li>
<li>Die beiden Felder darunter zeigen jedes Datum ausgeschrieben (Wochentag, Tag, Monat und Jahr) mit seiner
Uhrzeit.</li>
</ul>

<h2>Ein Datum wählen</h2>
<p>Die Auswahl (Fenster <i>Kalender</i>) zeigt einen Monat als Raster von Tagen. Die Tasten <b>-</b> und <b>+</b>
neben dem Jahr, oben, gehen ein Jahr zurück oder vor; die neben dem Monat, unter dem Raster, einen Monat (auf
Dezember folgt der Januar des nächsten Jahres). Klicken Sie auf das Jahr oder den Monatsnamen, um ein Jahr
einzugeben oder einen Monat direkt zu wählen. Klicken Sie auf einen Tag, um ihn zu wählen; sein vollständiges
Datum erscheint unter den Zeitfeldern. Stellen Sie Stunde (0 bis 23), Minute und Sekunde (0 bis 59) per Tastatur
oder mit den kleinen Pfeilen ein.</p>
<p>Die Kopiertaste (unten links) merkt sich das gezeigte Datum; die Einfügetaste (unten rechts) holt es zurück,
auch bei einem späteren Öffnen der Auswahl. <b>Ok</b> übernimmt Datum und Uhrzeit, <b>Cancel</b> lässt das Datum,
wie es war.</p>

<h2>Die drei Zeilen der Differenz</h2>
<p>Unter <i>Datum Unterschied</i> zeigt das Hauptfenster die Spanne von A bis B:</p>
<ol>
<li>als Kalenderdifferenz: Jahre, Monate, Tage, Stunden, Minuten und Sekunden;</li>
<li>als ganze Zahl von Sekunden, die Ziffern in Dreiergruppen;</li>
<li>als Anzahl Tage mit vier Nachkommastellen.</li>
</ol>
<p>Die Zeilen werden bei jeder Änderung eines der beiden Daten neu berechnet.</p>

<h2>Eine Menge addieren</h2>
<p>Geben Sie im Feld nach <b>H =</b> eine Menge ein: eine Zahl, auch mit Nachkommastellen, von -100000 bis 100000.
Ein unpassendes Zeichen wird abgewiesen, ein Wert außerhalb der Grenzen wird gemeldet. Wählen Sie die Einheit in
der Liste daneben:</p>
<table border="0">
<tr><td>Sekunde(n)</td><td>1 Sekunde</td></tr>
<tr><td>Minute(n)</td><td>60 Sekunden</td></tr>
<tr><td>Stunde(en)</td><td>3 600 Sekunden</td></tr>
<tr><td>Tag(e)</td><td>86 400 Sekunden</td></tr>
<tr><td>Woche(n)</td><td>7 Tage</td></tr>
<tr><td>Monat(e)</td><td>30 Tage</td></tr>
<tr><td>Jahr(e)</td><td>365,256363 Tage</td></tr>
</table>
<p>Drücken Sie dann <span class="key">Datum B = Datum A + H</span>: Datum B wird Datum A plus die Menge, und die
Zeilen der Differenz folgen.</p>

<h2>Die Anzeige</h2>
<p>Die runde Leuchte neben der Additionstaste zeigt, ob Datum B gleich Datum A plus der eingegebenen Menge ist. Sie
ist <b>grün</b>, wenn beide höchstens eine Sekunde auseinander liegen, sonst <b>rot</b>. Sie wird nach jedem
Tastendruck im Mengenfeld, jedem Wechsel der Einheit und jeder Änderung eines Datums neu geprüft.</p>

<h2>Einstellungen</h2>
<p><i>Hilfe &gt; Einstellungen ...</i> öffnet die Einstellungen. Wählen Sie unter <i>Auswahl der Sprache</i>
<b>Automatik</b>, um der Sprache Ihres Systems zu folgen, oder Englisch, Französisch oder Deutsch; die Fenster
wechseln sofort die Sprache. <i>Nach Updates beim Start</i> lässt Orvalis bei jedem Start nach Aktualisierungen
suchen. <b>Ok</b> behält und speichert Ihre Wahl; <b>Abbrechen</b> stellt die vorige Sprache wieder her. Die
Einstellungen stehen in der Datei <i>Brevanne/MacPrefsOrvalis.txt</i> Ihres Konfigurationsordners (meist
<i>~/.config</i>).</p>

<h2>Weitere Befehle</h2>
<ul>
<li><i>Ablage &gt; Zuletzt geöffnete...</i> (sichtbar, wenn die Liste Einträge hat): die zuletzt benutzten
Elemente; der letzte Befehl leert die Liste.</li>
<li><i>Ablage &gt; Papierformat ...</i>: Seiteneinrichtung.</li>
<li><i>Hilfe &gt; Hilfe Orvalis...</i> (Taste <b>F1</b>): öffnet dieses Handbuch.</li>
<li><i>Hilfe &gt; Über Orvalis...</i>: Version, lokale Netzwerkadresse, Betriebssystem und wie Sie uns
erreichen.</li>
<li><i>Hilfe &gt; Nach Updates suchen</i>: sucht nach einer neueren Version.</li>
</ul>
)";

// main writes these in this order and stops at the first failure, so the files after a failed one
// are not written in that run.
const Manual kManuals[] = {
    {"MacHelpOrvalisEnglish.pdf", "Orvalis help", kEnglish},
    {"MacHelpOrvalisFrench.pdf", "Aide de Orvalis", kFrench},
    {"MacHelpOrvalisGerman.pdf", "Hilfe Orvalis", kGerman},
};

// Renders one manual into memory, swaps the writing time for the edition date, then saves. It
// returns false when the date entry is not found or saving fails; in either case no new file
// replaces what is already in the folder.
bool Write(const Manual& manual, const QDir& folder) {
  // The PDF goes to a memory buffer first, because its bytes must be edited before they reach
  // disk.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The document lays its pages out within margins of its own.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // Title and creator are fixed strings, so they add nothing that differs between runs.
    writer.setTitle(manual.Title);
    writer.setCreator("Orvalis");

    QTextDocument document;
    QFont font(kFontFamily);
    font.setPointSizeF(kTextPoints);
    // The default font applies wherever the HTML and kStyle set no font of their own.
    document.setDefaultFont(font);
    document.setHtml(QString(kStyle) + QString::fromUtf8(manual.Body));
    // Paginates the document over the writer's A4 pages and paints it into the buffer.
    document.print(&writer);
  }
  // A copy of the finished bytes, edited here so the buffer itself stays as written.
  QByteArray bytes = pdf.data();
  // Matches only the form with exactly 14 digits followed by Z. Any other form of the entry finds
  // no match, and Write fails.
  const QRegularExpression writtenAt(R"(/CreationDate \(D:\d{14}Z\))");
  // fromLatin1 maps each byte to exactly one character, so the match's character offsets are also
  // byte offsets into bytes, binary streams included. Only the first match is used.
  const QRegularExpressionMatch date = writtenAt.match(QString::fromLatin1(bytes));
  // With no date entry found, nothing is written, rather than a file that would differ from run to
  // run.
  if (!date.hasMatch()) return false;
  // Overwrites the span in place. Both the pattern and kEditionDate are 33 characters long, so the
  // file size does not change.
  bytes.replace(date.capturedStart(), date.capturedLength(), kEditionDate);

  // QSaveFile writes to a temporary file and replaces the target only on commit.
  QSaveFile file(folder.filePath(manual.FileName));
  // The && chain short-circuits: a failed open or a short write skips commit, and the QSaveFile
  // then discards its temporary file, leaving any earlier manual in place.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
}  // namespace

// Exits with 2 on a wrong argument count, 1 when the folder or a file cannot be made, and 0 once
// every manual is written.
int main(int argc, char** argv) {
  // Fixes Qt's hash seed so hash-ordered containers iterate the same way on each run; it is called
  // first so no hash is built before it.
  QHashSeed::setDeterministicGlobalSeed();
  // Created before the argument check because its constructor removes the options Qt recognises
  // from argc and argv, so the count below sees only the program's own arguments. A GUI
  // application is also needed for fonts and painting.
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_manuals <folder>\n");
    return 2;
  }
  // The path is decoded with the local 8-bit encoding, as the shell handed it over.
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath(".") creates the folder and any missing parents, and also succeeds when it already
  // exists.
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  // Unlike the picture tool, this loop stops at the first manual that cannot be written.
  for (const Manual& manual : kManuals) {
    if (!Write(manual, folder)) {
      std::fprintf(stderr, "cannot write %s\n", manual.FileName);
      return 1;
    }
  }
  return 0;
}
