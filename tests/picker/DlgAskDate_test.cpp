#include "picker/DlgAskDate.h"

#include "picker/PickerFixture.h"
#include "texts/RiredDate.h"

namespace {

class DlgAskDateTest : public PickerTest {
protected:
  void SetUp() override {
    PickerTest::SetUp();
    RiredDate::SetLangageDate();  // done by the picker before it opens the chooser
  }

  static void Ask(int choix, int64_t value, const std::function<void()>& inside) {
    DlgAskDate().Choix = choix;
    if (choix == DlgAskDate::AskYear) DlgAskDate().Year = value;
    else DlgAskDate().Month = static_cast<int>(value);
    RunModal(DlgAskDate(), inside);
  }
  static int64_t Answer(int choix) { return choix == DlgAskDate::AskYear ? DlgAskDate().Year : DlgAskDate().Month; }
  static CombiEditNumStd& Field() { return DlgAskDate().YearMonthChoice(); }
  static String FieldText() { return Field().EditNumC().EF().Text(); }
};

TEST_F(DlgAskDateTest, YearModeOkWithoutTypingReturnsTheYear) {
  Ask(DlgAskDate::AskYear, 2010, [] {
    EXPECT_EQ(DlgAskDate().Title(), "Year choice");
    EXPECT_EQ(FieldText(), "2010");
    EXPECT_EQ(DlgAskDate().PBOk().Caption(), "Ok");
    EXPECT_EQ(DlgAskDate().PBCancel().Caption(), "Cancel");
    EXPECT_EQ(DlgAskDate().PBOk().Top(), Field().Top() + Field().Height() + 10);
    EXPECT_EQ(DlgAskDate().Height(), DlgAskDate().PBOk().Top() + 20 + 20);
    Press(Field(), Qt::Key_Return);
  });
  EXPECT_TRUE(DlgAskDate().IsOk);
  EXPECT_EQ(DlgAskDate().Year, 2010);
}

// The value is selected in the focused field: what the user types replaces it.
TEST_F(DlgAskDateTest, OpensWithTheValueSelectedInTheFocusedField) {
  struct Case {
    const char* Name;
    int Choix, Value;
    const char* Shown;
    const char* Typed;
    int Answer;
  };
  const Case cases[] = {{"year", DlgAskDate::AskYear, 2010, "2010", "1987", 1987},
                        {"month", DlgAskDate::AskMonth, 11, "11", "3", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Ask(c.Choix, c.Value, [&c] {
      TextField& entry = Field().EditNumC().EF();
      QWidget* focused = DlgAskDate().FrameWidget()->focusWidget();
      EXPECT_EQ(focused, entry.Widget());
      EXPECT_EQ(entry.SelLength(), String(c.Shown).size());
      QTest::keyClicks(focused, c.Typed);
      EXPECT_EQ(FieldText(), c.Typed);
      QTest::keyClick(focused, Qt::Key_Return);
    });
    EXPECT_TRUE(DlgAskDate().IsOk);
    EXPECT_EQ(c.Choix == DlgAskDate::AskYear ? DlgAskDate().Year : DlgAskDate().Month, c.Answer);
  }
}

TEST_F(DlgAskDateTest, RangesOfTheTwoModes) {
  struct Case {
    int choix;
    int64_t input;
    const char* typed;
    int messages;
    int64_t answer;
  };
  // Each text is typed key by key over the selected entry; a refused key
  // leaves the last accepted value.
  const Case cases[] = {
      {DlgAskDate::AskMonth, 12, "13", 1, 1},  // "1" accepted, "13" above the months
      {DlgAskDate::AskMonth, 12, "0", 1, 12},  // below them
      {DlgAskDate::AskMonth, 3, "11", 0, 11},
      {DlgAskDate::AskYear, 2010, "5001", 4, 2010},          // "5", "50", "500" below, "5001" above
      {DlgAskDate::AskYear, 2010, "1904", 3, 1904},          // "1", "19" and "190" below 1904
      {DlgAskDate::AskYear, 2010, "2025", 3, 2025},          // "2", "20" and "202" below
      {DlgAskDate::AskYear, 1903, "", 0, 1903},              // out of range but untouched
      {DlgAskDate::AskYear, 3000000000, "", 0, 3000000000},  // beyond 32 bits, untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.choix << " " << c.input << " typed " << c.typed);
    boxes.Clear();
    // Each message shows over the chooser, which stays open.
    boxes.OnShow = [](const MsgBoxCall&) { EXPECT_TRUE(DlgAskDate().Visible()); };
    Ask(c.choix, c.input, [&] {
      if (*c.typed) Type(Field(), c.typed);
      Press(Field(), Qt::Key_Return);
    });
    EXPECT_EQ(boxes.Count(), c.messages);
    EXPECT_TRUE(DlgAskDate().IsOk);
    EXPECT_EQ(Answer(c.choix), c.answer);
  }
}

// An emptied field reads 0: OK refuses it with a beep and the chooser stays.
TEST_F(DlgAskDateTest, OkRefusesAnEmptiedField) {
  Ask(DlgAskDate::AskYear, 2010, [this] {
    Type(Field(), "");
    Press(Field(), Qt::Key_Return);
    EXPECT_EQ(beeps.Count(), 1);
    EXPECT_TRUE(DlgAskDate().Visible());
    EXPECT_FALSE(DlgAskDate().IsOk);
    Click(DlgAskDate().PBCancel());
  });
  EXPECT_FALSE(DlgAskDate().IsOk);
  EXPECT_EQ(DlgAskDate().Year, 2010);
  Ask(DlgAskDate::AskMonth, 5, [] {
    EXPECT_EQ(DlgAskDate().Title(), "Month choice");
    Type(Field(), "");
    Click(DlgAskDate().PBOk());
    EXPECT_TRUE(DlgAskDate().Visible());
    Type(Field(), "9");
    Click(DlgAskDate().PBOk());
  });
  EXPECT_EQ(DlgAskDate().Month, 9);
}

}  // namespace
