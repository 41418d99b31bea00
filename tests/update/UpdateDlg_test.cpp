// The update dialog: the wait driven tick by tick, its buttons, the progress
// of the page, the place of the Abort button, the version comparison and the
// dialog's texts in each language.
#include <gtest/gtest.h>
#include <QTest>

#include "app/LanguagePass.h"
#include "platform/PageFolder.h"
#include "support/TestSupport.h"
#include "support/UserActions.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"
#include "update/UpdateDlg.h"

namespace {
// Upper bound, in milliseconds, for a page load or a box to arrive.
constexpr int kWaitMs = 5000;
// An address on this machine that loads nothing.
constexpr const char* kAddress = "file:///nonexistent/orvalis.xml";

class UpdateDlgTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgram();
    // Every box is recorded, passed to onBox_ while it is open and answered with answer_, Yes by
    // default. A test sets answer_ before the tick that will ask.
    Seams::SetMsgBoxHandler([this](const MsgBoxCall& call) {
      boxes_.push_back(call);
      if (onBox_) onBox_(call);
      return answer_;
    });
  }
  void TearDown() override {
    StopProgram();
    Seams::SetMsgBoxHandler({});
    // Puts the language number back to 0 so the next test starts from it, whatever this one chose.
    RiredBasic::Langage = 0;
  }

  static void SetLanguage(int language) {
    RiredBasic::Langage = language;
    RiredBasic::SetLangage();
  }
  // One second of waiting, as the dialog's timer gives it.
  static void Tick() { UpdateDlg().TimerUpdate().Event_Action(); }

  std::vector<MsgBoxCall> boxes_;
  MsgBoxResult answer_ = RiredBasic::YesPressed;
  std::function<void(const MsgBoxCall&)> onBox_;
};

TEST_F(UpdateDlgTest, TheMessageBlinksEachTickAndTheSixteenthAsksWhetherToGoOn) {
  class UpdateDlg& dlg = UpdateDlg();
  dlg.WebAdress = kAddress;
  RunModal(dlg, [&] {
    EXPECT_FALSE(dlg.STProgramIsUpdate().Visible());
    EXPECT_EQ(dlg.STProgramIsUpdate().Text(), "Please wait, searching for updates on the web...");
    EXPECT_EQ(dlg.TimerUpdate().Mode(), TimerMode::Multiple);
    EXPECT_EQ(dlg.TimerUpdate().Period(), 1000);
    EXPECT_TRUE(dlg.TimerUpdate().Enabled());
    // Drops a report the page load may already have made for an address that loads nothing, so the
    // counts below count only the wait's questions.
    boxes_.clear();  // the page load's own report, if it came already

    for (int tick = 1; tick <= 15; ++tick) {
      Tick();
      // The label starts hidden and toggles on each tick, so it is visible after odd ticks.
      EXPECT_EQ(dlg.STProgramIsUpdate().Visible(), tick % 2 == 1) << "tick " << tick;
    }
    EXPECT_TRUE(boxes_.empty());
    // onBox_ runs while the question is open, so it sees that the timer has been stopped before
    // asking.
    onBox_ = [&](const MsgBoxCall&) { EXPECT_FALSE(dlg.TimerUpdate().Enabled()) << "ticking under the question"; };
    Tick();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].Text, "Research at:\n" + String(kAddress) + "\nis unsuccessful. Do you want to continue ?");
    EXPECT_EQ(boxes_[0].Style, MsgBoxStyle(MsgBoxButtons::YesNo, MsgBoxIcon::Caution));
    EXPECT_EQ(boxes_[0].Title, "Warning !");

    // Yes: sixteen more ticks, the label toggling on from where it was.
    EXPECT_TRUE(dlg.Visible());
    EXPECT_EQ(dlg.NumberOfTry, 0);
    EXPECT_TRUE(dlg.TimerUpdate().Enabled());
    EXPECT_TRUE(dlg.STProgramIsUpdate().Visible());
    Tick();
    // After Yes the label was visible, so the next tick hides it: toggling continues from its
    // current state rather than restarting hidden.
    EXPECT_FALSE(dlg.STProgramIsUpdate().Visible());
    for (int tick = 2; tick <= 15; ++tick) Tick();
    EXPECT_EQ(boxes_.size(), 1u);

    // No: the wait stops and the dialog closes.
    answer_ = RiredBasic::NoPressed;
    // This is the sixteenth tick since Yes, so it asks again; answered No, the modal run ends.
    Tick();
    EXPECT_EQ(boxes_.size(), 2u);
  });
  EXPECT_FALSE(dlg.IsOk);
  EXPECT_FALSE(dlg.TimerUpdate().Enabled());
  EXPECT_EQ(dlg.TimerUpdate().Mode(), TimerMode::Off);
}

