/*
 * Supplies the date picker's texts and the month and weekday names in three languages, each table
 * holding one row per language in the order English, French, German. SetLangageDate copies the
 * picker's texts into the namespace's strings. For a known language it also builds the weekday
 * heading line and sets the help tags of the DlgDate copy and paste buttons. GetMonthStr and
 * GetDayStr read names by number for RiredBasic::Langage, and GetLongDate joins them in that
 * language's word order.
 */
#include "calculator/RiredDate.h"

#include "app/RiredBasic.h"
#include "calculator/LanguageText.h"
#include "picker/DlgDate.h"
#include "platform/NumberText.h"

namespace RiredDate {
String StrOkDate;
String StrCancelDate;
String StrCalandarTitle;
String StrYearChoice;
String StrMonthChoice;
String StrYear;
String StrMonth;
int PBHeightDate = 0;
String StrInitialValue;
String StrFormat;
String StrGoToDate;

namespace {
constexpr int kLanguages = RiredBasic::kLangages;
constexpr int kButtonHeight = 20;

const char* const kMonths[kLanguages][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre", "Novembre",
     "Décembre"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
};

const char* const kDays[kLanguages][7] = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
};

// Weekday letters of the month grid's headings, Sunday first.
const char* const kDayLetters[kLanguages] = {"SMTWTFS", "DLMMJVS", "SMDMDFS"};

const LanguageText kTexts[] = {
    {&StrOkDate, {"Ok", "Ok", "Ok"}},
    {&StrCancelDate, {"Cancel", "Annuler", "Abbrechen"}},
    {&StrFormat, {"DD/MM/YYYY", "JJ/MM/AAAA", "TT/MM/JJJJ"}},
    {&StrGoToDate, {"Go to date:", "Aller à la date:", "Gehe zu Datum:"}},
    {&StrCalandarTitle, {"Calendar", "Calendrier", "Kalender"}},
    {&StrYearChoice, {"Year choice", "Choix de l'année", "Jahr Wahl"}},
    {&StrMonthChoice, {"Month choice", "Choix du mois", "Month Wahl"}},
    {&StrYear, {"Year", "Année", "Jahr"}},
    {&StrMonth, {"Month", "Mois", "Monat"}},
};

// Help tags of the picker's copy and paste buttons.
const char* const kCopyTag[kLanguages] = {"Copy date", "Copier la date", "Kopiere Datum"};
const char* const kPasteTag[kLanguages] = {"Paste date", "Coller la date", "Einfügen Datum"};

// Entry `number` (from 1) of a list of `count` names in the language in force.
template <int count>
String NameOf(const char* const (&names)[kLanguages][count], int number) {
  // Numbers count from 1, so month 12 reads column 11. A number outside 1 to count, or an unknown
  // language, gives an empty string instead of reading outside the table.
  if (!RiredBasic::KnownLangage() || number < 1 || number > count) return String();
  return String::fromUtf8(names[RiredBasic::Langage][number - 1]);
}

String HeadingsOf(const char* letters) {
  String headings;
  // Every letter, the last one included, is followed by a tab: seven letters give seven characters
  // and seven tabs.
  for (const char* letter = letters; *letter != '\0'; ++letter) headings += String(QChar(*letter)) + '\t';
  return headings;
}
}  // namespace

String GetMonthStr(int month) { return NameOf(kMonths, month); }

String GetDayStr(int dayOfWeek) { return NameOf(kDays, dayOfWeek); }

// A number out of range gives an empty name but the separators are still written. With weekday 2,
// day 5 and month 3, language 0 gives "Monday, March 5, " then the year, language 1 "Lundi 5 Mars
// " then the year, and language 2 "Montag 5 März, " then the year.
String GetLongDate(int day, int dayOfWeek, int month, int year) {
  const String weekday = GetDayStr(dayOfWeek);
  const String monthName = GetMonthStr(month);
  switch (RiredBasic::Langage) {
    case 0: return weekday + ", " + monthName + " " + Str(day) + ", " + Str(year);
    case 1: return weekday + " " + Str(day) + " " + monthName + " " + Str(year);
    case 2: return weekday + " " + Str(day) + " " + monthName + ", " + Str(year);
    default: return String();
  }
}

void SetLangageDate() {
  AssignLanguageTexts(kTexts);
  if (RiredBasic::KnownLangage()) {
    const int language = RiredBasic::Langage;
    StrInitialValue = HeadingsOf(kDayLetters[language]);
    DlgDate().BBCopy().SetHelpTag(String::fromUtf8(kCopyTag[language]));
    DlgDate().BBPaste().SetHelpTag(String::fromUtf8(kPasteTag[language]));
  }
  // The button height is set even when the language is unknown.
  PBHeightDate = kButtonHeight;
}
}  // namespace RiredDate
