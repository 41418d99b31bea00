/*
 * Tests TimeCalc in two parts. The first is FormatInteger's grouping of a digit string by threes
 * from the right. The second is the window's texts per language: English by default, French and
 * German through SetLanguage, and a language number with no texts. A switch retranslates the unit
 * rows while keeping the chosen row, LastListIndex and Factor. It also rewrites the difference
 * lines and long dates, and switching to the language already in force gives the same texts again.
 */
#include "calculator/TimeCalc.h"

#include <gtest/gtest.h>

#include "calculator/TimeUnit.h"
#include "support/MainWindowFixture.h"

namespace {

TEST(TimeCalc, FormatIntegerGroupsByThreesFromTheRight) {
  // A space goes before every third character from the right. An empty string stays empty, and up
  // to three characters stay whole.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"7", "7"},
      {"12", "12"},
      {"123", "123"},
      {"1234", "1 234"},
      {"999999", "999 999"},
      {"1000000", "1 000 000"},
      {"1234567", "1 234 567"},
      {"12345678901", "12 345 678 901"},
      {"-123456", "- 123 456"},  // characters are counted, not digits
  };
  for (const auto& [digits, grouped] : cases) EXPECT_EQ(TimeCalc::FormatInteger(digits), grouped) << digits;
}

using TimeCalcWindowTest = MainWindowTest;

// Each row followed by "|", so one comparison checks the order and text of every row.
String UnitRows() {
  String rows;
  for (int row = 0; row < MW().PopupUnits().ListCount(); ++row) rows += MW().PopupUnits().List(row) + "|";
  return rows;
}

TEST_F(TimeCalcWindowTest, EnglishTexts) {
  class MW& w = MW();
  EXPECT_EQ(w.LabelDifffDate().Text(), "Date difference");
  EXPECT_EQ(w.PBNowA().Caption(), "Now");
  EXPECT_EQ(w.PBNowB().Caption(), "Now");
  EXPECT_EQ(w.PBDateA().Caption(), "Date A");
  EXPECT_EQ(w.GBDateA().Caption(), "Date A");
  EXPECT_EQ(w.PBDateB().Caption(), "Date B");
  EXPECT_EQ(w.GBDateB().Caption(), "Date B");
  EXPECT_EQ(w.PBAdd().Caption(), "Date B = Date A + H");
  EXPECT_EQ(w.BBSwap().HelpTag(), "Swap date A and B");
  EXPECT_EQ(w.LabelH().Text(), "H =");
  EXPECT_EQ(UnitRows(), "Second(s)|Minute(s)|Hour(s)|Day(s)|Week(s)|Month(s)|Year(s)|");
}

TEST_F(TimeCalcWindowTest, SwitchToFrenchKeepsTheUsersUnitAndRewritesTheLines) {
  class MW& w = MW();
  NowB(Moment(2024, 12, 5, 10));
  w.PopupUnits().Choose(5);
  ASSERT_EQ(w.LastListIndex, 5);

  // Row 5 is chosen before the switch, so the checks show that the user's choice survives the
  // rebuilt list.
  SetLanguage(1);
  EXPECT_EQ(UnitRows(), "Seconde(s)|Minute(s)|Heure(s)|Jour(s)|Semaine(s)|Mois|Année(s)|");
  EXPECT_EQ(w.PopupUnits().ListIndex(), 5);
  EXPECT_EQ(w.PopupUnits().Text(), "Mois");
  EXPECT_EQ(w.LastListIndex, 5);
  EXPECT_EQ(w.Factor, 2592000.0);
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Année(s) 1 Mois 0 Jour(s) 0 Heure(s) 0 Minute(s) 0 Seconde(s)");
  EXPECT_EQ(w.LabelDiffTime2().Text(), "2 592 000 Seconde(s)");
  EXPECT_EQ(w.LabelDiffTime3().Text(), "30.0000 Jour(s)");
  EXPECT_EQ(w.LabelFullDateA().Text(), "Mardi 5 Novembre 2024");
  EXPECT_EQ(w.LabelFullDateB().Text(), "Jeudi 5 Décembre 2024");
  EXPECT_EQ(w.LabelFullTimeA().Text(), "10:00:00");
  EXPECT_EQ(w.PBNowA().Caption(), "Maintenant");
  EXPECT_EQ(w.LabelDifffDate().Text(), "Différence de date");
  EXPECT_EQ(w.BBSwap().HelpTag(), "Échanger les dates A et B");

  // The language already in force rebuilds the same.
  const String line = w.LabelDiffTime1().Text();
  SetLanguage(1);
  EXPECT_EQ(UnitRows(), "Seconde(s)|Minute(s)|Heure(s)|Jour(s)|Semaine(s)|Mois|Année(s)|");
  EXPECT_EQ(w.PopupUnits().ListIndex(), 5);
  EXPECT_EQ(w.LabelDiffTime1().Text(), line);
}

TEST_F(TimeCalcWindowTest, GermanTexts) {
  class MW& w = MW();
  NowB(kStart + 3600);
  SetLanguage(2);
  EXPECT_EQ(w.PBNowA().Caption(), "Jetz");
  EXPECT_EQ(w.PBNowB().Caption(), "Jetz");
  EXPECT_EQ(w.PBAdd().Caption(), "Datum B = Datum A + H");
  EXPECT_EQ(w.GBDateB().Caption(), "Datum B");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Jahr(e) 0 Monat(e) 0 Tag(e) 1 Stunde(en) 0 Minute(n) 0 Sekunde(n)");
  EXPECT_EQ(w.LabelFullDateA().Text(), "Dienstag 5 November, 2024");
  EXPECT_EQ(UnitRows(), "Sekunde(n)|Minute(n)|Stunde(en)|Tag(e)|Woche(n)|Monat(e)|Jahr(e)|");
  EXPECT_EQ(w.LabelH().Text(), "H =");
}

TEST_F(TimeCalcWindowTest, UnknownLanguageKeepsTheTextsAndStillRefreshes) {
  class MW& w = MW();
  SetLanguage(2);
  NowB(kStart + 60);
  // Setting Langage to 3 directly and calling SetTimeLangage keeps the German captions and units.
  // The difference line is still recomputed for the new 60 s span, while the long date becomes
  // empty.
  RiredBasic::Langage = 3;
  TimeCalc::SetTimeLangage();
  EXPECT_EQ(w.PBNowA().Caption(), "Jetz");
  EXPECT_EQ(w.LabelDiffTime1().Text(), "0 Jahr(e) 0 Monat(e) 0 Tag(e) 0 Stunde(en) 1 Minute(n) 0 Sekunde(n)");
  EXPECT_EQ(w.LabelFullDateA().Text(), "");  // no long date in an unknown language
  EXPECT_EQ(w.LabelFullTimeA().Text(), "10:00:00");
}

}  // namespace
