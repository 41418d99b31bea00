/*
 * Checks the date texts against the global language index RiredBasic::Langage: month and day
 * names, long dates, the date picker's texts and its buttons' help tags. Names and long dates
 * follow the index at each call, with no setup call between. The picker's texts change only when
 * SetLangageDate runs, and its help tags only when the picker opens. Indices 3 and -1 give empty
 * names and long dates, while the picker texts keep the last language's values.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "picker/DlgDate.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"
#include "texts/RiredDate.h"

namespace {

// Runs each case in a language and puts English back afterwards.
class RiredDateTest : public ::testing::Test {
protected:
  // Langage is global and outlives the test, so English is put back for the next one.
  void TearDown() override { RiredBasic::Langage = 0; }
};

// Months 1 to 12 joined by single blanks; trimmed() drops the last blank.
String AllMonths() {
  String names;
  for (int month = 1; month <= 12; ++month) names += RiredDate::GetMonthStr(month) + " ";
  return names.trimmed();
}

String AllDays() {
  String names;
  for (int day = 1; day <= 7; ++day) names += RiredDate::GetDayStr(day) + " ";
  return names.trimmed();
}

TEST_F(RiredDateTest, NamesInTheThreeLanguages) {
  struct Case {
    int language;
    const char* months;
    const char* days;
  };
  const Case cases[] = {
      {0, "January February March April May June July August September October November December",
       "Sunday Monday Tuesday Wednesday Thursday Friday Saturday"},
      {1, "Janvier Février Mars Avril Mai Juin Juillet Août Septembre Octobre Novembre Décembre",
       "Dimanche Lundi Mardi Mercredi Jeudi Vendredi Samedi"},
      {2, "Januar Februar März April Mai Juni Juli August September Oktober November Dezember",
       "Sonntag Montag Dienstag Mittwoch Donnerstag Freitag Samstag"},
  };
  for (const Case& c : cases) {
    RiredBasic::Langage = c.language;
    EXPECT_EQ(AllMonths(), String::fromUtf8(c.months)) << c.language;
    EXPECT_EQ(AllDays(), String::fromUtf8(c.days)) << c.language;
    // Out-of-range months (-1, 0, 13) and days (0, 8) give an empty name in every language.
    for (int outside : {-1, 0, 13}) EXPECT_EQ(RiredDate::GetMonthStr(outside), "") << c.language << " " << outside;
    for (int outside : {0, 8}) EXPECT_EQ(RiredDate::GetDayStr(outside), "") << c.language << " " << outside;
  }
}

// Day-of-week 1 is Sunday, so 3 is Tuesday. The forms are "Day, Month D, Y" in English, "Day D
// Month Y" in French and "Day D Month, Y" in German. The year is written as given, even 102024.
TEST_F(RiredDateTest, LongDates) {
  struct Case {
    int language, day, dayOfWeek, month, year;
    const char* expected;
  };
  const Case cases[] = {
      {0, 5, 3, 11, 2024, "Tuesday, November 5, 2024"},
      {1, 5, 3, 11, 2024, "Mardi 5 Novembre 2024"},
      {2, 5, 3, 11, 2024, "Dienstag 5 November, 2024"},
      {1, 1, 1, 8, 1904, "Dimanche 1 Août 1904"},
      {2, 31, 7, 3, 102024, "Samstag 31 März, 102024"},
      // The separators stay when a name is unknown.
      {0, 5, 0, 11, 2024, ", November 5, 2024"},
      {0, 5, 3, 13, 2024, "Tuesday,  5, 2024"},
      {1, 5, 8, 11, 2024, " 5 Novembre 2024"},
      {2, 5, 0, 0, 2024, " 5 , 2024"},
      {3, 5, 3, 11, 2024, ""},
      {-1, 5, 3, 11, 2024, ""},
  };
  for (const Case& c : cases) {
    RiredBasic::Langage = c.language;
    EXPECT_EQ(RiredDate::GetLongDate(c.day, c.dayOfWeek, c.month, c.year), String::fromUtf8(c.expected)) << c.expected;
  }
  // Index 3 with in-range numbers still gives empty names.
  RiredBasic::Langage = 3;
  EXPECT_EQ(RiredDate::GetMonthStr(5), "");
  EXPECT_EQ(RiredDate::GetDayStr(3), "");
}

// Each language row is applied by SetLangageDate, which also sets the button height to 20.
TEST_F(RiredDateTest, PickerTextsFollowTheLanguageAndAnUnknownOneKeepsThem) {
  struct Case {
    int language;
    const char* cancel;
    const char* initialValue;
    const char* monthChoice;
    const char* goToDate;
  };
  const Case cases[] = {
      {0, "Cancel", "S\tM\tT\tW\tT\tF\tS\t", "Month choice", "Go to date:"},
      {1, "Annuler", "D\tL\tM\tM\tJ\tV\tS\t", "Choix du mois", "Aller à la date:"},
      {2, "Abbrechen", "S\tM\tD\tM\tD\tF\tS\t", "Month Wahl", "Gehe zu Datum:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    RiredBasic::Langage = c.language;
    RiredDate::SetLangageDate();
    EXPECT_EQ(RiredDate::StrOkDate, "Ok");
    EXPECT_EQ(RiredDate::StrCancelDate, String::fromUtf8(c.cancel));
    EXPECT_EQ(RiredDate::StrInitialValue, String::fromUtf8(c.initialValue));
    EXPECT_EQ(RiredDate::StrMonthChoice, String::fromUtf8(c.monthChoice));
    EXPECT_EQ(RiredDate::StrGoToDate, String::fromUtf8(c.goToDate));
    EXPECT_EQ(RiredDate::PBHeightDate, 20);
  }
  // The loop ends on German, so these texts are checked in German only.
  EXPECT_EQ(RiredDate::StrCalandarTitle, "Kalender");
  EXPECT_EQ(RiredDate::StrYearChoice, "Jahr Wahl");
  EXPECT_EQ(RiredDate::StrYear, "Jahr");
  EXPECT_EQ(RiredDate::StrMonth, "Monat");
  EXPECT_EQ(RiredDate::StrFormat, "TT/MM/JJJJ");

  // The height is set to 0 first, so seeing 20 again shows that an unknown index still sets it,
  // while the texts stay German.
  RiredDate::PBHeightDate = 0;
  RiredBasic::Langage = 3;
  RiredDate::SetLangageDate();
  EXPECT_EQ(RiredDate::StrCancelDate, "Abbrechen");
  EXPECT_EQ(RiredDate::StrInitialValue, "S\tM\tD\tM\tD\tF\tS\t");
  EXPECT_EQ(RiredDate::PBHeightDate, 20);
}

// RunModal opens the picker and runs the lambda while it is shown; Hide ends the modal run. The
// order 2, 0, 1 makes each language differ from the one before, and index 3 follows French.
TEST_F(RiredDateTest, PickerHelpTagsFollowTheLanguage) {
  StartProgram();
  const std::tuple<int, const char*, const char*> cases[] = {
      {2, "Kopiere Datum", "Einfügen Datum"},
      {0, "Copy date", "Paste date"},
      {1, "Copier la date", "Coller la date"},
      {3, "Copier la date", "Coller la date"},  // an unknown language keeps them
  };
  // The picker takes the texts as it opens.
  for (const auto& [language, copy, paste] : cases) {
    RiredBasic::Langage = language;
    RunModal(DlgDate(), [&, copy = copy, paste = paste, language = language] {
      EXPECT_EQ(DlgDate().BBCopy().HelpTag(), String::fromUtf8(copy)) << language;
      EXPECT_EQ(DlgDate().BBPaste().HelpTag(), String::fromUtf8(paste)) << language;
      DlgDate().Hide();
    });
  }
  StopProgram();
}

}  // namespace
