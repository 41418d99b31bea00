// The preferences dialog opened from the Help menu: its layout, the language
// list, the language switch while it is open, and what OK and Cancel keep.
#include <gtest/gtest.h>
#include <QFile>
#include <QTest>
#include <functional>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/MainMenuBar.h"
#include "app/PageSetup.h"
#include "calculator/MW.h"
#include "controls/CombiEditNumStd.h"
#include "picker/DlgAskDate.h"
#include "picker/DlgDate.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "texts/AutoLangModule.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"
#include "windows/PrefsDlg.h"
#include "windows/SplashScreen.h"

namespace {
// The system's preferred language as a Linux user sets it.
void SetSystemLocale(const char* lang) {
  // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG when the message locale is read.
  // They are cleared first so that a value in the machine's own environment cannot outweigh the
  // LANG set here.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  qputenv("LANG", lang);
}

// An unreadable or missing file yields an empty array. Comparing contents before and after an
// action therefore works whether or not the preferences file exists yet.
QByteArray FileContents(const String& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty lines are skipped, so the indices used below count only non-empty lines of the preferences
// file.
QStringList FileLines(const String& path) {
  return String::fromUtf8(FileContents(path)).split('\n', Qt::SkipEmptyParts);
}

// Copies the rows in their order so that a whole list can be checked in one comparison.
std::vector<String> Rows(const PopupMenu& list) {
  std::vector<String> rows;
  for (int row = 0; row < list.ListCount(); ++row) rows.push_back(list.List(row));
  return rows;
}

class PrefsDlgTest : public ::testing::Test {
protected:
  void SetUp() override {
    // LANG is saved here and put back in TearDown only after StopProgram, so the program never
    // sees the machine's value while it runs.
    savedLang_ = qgetenv("LANG");
    // Set before StartProgram so that the program finds German as the system language when it
    // starts. The automatic row then resolves to German, as the titles below expect.
    SetSystemLocale("de_DE.UTF-8");  // the system's language is German (2)
    StartProgram();
    // Drops any messages shown during start-up, so each count below concerns the test alone.
    boxes_.Clear();
  }
  void TearDown() override {
    StopProgram();
    qputenv("LANG", savedLang_);
  }

  // Chooses Preferences in the Help menu and runs `inside` from within the
  // dialog's modal loop; `inside` ends by leaving the dialog.
  static void OpenPrefs(const std::function<void()>& inside) {
    RunOpening(
        PrefsDlg(), [] { AidePreferences().Trigger(); }, inside);
  }

  MsgBoxRecorder boxes_;
  QByteArray savedLang_;
};

TEST_F(PrefsDlgTest, ShowsOnlyTheLanguageAndUpdateControls) {
  OpenPrefs([] {
    class PrefsDlg& dlg = PrefsDlg();
    // German texts, although no language was chosen: the automatic row follows the system locale
    // set in SetUp.
    EXPECT_EQ(dlg.Title(), "Einstellungen");
    EXPECT_EQ(dlg.Width(), 539);
    EXPECT_EQ(dlg.Height(), 195);
    EXPECT_EQ(dlg.STLangage().Text(), "Auswahl der Sprache");
    EXPECT_EQ(dlg.STLangage().Left(), 116);
    EXPECT_EQ(dlg.PPLangage().Left(), 128);
    EXPECT_EQ(dlg.PPLangage().Top(), 68);
    EXPECT_EQ(dlg.PPLangage().Width(), 120);
    EXPECT_EQ(dlg.PPLangage().Height(), 20);
    EXPECT_EQ(dlg.CBUpdAtStart().Left(), 35);
    EXPECT_EQ(dlg.CBUpdAtStart().Top(), 14);
    EXPECT_TRUE(dlg.CBUpdAtStart().Visible());
    EXPECT_EQ(dlg.CBUpdAtStart().Caption(), "Nach Updates beim Start");
    EXPECT_EQ(dlg.PBOk().Top(), 155);
    EXPECT_EQ(dlg.PBCancel().Left(), 308);
    EXPECT_EQ(dlg.PBCancel().Top(), 155);
    EXPECT_EQ(dlg.PBOk().Caption(), "Ok");
    EXPECT_EQ(dlg.PBCancel().Caption(), "Abbrechen");
    // The scaling, unit and orientation controls still exist and are only hidden. Each is checked
    // by name so that a failure says which one shows.
    for (RectControl* hidden :
         std::initializer_list<RectControl*>{&dlg.GBScaling(), &dlg.NEditA(), &dlg.RBInch(), &dlg.RBmm(), &dlg.Line1(),
                                             &dlg.STOrientation(), &dlg.CBPortrait(), &dlg.CBLandscape()})
      EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    Click(dlg.PBCancel());
  });
}

TEST_F(PrefsDlgTest, TheListHoldsFourRowsAtEveryOpening) {
  // Opened twice: if the list were filled at each opening without being emptied first, the second
  // opening would show eight rows.
  for (int opening = 0; opening < 2; ++opening) {
    OpenPrefs([] {
      EXPECT_EQ(Rows(PrefsDlg().PPLangage()), (std::vector<String>{"Automatik", "Englisch", "Französisch", "Deutsch"}));
      EXPECT_EQ(PrefsDlg().PPLangage().ListIndex(), 0);
      Click(PrefsDlg().PBCancel());
    });
  }
}

TEST_F(PrefsDlgTest, OkKeepsTheChosenLanguageAndWritesTheFile) {
  App().Longueur = 142.7;
  OpenPrefs([] {
    // Rows are one above the language numbers: row 2 is French and is stored as Langage 1, as
    // checked after OK.
    PrefsDlg().PPLangage().Choose(2);  // French, applied at once
    EXPECT_EQ(FichierMenu().Text(), "&Fichier");
    EXPECT_EQ(MW().Title(), App().WindowTitle);
    EXPECT_EQ(PrefsDlg().Title(), "Préférences");
    EXPECT_EQ(PrefsDlg().PBCancel().Caption(), "Annuler");
    EXPECT_EQ(PrefsDlg().CBUpdAtStart().Caption(), "Vérifier les mises à jour au démarrage");
    EXPECT_EQ(Rows(PrefsDlg().PPLangage()), (std::vector<String>{"Automatique", "Anglais", "Français", "Allemand"}));
    EXPECT_EQ(PrefsDlg().PPLangage().ListIndex(), 2);
    Click(PrefsDlg().CBUpdAtStart());
    EXPECT_TRUE(PrefsDlg().CBUpdAtStart().Value());
    Click(PrefsDlg().PBOk());
  });
  // Choosing a language and pressing OK leave the length, unit, orientation and printable size as
  // they were.
  EXPECT_TRUE(PrefsDlg().Ok);
  EXPECT_EQ(RiredBasic::Langage, 1);
  EXPECT_FALSE(AutoLangModule::Automatic);
  EXPECT_TRUE(SparkleModule::CheckAtStart);
  EXPECT_EQ(App().Longueur, 142.7);
  EXPECT_EQ(App().Unit, 0);
  EXPECT_EQ(App().Orientation, PageSetup::kPortrait);
  EXPECT_EQ(App().PrintableWidthInPixels, 559);
  EXPECT_EQ(App().PrintableHeightInPixels, 783);
  const QStringList lines = FileLines(App().PrefFile);
  ASSERT_EQ(lines.size(), 19);
  EXPECT_EQ(lines[3], "142.70000");
  EXPECT_EQ(lines[7], "1");
  EXPECT_EQ(lines[17], "true");
  EXPECT_EQ(lines[18], "0");
  EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(PrefsDlgTest, TheAutomaticRowFollowsTheSystem) {
  // English chosen by hand, so the list opens on row 1, not the automatic row. Picking row 0 then
  // switches at once to the system's German.
  RiredBasic::Langage = 0;
  AutoLangModule::Automatic = false;
  RiredBasic::SetLangage();
  OpenPrefs([] {
    EXPECT_EQ(PrefsDlg().PPLangage().ListIndex(), 1);
    PrefsDlg().PPLangage().Choose(0);
    EXPECT_EQ(PrefsDlg().Title(), "Einstellungen");
    EXPECT_EQ(PrefsDlg().PPLangage().ListIndex(), 0);
    // Return activates OK, the same as a click.
    QTest::keyClick(PrefsDlg().PBOk().Widget(), Qt::Key_Return);
  });
  EXPECT_TRUE(PrefsDlg().Ok);
  EXPECT_EQ(RiredBasic::Langage, 2);
  EXPECT_TRUE(AutoLangModule::Automatic);
  // The last line is the automatic flag, now 1.
  EXPECT_EQ(FileLines(App().PrefFile).last(), "1");
}

TEST_F(PrefsDlgTest, CancelRestoresTheLanguageAndWritesNothing) {
  // Read before opening, so the comparison below proves that Cancel leaves the file byte for byte
  // as it was.
  const QByteArray before = FileContents(App().PrefFile);
  OpenPrefs([] {
    PrefsDlg().PPLangage().Choose(1);  // English
    // The English choice applies at once; Cancel must undo it, bringing back the German menu and
    // the unticked update box.
    EXPECT_EQ(FichierMenu().Text(), "File");
    Click(PrefsDlg().CBUpdAtStart());
    Click(PrefsDlg().PBCancel());
  });
  EXPECT_FALSE(PrefsDlg().Ok);
  EXPECT_TRUE(AutoLangModule::Automatic);
  EXPECT_EQ(RiredBasic::Langage, 2);
  EXPECT_EQ(FichierMenu().Text(), "Ablage");
  EXPECT_EQ(PrefsDlg().PBCancel().Caption(), "Abbrechen");
  EXPECT_FALSE(SparkleModule::CheckAtStart);
  EXPECT_EQ(FileContents(App().PrefFile), before);

  // The second opening shows the automatic row and an unticked box: the dialog starts again from
  // the kept settings, not from the cancelled choices.
  OpenPrefs([] {
    EXPECT_EQ(PrefsDlg().PPLangage().ListIndex(), 0);
    EXPECT_FALSE(PrefsDlg().CBUpdAtStart().Value());
    QTest::keyClick(PrefsDlg().PBCancel().Widget(), Qt::Key_Escape);
  });
  EXPECT_FALSE(PrefsDlg().Ok);
}

TEST_F(PrefsDlgTest, AnIndexNoRowStandsForSelectsNone) {
  // Language 7 would need row 8, but the list has only four rows, so no row is selected. OK with
  // no selection keeps 7 and writes it unchanged.
  RiredBasic::Langage = 7;
  AutoLangModule::Automatic = false;
  OpenPrefs([] {
    EXPECT_EQ(PrefsDlg().PPLangage().ListCount(), 4);
    EXPECT_EQ(PrefsDlg().PPLangage().ListIndex(), -1);
    Click(PrefsDlg().PBOk());
  });
  EXPECT_EQ(RiredBasic::Langage, 7);
  EXPECT_EQ(FileLines(App().PrefFile)[7], "7");
}

// With the calibration shown, switching units keeps the length.
TEST_F(PrefsDlgTest, SwitchingUnitsKeepsTheLength) {
  App().Longueur = 135.0;
  OpenPrefs([] {
    class PrefsDlg& dlg = PrefsDlg();
    // The unit buttons are shown only so that they can be clicked; they stay hidden otherwise.
    dlg.RBInch().SetVisible(true);
    dlg.RBmm().SetVisible(true);
    Click(dlg.RBInch());
    EXPECT_EQ(dlg.Unit, 1);
    // 135 mm / 25.4 = 5.3149…, shown with two decimals.
    EXPECT_EQ(dlg.NEditA().EditNumC().EF().Text(), "5.31");
    EXPECT_EQ(dlg.NEditA().STTextC().ST().Text(), "Geben Sie die Länge der roten Linie(in inches)");
    Click(dlg.RBmm());
    EXPECT_EQ(dlg.Unit, 0);
    // Back in millimetres the field reads 135.0 again, not the 134.874 that converting the rounded
    // 5.31 would give, and the length itself stays 135.0.
    EXPECT_EQ(dlg.NEditA().EditNumC().EF().Text(), "135.0");
    EXPECT_DOUBLE_EQ(dlg.Longueur, 135.0);
    Click(dlg.PBOk());
  });
  EXPECT_DOUBLE_EQ(App().Longueur, 135.0);
}
// The language chosen reaches every numeric field of every window: the main
// window's once the dialog has closed over it, the others' when they open.
// Each field is given a value above its maximum, as the user types it; the
// message it ends with is looked at.
TEST_F(PrefsDlgTest, AfterOkEveryNumericFieldSpeaksTheChosenLanguage) {
  SplashScreen().CacheSplashScreen();
  // Returns "no message" when the field shows none, so a missing message appears as a readable
  // mismatch.
  const auto rangeMessage = [this](TextField& field, const String& text) {
    boxes_.Clear();
    TypeOver(field, text);
    return boxes_.Count() > 0 ? boxes_.Last().Text : String("no message");
  };
  // The pending events are run after the dialog has closed, because the main window's fields take
  // the new language only then.
  const auto choose = [](int row, const RectControl& button) {
    OpenPrefs([&] {
      PrefsDlg().PPLangage().Choose(row);
      Click(button);
    });
    ProcessPendingEvents();
  };
  TextField& quantity = MW().CEditNum1().EF();

  choose(2, PrefsDlg().PBOk());  // French
  EXPECT_EQ(rangeMessage(quantity, "200000"), "La valeur (2.000000e+5) est supérieure au maximum permis (1.000000e+5)");
  // German is tried and then cancelled, so the field keeps its French message.
  choose(3, PrefsDlg().PBCancel());  // German tried, then cancelled
  EXPECT_EQ(rangeMessage(quantity, "300000"), "La valeur (3.000000e+5) est supérieure au maximum permis (1.000000e+5)");

  // The date dialog's fields get the language when the dialog opens. Hours, minutes and seconds
  // are each given 99, which is above each one's maximum.
  RunOpening(
      DlgDate(), [] { Click(MW().PBDateA()); },
      [&] {
        for (CombiEditNumStd* field : {&DlgDate().CEditNumH(), &DlgDate().CEditNumMN(), &DlgDate().CEditNumS()}) {
          SCOPED_TRACE(field->Name().toStdString());
          EXPECT_TRUE(rangeMessage(field->EditNumC().EF(), "99").startsWith("La valeur (99) est supérieure"));
        }
        // Opened from inside the date dialog's modal loop. The month field's maximum is 12, so
        // typing 13 shows the message.
        RunOpening(
            DlgAskDate(), [] { Click(DlgDate().STMonth()); },
            [&] {
              EXPECT_EQ(rangeMessage(DlgAskDate().YearMonthChoice().EditNumC().EF(), "13"),
                        "La valeur (13) est supérieure au maximum permis (12)");
              Click(DlgAskDate().PBCancel());
            });
        Click(DlgDate().PBCancel());
      });

  OpenPrefs([&] {
    CombiEditNumStd& length = PrefsDlg().NEditA();
    // Without this the length field would stay hidden, and no value could be typed into it.
    length.SetVisible(true);  // the calibration is hidden in this build
    // 300 is above the length's maximum of 200, and the message shows both in exponent form.
    EXPECT_EQ(rangeMessage(length.EditNumC().EF(), "300"),
              "La valeur (3.000000e+2) est supérieure au maximum permis (2.000000e+2)");
    Click(PrefsDlg().PBCancel());
  });
}
}  // namespace
