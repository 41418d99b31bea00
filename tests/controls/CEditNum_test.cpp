// The numeric field driven through its real text field: the scanner on typed and
// pasted text, the range messages, the once-per-change indicator update, values
// written by the program, stepping and sizing.
#include "controls/CEditNum.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <limits>
#include <vector>

#include "calculator/MW.h"
#include "controls/FieldHost.h"
#include "texts/RiredBasic.h"

namespace {
constexpr Color kBlack = Color(0x000000);
constexpr Color kRed = Color(0xFF0000);

class CEditNumTest : public FieldHostTest<CEditNum> {
protected:
  void SetUp() override {
    FieldHostTest::SetUp();
    Field().ValueChanged.Bind([this](double v) { changes.push_back(v); });
  }
  // An emptied field in the mode of `value`'s type, counters cleared.
  template <class V>
  void Start(V value) {
    Field().SetValue(value);
    Empty(EF());
    Reset();
  }
  void Reset() {
    boxes.Clear();
    changes.clear();
    checkDiffs = 0;
    startBeeps = beeps.Count();
  }
  int Beeps() const { return beeps.Count() - startBeeps; }
  static TextField& EF() { return Field().EF(); }
  static void Type(const char* keys) { FieldHostTest::Type(EF(), keys); }

  std::vector<double> changes;
  int startBeeps = 0;
};

struct TypedCase {
  const char* typed;
  const char* real;
  int realBeeps;
  double realValue;  // what the field reads from the text kept in real mode
  const char* integer;
  int integerBeeps;
};

TEST_F(CEditNumTest, TypingKeepsOnlyWhatCanContinueANumber) {
  const TypedCase cases[] = {
      {"-", "-", 0, 0, "-", 0},
      {"+7", "+7", 0, 7, "+7", 0},
      {"-12", "-12", 0, -12, "-12", 0},
      {".", ".", 0, 0, "", 1},
      {",", ",", 0, 0, "", 1},
      {"-.5", "-.5", 0, -0.5, "-5", 1},
      {"1,5", "1,5", 0, 1.5, "15", 1},
      {"-0,25", "-0,25", 0, -0.25, "-025", 1},
      {"12.25", "12.25", 0, 12.25, "1225", 1},
      {".e5", ".e5", 0, 0, "5", 2},
      {"1e5", "1e5", 0, 1e5, "15", 1},
      {"2,5e2", "2,5e2", 0, 250, "252", 2},
      {"1E-3", "1E-3", 0, 0.001, "13", 2},
      {"-e2", "-e2", 0, 0, "-2", 1},
      {"1e-", "1e-", 0, 1, "1", 2},
      {"e5", "5", 1, 5, "5", 1},
      {"1.2.", "1.2", 1, 1.2, "12", 2},
      {"1.2,", "1.2", 1, 1.2, "12", 2},
      {"1-", "1", 1, 1, "1", 1},
      {"1e5-", "1e5", 1, 1e5, "15", 2},
      {"1e5e", "1e5", 1, 1e5, "15", 2},
      {"1e5.5", "1e55", 1, 1e55, "155", 2},
      {"1 x2", "12", 2, 12, "12", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Start(0.0);
    Type(c.typed);
    EXPECT_EQ(EF().Text(), c.real) << "real";
    EXPECT_EQ(Beeps(), c.realBeeps) << "real";
    EXPECT_EQ(Field().GetValue(), c.realValue) << "real";
    Start(0);
    Type(c.typed);
    EXPECT_EQ(EF().Text(), c.integer) << "integer";
    EXPECT_EQ(Beeps(), c.integerBeeps) << "integer";
  }
}

TEST_F(CEditNumTest, PastedTextLosesOnlyItsFirstRejectedCharacter) {
  struct PasteCase {
    bool real;
    const char* pasted;
    const char* kept;
  } cases[] = {
      {false, "1a2b", "12b"},
      {true, "12a.5", "12.5"},
      {true, "x1,5e3", "1,5e3"},
      {true, "3.5kg", "3.5g"},
      {false,
       "-4\xF0\x9F\x98\x80"
       "2",
       "-42"},  // a character outside the basic plane goes whole
  };
  for (const auto& c : cases) {
    // 5 is written by the program, so it was never announced.
    if (c.real) Field().SetValue(5.0);
    else Field().SetValue(5);
    EF().SelectAll();
    Reset();
    Paste(EF(), String::fromUtf8(c.pasted));
    EXPECT_EQ(EF().Text(), c.kept) << c.pasted;
    EXPECT_EQ(Beeps(), 1) << c.pasted;
    EXPECT_EQ(Field().GetValue(), 5.0) << c.pasted;
    EXPECT_TRUE(changes.empty()) << c.pasted;
    EXPECT_EQ(checkDiffs, 1) << c.pasted;
  }
}

TEST_F(CEditNumTest, ARejectedCharacterLeavesTheCaretWhereItStood) {
  Start(0.0);
  Type("1.25");
  EF().SetSelStart(3);
  Type(".");
  EXPECT_EQ(EF().Text(), "1.25");
  EXPECT_EQ(EF().SelStart(), 3);
  Type("7");
  EXPECT_EQ(EF().Text(), "1.275");
}

struct MessageCase {
  int langage;
  const char* typed;
  const char* message;
};

TEST_F(CEditNumTest, RangeMessagesInTheThreeLanguages) {
  const MessageCase cases[] = {
      {0, "200000", "The value (2.000000e+5) is greater than the maximum allowed (1.000000e+5)"},
      {0, "-200000", "The value (-2.000000e+5) is less than the minimum allowed (-1.000000e+5)"},
      {1, "200000", "La valeur (2.000000e+5) est supérieure au maximum permis (1.000000e+5)"},
      {1, "-200000", "La valeur (-2.000000e+5) est inférieure au minimum permis (-1.000000e+5)"},
      {2, "200000", "Der Wert (2.000000e+5) ist größer als die maximal erlaubte (1.000000e+5)"},
      {2, "-200000", "Der Wert (-2.000000e+5) ist kleiner als die minimal zulässige (-1.000000e+5)"},
  };
  for (const auto& c : cases) {
    RiredBasic::Langage = c.langage;
    Field().SetLangage();
    Start(0.0);
    Field().SetMinValue(-100000.0);
    Field().SetMaxValue(100000.0);
    Type(c.typed);
    ASSERT_EQ(boxes.Count(), 1) << c.typed;
    EXPECT_EQ(boxes.Last().Text, String::fromUtf8(c.message));
    EXPECT_EQ(boxes.Last().Style, MsgBoxStyle());
    EXPECT_EQ(boxes.Last().Title, "");
    EXPECT_EQ(EF().Text(), c.typed);
    EXPECT_EQ(EF().TextColor(), kRed);
  }
}

TEST_F(CEditNumTest, ALanguageWithoutTextsKeepsTheTemplatesItHad) {
  RiredBasic::Langage = 1;
  Field().SetLangage();
  RiredBasic::Langage = 7;
  Field().SetLangage();
  Start(0);
  Field().SetMaxValue(9);
  Type("12");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, String::fromUtf8("La valeur (12) est supérieure au maximum permis (9)"));
}

TEST_F(CEditNumTest, HourFieldRefusesAnHourPastItsMaximum) {
  Start(0);
  Field().SetMinValue(0);
  Field().SetMaxValue(23);
  Type("2");
  EXPECT_EQ(Field().GetValue(), 2.0);
  Type("4");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, "The value (24) is greater than the maximum allowed (23)");
  EXPECT_EQ(EF().Text(), "24");
  EXPECT_EQ(EF().TextColor(), kRed);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Field().GetValue(), 2.0);
  EXPECT_EQ(changes, std::vector<double>{2.0});
  EXPECT_EQ(checkDiffs, 2);
  // A number far beyond 32 bits saturates; it never wraps into the range.
  EF().SelectAll();
  Paste(EF(), "4294967296");
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().Text, "The value (2147483647) is greater than the maximum allowed (23)");
  EXPECT_EQ(Field().GetValue(), 2.0);
}