TEST_F(UpdateDlgTest, EachButtonClosesTheDialogWithItsAnswer) {
  struct Case {
    const char* button;
    bool isOk;
    // The field records the mode expected after each click.
    TimerMode timerMode;  // the closing buttons keep the repeating mode, Abort turns it off
  } cases[] = {{"PBYes", true, TimerMode::Multiple},
               {"PBNo", false, TimerMode::Multiple},
               {"PBOk", false, TimerMode::Multiple},
               {"PBAbort", false, TimerMode::Off}};
  class UpdateDlg& dlg = UpdateDlg();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // IsOk is set to the opposite of the expected value first, so each case proves that its button
    // wrote IsOk.
    dlg.IsOk = !c.isOk;
    RunModal(dlg, [&] { Click(dlg.Find<PushButton>(c.button)); });
    EXPECT_EQ(dlg.IsOk, c.isOk);
    EXPECT_FALSE(dlg.TimerUpdate().Enabled());
    EXPECT_EQ(dlg.TimerUpdate().Mode(), c.timerMode);
  }
}

TEST_F(UpdateDlgTest, TheProgressBarFollowsThePageFromZeroUpAndIgnoresUnknownProgress) {
  class UpdateDlg& dlg = UpdateDlg();
  dlg.ProgBarURL().SetValue(40);
  // Negative percents leave the bar as it was (40 stays 40, and 100 stays 100 at the end). Zero
  // and above set it directly, so it can fall from 40 to 0.
  const struct { int percent, value; } steps[] = {{-1, 40}, {-7, 40}, {0, 0}, {55, 55}, {100, 100}, {-1, 100}};
  for (const auto& step : steps) {
    dlg.HTMLViewer1().Event_DocumentProgressChanged(kAddress, step.percent);
    EXPECT_EQ(dlg.ProgBarURL().Value(), step.value) << "progress " << step.percent;
  }
  EXPECT_EQ(dlg.ProgBarURL().Maximum(), 100);
}

TEST_F(UpdateDlgTest, ActivationPlacesTheAbortButtonMidWidthBelowTheProgressBar) {
  struct Case {
    int width, abortLeft, progressWidth;
  } cases[] = {{576, 248, 536}, {701, 310, 661}};
  class UpdateDlg& dlg = UpdateDlg();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    dlg.SetWidth(c.width);
    RunModal(dlg, [&] {
      EXPECT_EQ(dlg.Width(), c.width);
      EXPECT_EQ(dlg.PBAbort().Left(), c.abortLeft);
      EXPECT_EQ(dlg.PBAbort().Top(), 39);
      EXPECT_EQ(dlg.PBAbort().Height(), 20);
      EXPECT_TRUE(dlg.PBAbort().Visible());
      EXPECT_EQ(dlg.ProgBarURL().Left(), 20);
      EXPECT_EQ(dlg.ProgBarURL().Top(), 14);
      EXPECT_EQ(dlg.ProgBarURL().Width(), c.progressWidth);
      EXPECT_FALSE(dlg.ProgBarURL().Visible());
      EXPECT_FALSE(dlg.HTMLViewer1().Visible());
      // Aborting ends the modal run so the next width can start.
      dlg.DoAbort();
    });
  }
}

// The page at the address loads in the hidden view: its progress fills the bar;
// an address that cannot load is reported as it comes, and the wait goes on.
TEST_F(UpdateDlgTest, ActivationLoadsTheAddressAndReportsAFailureWithoutStopping) {
  PageFolder pages;
  class UpdateDlg& dlg = UpdateDlg();
  dlg.WebAdress = pages.Write("news.html", "<html><head><title>Orvalis 2.1</title></head><body>New!</body></html>");
  // NoError starts true, so its staying true shows that a page that loads fully reports nothing.
  dlg.NoError = true;
  RunModal(dlg, [&] {
    EXPECT_EQ(dlg.ProgBarURL().Value(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.ProgBarURL().Value() == 100; }, kWaitMs));
    dlg.DoAbort();
  });
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(dlg.NoError);

  dlg.WebAdress = "";
  RunModal(dlg, [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes_.empty(); }, kWaitMs));
    EXPECT_TRUE(dlg.TimerUpdate().Enabled());
    EXPECT_TRUE(dlg.Visible());
    // Sixteen ticks answered Yes bring the first question. After answer_ becomes No, the next
    // sixteen bring the second question and close the dialog: three boxes in all, counting the
    // no-address report.
    for (int tick = 1; tick <= 16; ++tick) Tick();
    answer_ = RiredBasic::NoPressed;
    for (int tick = 1; tick <= 16; ++tick) Tick();
  });
  ASSERT_EQ(boxes_.size(), 3u);
  EXPECT_EQ(boxes_[0].Text, "There is no address to load.");
  // The no-address report uses the default style, unlike the wait's Yes/No caution box.
  EXPECT_EQ(boxes_[0].Style, MsgBoxStyle());
  EXPECT_FALSE(dlg.NoError);
  EXPECT_EQ(boxes_[1].Text, "Research at:\n\nis unsuccessful. Do you want to continue ?");
}

