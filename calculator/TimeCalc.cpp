/*
 * Holds the main window's texts, filled from a three-language table, and pushes them into the
 * window. SetTimeLangage assigns the current language's column and then calls RefreshLangage,
 * which rebuilds the unit list, reselects the user's unit, rewrites captions, dates and
 * difference. FormatInteger groups a number string in threes from the right.
 */
#include "calculator/TimeCalc.h"

#include "calculator/MW.h"
#include "platform/LanguageText.h"
#include "texts/RiredBasic.h"

namespace TimeCalc {
String StrDifDate;
String StrNow;
String StrDateA;
String StrDateB;
String StrAdd;
String StrSec;
String StrMinute;
String StrHour;
String StrDay;
String StrWeek;
String StrMonthx;
String StrYearx;
String StrSwap;

namespace {
constexpr int kGroup = 3;

const LanguageTable kTexts("TimeCalc",
                           {
                               {&StrDifDate, "Date difference", "Différence de date", "Datum Unterschied"},
                               {&StrNow, "Now", "Maintenant", "Jetz"},
                               {&StrDateA, "Date A", "Date A", "Datum A"},
                               {&StrDateB, "Date B", "Date B", "Datum B"},
                               {&StrAdd, "Date B = Date A + H", "Date B = Date A + H", "Datum B = Datum A + H"},
                               {&StrSec, "Second(s)", "Seconde(s)", "Sekunde(n)"},
                               {&StrMinute, "Minute(s)", "Minute(s)", "Minute(n)"},
                               {&StrHour, "Hour(s)", "Heure(s)", "Stunde(en)"},
                               {&StrDay, "Day(s)", "Jour(s)", "Tag(e)"},
                               {&StrWeek, "Week(s)", "Semaine(s)", "Woche(n)"},
                               {&StrMonthx, "Month(s)", "Mois", "Monat(e)"},
                               {&StrYearx, "Year(s)", "Année(s)", "Jahr(e)"},
                               {&StrSwap, "Swap date A and B", "Échanger les dates A et B", "Tauschen Datum A und B"},
                           });
}  // namespace

void SetTimeLangage() {
  kTexts.Assign(RiredBasic::Langage);
  RefreshLangage();
}

void RefreshLangage() {
  // MW() is the accessor declared with the class; since that name also denotes a function, the
  // type is written class MW&.
  class MW& window = MW();
  // The list is refilled in the new language before the stored row is selected again, so the
  // selection and its factor apply to the new rows.
  window.FillUnitList();
  window.PopupUnits().SetListIndex(window.LastListIndex);
  window.SetFactor(window.LastListIndex);
  window.ApplyTexts();
  window.BBSwap().SetHelpTag(StrSwap);
  // Dates and difference are rewritten last, so they print with the newly assigned words.
  window.ShowDateA();
  window.ShowDateB();
  window.ComputeDifference();
}

String FormatInteger(const String& digits) {
  String grouped;
  const int count = static_cast<int>(digits.size());
  for (int i = 0; i < count; ++i) {
    const int fromRight = count - i;  // 1 for the last character
    // For "1234567", i = 1 and i = 4 have 6 and 3 characters left, giving "1 234 567"; i = 0 is
    // excluded, so "123" gets no leading blank. Every character counts, a sign included.
    if (i > 0 && fromRight % kGroup == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}
}  // namespace TimeCalc