TEST_F(CEditNumTest, YearFieldWarnsUntilTheFourthDigit) {
  Start(0);
  Field().SetMinValue(1904);
  Field().SetMaxValue(5000);
  Type("1999");
  ASSERT_EQ(boxes.Count(), 3);
  EXPECT_EQ(boxes.Calls()[0].Text, "The value (1) is less than the minimum allowed (1904)");
  EXPECT_EQ(boxes.Calls()[2].Text, "The value (199) is less than the minimum allowed (1904)");
  EXPECT_EQ(EF().TextColor(), kBlack);
  EXPECT_EQ(Field().GetValue(), 1999.0);
  EXPECT_EQ(changes, std::vector<double>{1999.0});
  EXPECT_EQ(checkDiffs, 4);
  EXPECT_EQ(Beeps(), 3);

  // A letter after a value below the minimum is not reached: the range test
  // of the whole text ends the scan first.
  Empty(EF());
  Reset();
  Type("1x");
  EXPECT_EQ(EF().Text(), "1x");
  EXPECT_EQ(boxes.Count(), 2);

  // An empty text is accepted as 0, without a message, though 0 is out of range.
  Empty(EF());
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(Field().GetValue(), 0.0);
  EXPECT_EQ(EF().TextColor(), kBlack);
}