TEST_F(UpdateDlgTest, VersionsOfThreeFieldsCompareFieldByField) {
  struct Case {
    const char *a, *b;
    bool less;
  } cases[] = {
      {"1.9.0", "1.10.0", true},   {"1.10.0", "1.9.0", false}, {"1.2.10", "1.2.9", true},  {"1.2.3", "1.2.3", false},
      {"1.2.3", "1.2.3.7", false}, {"1.2.3.7", "1.2.4", true}, {"1.2.5", "1.2.50", false}, {"1.99.9", "2.0.0", true},
      {"2.0.0", "10.0.0", true},   {"0.0.1", "0.0.0", false},  {"a.b.c", "0.0.1", true},
  };
  class UpdateDlg& dlg = UpdateDlg();
  for (const Case& c : cases) {
    SCOPED_TRACE(String("%1 < %2").arg(c.a, c.b).toStdString());
    SparkleModule::AfficheSiUpToDate = true;
    EXPECT_EQ(dlg.IsVersionLessThan(c.a, c.b), c.less);
    // A well-formed comparison leaves the up-to-date flag alone and shows no box.
    EXPECT_TRUE(SparkleModule::AfficheSiUpToDate);
  }
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(dlg.MsgAlreadyPublished);
}

// One warning per dialog, whichever of the two it is; every malformed call
// answers false and clears the up-to-date flag.
TEST_F(UpdateDlgTest, MalformedVersionsWarnOnceAndAnswerFalse) {
  class UpdateDlg& dlg = UpdateDlg();
  struct Case {
    const char *a, *b;
    const char* warning;  // null: none, already shown
  } cases[] = {
      {"1.2", "1.2.3", "Warging ! The version numbers 1.2 or \"1.2.3\" are not well formatted"},
      {"1.2.3.4", "5.6.7.8", nullptr},
      {"1.2.3", "Not Found", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(String("%1 < %2").arg(c.a, c.b).toStdString());
    SparkleModule::AfficheSiUpToDate = true;
    boxes_.clear();
    EXPECT_FALSE(dlg.IsVersionLessThan(c.a, c.b));
    EXPECT_FALSE(SparkleModule::AfficheSiUpToDate);
    ASSERT_EQ(boxes_.size(), c.warning ? 1u : 0u);
    if (c.warning) {
      EXPECT_EQ(boxes_[0].Text, c.warning);
    }
  }
  // Clearing MsgAlreadyPublished lets one box show again: "Not Found" as the second version gives
  // the description-file box, and the "1.2" call after it adds none.
  dlg.MsgAlreadyPublished = false;
  boxes_.clear();
  EXPECT_FALSE(dlg.IsVersionLessThan("1.2.3", "Not Found"));
  EXPECT_FALSE(dlg.IsVersionLessThan("1.2", "3.4"));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].Text, "The description file:\n was not found.");
}

TEST_F(UpdateDlgTest, TheDialogMadeHiddenAtStartTakesItsTextsInEachLanguage) {
  // The dialog already exists in the registry before the test uses it, and it stays hidden
  // throughout while its texts change.
  ASSERT_NE(WindowRegistry::Find(typeid(class UpdateDlg)), nullptr);
  class UpdateDlg& dlg = UpdateDlg();
  EXPECT_FALSE(dlg.Visible());
  struct Case {
    int langage;
    const char *title, *yes, *no, *abort;
  } cases[] = {
      {0, "Checking update", "Yes", "No", "Abort"},
      {1, "Vérification des mises à jour", "Oui", "Non", "Abandonner"},
      {2, "Update-Prüfung aus", "Ja", "Nein", "Aufgeben"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.langage);
    SetLanguage(c.langage);
    EXPECT_EQ(dlg.Title(), c.title);
    // The Ok caption is the same in every language.
    EXPECT_EQ(dlg.PBOk().Caption(), "Ok");
    EXPECT_EQ(dlg.PBYes().Caption(), c.yes);
    EXPECT_EQ(dlg.PBNo().Caption(), c.no);
    EXPECT_EQ(dlg.PBAbort().Caption(), c.abort);
  }
  // An unknown language changes nothing.
  for (const int unknown : {3, -1}) {
    // Language 2 was the last one set, so 3 and -1 leave its title and captions in place.
    SetLanguage(unknown);
    EXPECT_EQ(dlg.Title(), "Update-Prüfung aus");
    EXPECT_EQ(dlg.PBYes().Caption(), "Ja");
    EXPECT_EQ(dlg.PBAbort().Caption(), "Aufgeben");
  }
  EXPECT_FALSE(dlg.Visible());
}
}  // namespace
