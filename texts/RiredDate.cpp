/*
 * Holds the date picker's texts and the month, weekday and long-date names in three languages.
 * SetLangageDate copies the picker's texts for RiredBasic::Langage into the globals. The name
 * lookups instead read their tables at each call, so they follow the language in force at that
 * moment without a pass.
 */
#include "texts/RiredDate.h"

#include "platform/LanguageText.h"
#include "platform/NumberText.h"
#include "texts/RiredBasic.h"

namespace RiredDate {
String StrOkDate;
String StrCancelDate;
String StrCalandarTitle;
String StrYearChoice;
String StrMonthChoice;
String StrYear;
String StrMonth;
// 0 until the first SetLangageDate call sets it to kButtonHeight.
int PBHeightDate = 0;
String StrInitialValue;
String StrFormat;
String StrGoToDate;
String StrCopyTag, StrPasteTag;

namespace {
constexpr int kButtonHeight = 20;

// Twelve rows with no target, so Assign never touches them; NameOf reads them by number, with
// January as 1.
const LanguageTable kMonths("RiredDate months", {
                                                    {"January", "Janvier", "Januar"},
                                                    {"February", "Février", "Februar"},
                                                    {"March", "Mars", "März"},
                                                    {"April", "Avril", "April"},
                                                    {"May", "Mai", "Mai"},
                                                    {"June", "Juin", "Juni"},
                                                    {"July", "Juillet", "Juli"},
                                                    {"August", "Août", "August"},
                                                    {"September", "Septembre", "September"},
                                                    {"October", "Octobre", "Oktober"},
                                                    {"November", "Novembre", "November"},
                                                    {"December", "Décembre", "Dezember"},
                                                });

// Sunday is row 0, so dayOfWeek 1 is Sunday and 7 is Saturday.
const LanguageTable kDays("RiredDate weekdays", {
                                                    {"Sunday", "Dimanche", "Sonntag"},
                                                    {"Monday", "Lundi", "Montag"},
                                                    {"Tuesday", "Mardi", "Dienstag"},
                                                    {"Wednesday", "Mercredi", "Mittwoch"},
                                                    {"Thursday", "Jeudi", "Donnerstag"},
                                                    {"Friday", "Vendredi", "Freitag"},
                                                    {"Saturday", "Samedi", "Samstag"},
                                                });

// Every letter, the last one included, is followed by a tab: "SMTWTFS" gives
// "S\tM\tT\tW\tT\tF\tS\t".
String HeadingsOf(const String& letters) {
  String headings;
  for (const QChar letter : letters) headings += String(letter) + '\t';
  return headings;
}

// Used as a setter in kTexts, so the language's letters become the grid headings when the table is
// assigned.
void SetDayLetters(const String& letters) { StrInitialValue = HeadingsOf(letters); }

// The picker's and the chooser's texts, the weekday letters of the month
// grid's headings (Sunday first), and the help tags of the picker's copy and
// paste buttons.
const LanguageTable kTexts("RiredDate", {
                                            {&StrOkDate, "Ok", "Ok", "Ok"},
                                            {&StrCancelDate, "Cancel", "Annuler", "Abbrechen"},
                                            {&StrFormat, "DD/MM/YYYY", "JJ/MM/AAAA", "TT/MM/JJJJ"},
                                            {&StrGoToDate, "Go to date:", "Aller à la date:", "Gehe zu Datum:"},
                                            {&StrCalandarTitle, "Calendar", "Calendrier", "Kalender"},
                                            {&StrYearChoice, "Year choice", "Choix de l'année", "Jahr Wahl"},
                                            {&StrMonthChoice, "Month choice", "Choix du mois", "Month Wahl"},
                                            {&StrYear, "Year", "Année", "Jahr"},
                                            {&StrMonth, "Month", "Mois", "Monat"},
                                            {&SetDayLetters, "SMTWTFS", "DLMMJVS", "SMDMDFS"},
                                            {&StrCopyTag, "Copy date", "Copier la date", "Kopiere Datum"},
                                            {&StrPasteTag, "Paste date", "Coller la date", "Einfügen Datum"},
                                        });

// The long date: %1 the weekday, %2 the month, %3 the day, %4 the year.
const LanguageTable kLongDate("RiredDate long date", {
                                                         {"%1, %2 %3, %4", "%1 %3 %2 %4", "%1 %3 %2, %4"},
                                                     });

// Entry `number` (from 1) of a table of names in the language in force.
String NameOf(const LanguageTable& names, int number) {
  // Numbers out of range give an empty string: 0 or 13 for a month, 0 or 8 for a weekday.
  if (number < 1 || number > static_cast<int>(names.Rows().size())) return String();
  return names[number - 1].In(RiredBasic::Langage);
}
}  // namespace

// Month 1 is January.
String GetMonthStr(int month) { return NameOf(kMonths, month); }

String GetDayStr(int dayOfWeek) { return NameOf(kDays, dayOfWeek); }

// Day 5, weekday 2, month 3 and year 10 give "Monday, March 5, 10" in English and "Lundi 5 Mars
// 10" in French.
String GetLongDate(int day, int dayOfWeek, int month, int64_t year) {
  // Unlike GetMonthStr and GetDayStr, this returns an empty string when the language is unknown.
  if (!RiredBasic::KnownLangage()) return String();
  // The four-argument arg fills %1 to %4 in a single pass, which lets each language order the
  // parts differently; a name that contains "%" is not substituted again.
  return kLongDate[0].In(RiredBasic::Langage).arg(GetDayStr(dayOfWeek), GetMonthStr(month), Str(day), Str(year));
}

void SetLangageDate() {
  kTexts.Assign(RiredBasic::Langage);
  // Set on every pass, after the texts are assigned.
  PBHeightDate = kButtonHeight;
}
}  // namespace RiredDate