TEST_F(CEditNumTest, AnIntegerMinimumSwitchesOnTheRealTestAgainstItsOwnLimit) {
  Start(0.0);
  Field().SetMinValue(-50);
  Type("-1");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, "The value (-1.000000e+0) is less than the minimum allowed (0.000000e+0)");
}

TEST_F(CEditNumTest, ValueChangedOnlyWhenTheAcceptedValueMoves) {
  Start(0.0);
  changes.clear();
  Type("5.0");
  EXPECT_EQ(changes, std::vector<double>{5.0});
  EXPECT_EQ(checkDiffs, 3);
  // SetValue announces nothing and leaves the last announced value, so typing
  // the value it wrote is announced.
  Field().SetValue(7.0);
  EXPECT_EQ(EF().Text(), "7.0");
  EXPECT_EQ(changes.size(), 1u);
  EF().SelectAll();
  Type("7");
  EXPECT_EQ(changes, (std::vector<double>{5.0, 7.0}));
}

TEST_F(CEditNumTest, SetValueWritesWithoutValidating) {
  Start(0);
  Field().SetMaxValue(23);
  Type("99");
  ASSERT_EQ(EF().TextColor(), kRed);
  Reset();
  Field().SetValue(48);
  Field().SetValue(-3.25);
  EXPECT_EQ(EF().Text(), "-3.25");
  EXPECT_EQ(Field().GetValue(), -3.25);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(Beeps(), 0);
  EXPECT_EQ(checkDiffs, 0);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(EF().TextColor(), kRed);  // until the next validated change
  Type("5");
  EXPECT_EQ(EF().TextColor(), kBlack);
}

TEST_F(CEditNumTest, ATextColourLastsUntilTheNextValidatedChange) {
  Start(0.0);
  Field().SetTextColor(Color(0x0000FF));
  EXPECT_EQ(EF().TextColor(), Color(0x0000FF));
  Type("1");
  EXPECT_EQ(EF().TextColor(), kBlack);
}

// The field sets its palette only when its colour changes: the colour shown
// still follows every change.
TEST_F(CEditNumTest, TheShownTextColourFollowsTheRange) {
  Start(0);
  Field().SetMaxValue(23);
  const auto shown = [] { return EF().Widget()->palette().color(QPalette::Text); };
  Type("12");
  EXPECT_EQ(shown(), QColor(Qt::black));
  Type("9");  // 129: out of range
  EXPECT_EQ(shown(), QColor(Qt::red));
  Type("\b");
  EXPECT_EQ(shown(), QColor(Qt::black));
}

TEST_F(CEditNumTest, StepsAreClampedToTheLimitsAndValidatedLikeTyping) {
  Start(0);
  Field().SetMinValue(1904);
  Field().SetMaxValue(5000);
  Field().SetStep(-1);
  Type("2");
  Reset();
  Field().Increase();
  EXPECT_EQ(EF().Text(), "1904");
  EXPECT_EQ(Field().GetValue(), 1904.0);
  EXPECT_EQ(changes, std::vector<double>{1904.0});
  EXPECT_EQ(checkDiffs, 1);
  EXPECT_EQ(boxes.Count(), 0);

  Field().SetValue(5000);
  Reset();
  Field().Increase();  // at the maximum: same text, still one validated change
  EXPECT_EQ(EF().Text(), "5000");
  EXPECT_EQ(Field().GetValue(), 5000.0);
  EXPECT_EQ(checkDiffs, 1);
  Field().Decrease();
  EXPECT_EQ(Field().GetValue(), 4999.0);
}

TEST_F(CEditNumTest, RealStepsWriteInTheFieldsFormat) {
  Start(0.0);
  Field().AFormat = "###.0";
  Field().SetStep(-0.5);
  Field().SetValue(50.0);
  Field().Increase();
  EXPECT_EQ(EF().Text(), "50.5");
  EXPECT_EQ(Field().GetValue(), 50.5);
  // A step finer than the format keeps its own value; the text shows it rounded.
  Field().SetStep(0.125);
  Field().SetValue(50.0);
  Field().Increase();
  EXPECT_EQ(EF().Text(), "50.1");
  EXPECT_EQ(Field().GetValue(), 50.125);
  Field().SetValue(50.5);
  // A step of 0 rewrites the text in its normal form.
  Field().SetStep(0.0);
  Type("0");
  Field().Decrease();
  EXPECT_EQ(EF().Text(), "50.5");
  EXPECT_EQ(Field().GetValue(), 50.5);
}

// Without limits a real text can read as infinite; a step from it, or an
// infinite step, would write no number: it is refused and the field keeps its
// text and its value.
TEST_F(CEditNumTest, AStepNeverWritesANonFiniteValue) {
  struct Case {
    const char* typed;
    double step;
    bool up;
    double value;
  };
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"1e999", 1.0, true, kInf},
      {"1e999", 1.0, false, kInf},
      {"-1e999", 1.0, true, -kInf},
      {"5", kInf, true, 5.0},
      {"5", kInf, false, 5.0},
      {"5", std::numeric_limits<double>::quiet_NaN(), true, 5.0},
      {"1.7976931348623157e308", 1e308, true, 1.7976931348623157e308},  // the sum overflows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed << (c.up ? " up by " : " down by ") << c.step);
    Start(0.0);
    Field().DPas = c.step;
    Type(c.typed);
    ASSERT_EQ(Field().GetValue(), c.value);
    Reset();
    c.up ? Field().Increase() : Field().Decrease();
    EXPECT_EQ(EF().Text(), c.typed);
    EXPECT_EQ(Field().GetValue(), c.value);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_TRUE(changes.empty());
  }
}

TEST_F(CEditNumTest, ResizeKeepsAMarginOfAtLeastFive) {
  for (int margin : {3, 0}) {
    Field().Resize(margin, 100);
    EXPECT_EQ(Field().Margin, 5);
    EXPECT_EQ(Field().Width(), 110);
    EXPECT_EQ(Field().Height(), EF().Height() + 10);
    EXPECT_EQ(EF().Left(), 5);
    EXPECT_EQ(EF().Top(), 5);
    EXPECT_EQ(EF().Width(), 100);
    EXPECT_GT(EF().Height(), 0);
  }
  Field().Resize(8, 60);
  EXPECT_EQ(Field().Width(), 76);
}

// A window that places the field without resizing it gets the field's own
// width: each activation resizes the field to the width it has.
TEST_F(CEditNumTest, AFieldNeverResizedKeepsItsOwnWidth) {
  EXPECT_EQ(EF().Width(), 80);
  EXPECT_EQ(Field().Width(), 80 + 2 * Field().Margin);
}

// The field is one and a half lines of its own font high, whatever its size.
TEST_F(CEditNumTest, TheFieldsHeightFollowsItsFont) {
  const struct {
    const char* name;
    int size;
  } cases[] = {{"the system size", 0}, {"9 points", 9}, {"30 points", 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Field().SetTextSize(c.size);
    Field().Resize(5, 100);
    const int line = QFontMetrics(EF().Widget()->font()).height();
    EXPECT_EQ(EF().Height(), line * 3 / 2);
    EXPECT_EQ(Field().Height(), EF().Height() + 10);
  }
}

TEST_F(CEditNumTest, AChangeReachingTheFieldWhileItsMessageIsUpIsIgnored) {
  Start(0);
  Field().SetMaxValue(9);
  boxes.OnShow = [this](const MsgBoxCall&) { Type("3"); };
  Type("12");
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(checkDiffs, 2);
}

// With real message boxes: the box closing over the window raises its fields'
// Activate again, so that they follow a language chosen meanwhile, but not the
// window's own.
TEST(CEditNumMessageBox, ClosingTheRangeMessageReactivatesTheFieldsNotTheWindow) {
  RiredBasic::Langage = 0;
  auto& host = ImplicitInstance<FieldHost<CEditNum>>();
  host.Show();
  CEditNum& field = host.Field();
  field.SetValue(0);
  field.SetMaxValue(9);
  const int activations = host.Activations;
  QStringList shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown.append(box->text());
      RiredBasic::Langage = 1;  // chosen while the box is up
      box->accept();
    }
  });
  closer.start(0);  // at every pass of the box's own loop
  BeepCounter beeps;
  field.EF().SelectAll();
  QTest::keyClicks(field.EF().Widget(), "12");
  ProcessPendingEvents();
  field.EF().SelectAll();
  QTest::keyClicks(field.EF().Widget(), "13");
  EXPECT_EQ(shown, (QStringList{"The value (12) is greater than the maximum allowed (9)",
                                "La valeur (13) est supérieure au maximum permis (9)"}));
  EXPECT_EQ(field.EF().Text(), "13");
  EXPECT_EQ(host.Activations, activations);
  RiredBasic::Langage = 0;
  WindowRegistry::DestroyAll();
}

// A window whose numeric field's record asks for slanted, underlined text of 1 point.
class StyledFieldHost : public Window {
public:
  using Window::Window;

protected:
  void Layout() override { ApplyRecord({.Width = 200, .Height = 100, .Title = "Host", .Visible = false}); }
  void CreateControls() override {
    AddControl({"Field", Make<CEditNum>, 20, 20, 100, 22, 0, {{"Italic", true}, {"Underline", true}, {"TextSize", 1}}});
  }
};

// Opening gives the field's text its plain style at the system size, whatever
// its record asked for.
TEST(CEditNumOpen, TheTextIsPlainAtTheSystemSize) {
  StyledFieldHost& host = ImplicitInstance<StyledFieldHost>();
  host.Show();
  const CEditNum& field = host.Find<CEditNum>("Field");
  EXPECT_FALSE(field.Italic());
  EXPECT_FALSE(field.Underline());
  const QFont shown = field.EF().Widget()->font();
  EXPECT_FALSE(shown.italic());
  EXPECT_FALSE(shown.underline());
  EXPECT_EQ(field.TextSize(), 0);
  EXPECT_EQ(shown.pointSizeF(), QApplication::font().pointSizeF());
  WindowRegistry::DestroyAll();
}
}  // namespace

// The main window's quantity field in the running program: a real number from
// -100000 to 100000.
TEST(CEditNumInMainWindow, QuantityFieldIsARealFieldWithItsLimits) {
  MsgBoxRecorder boxes;
  BeepCounter beeps;
  StartProgram();
  TextField& field = MW().CEditNum1().EF();
  field.SelectAll();
  QTest::keyClicks(field.Widget(), "1e5");
  EXPECT_EQ(MW().CEditNum1().GetValue(), 100000.0);
  EXPECT_EQ(boxes.Count(), 0);
  QTest::keyClicks(field.Widget(), "1");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().Text, "The value (1.000000e+51) is greater than the maximum allowed (1.000000e+5)");
  field.SelectAll();
  QTest::keyClicks(field.Widget(), "-100000.5");
  EXPECT_EQ(boxes.Last().Text, "The value (-1.000005e+5) is less than the minimum allowed (-1.000000e+5)");
  EXPECT_EQ(MW().CEditNum1().GetValue(), -100000.0);
  EXPECT_EQ(beeps.Count(), 2);
  StopProgram();
}
