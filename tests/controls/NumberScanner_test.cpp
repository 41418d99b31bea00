// The numeric field's pure logic: what the widget tests cannot reach easily —
// 32-bit saturation, crossed limits and messages without a language.
#include "controls/NumberScanner.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
using namespace NumberScanner;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(NumberScanner, IntegerStepsSaturateAtThe32BitBounds) {
  const Limits none;
  EXPECT_EQ(StepInteger("2147483647", 1, none), kMax);
  EXPECT_EQ(StepInteger("-2147483648", -1, none), kMin);
  EXPECT_EQ(StepInteger("99999999999", -kMax, none), 0);  // the text saturates first
  EXPECT_EQ(StepInteger("", 1, none), 1);
  EXPECT_EQ(StepInteger("-", -2, none), -2);
}

TEST(NumberScanner, StepsClampToTheMaximumThenTheMinimum) {
  Limits limits{
      .HasMinValue = true, .HasMaxValue = true, .DMinValue = 1.5, .DMaxValue = 7.5, .IMinValue = 10, .IMaxValue = 20};
  EXPECT_EQ(StepInteger("20", 1, limits), 20);
  EXPECT_EQ(StepInteger("2", 1, limits), 10);
  EXPECT_EQ(StepReal("7,25", 0.5, limits), 7.5);
  EXPECT_EQ(StepReal("1e0", -0.5, limits), 1.5);
  // Crossed limits: the minimum, applied last, wins.
  limits.IMinValue = 30;
  EXPECT_EQ(StepInteger("25", 1, limits), 30);
  // Only the limits that are set apply.
  limits.HasMinValue = false;
  EXPECT_EQ(StepReal("-100", -1, limits), -101.0);
}

TEST(NumberScanner, MessagesWithoutTemplatesKeepTheNumbers) {
  EXPECT_EQ(RangeMessage(kRealType, "", 5, 1), "5.000000e+01.000000e+0)");
  EXPECT_EQ(RangeMessage(kIntegerType, "", -7, 0), "-70)");
  EXPECT_EQ(RangeMessage(kIntegerType, "A (,) B (", 24, 23), "A (24) B (23)");
}

TEST(NumberScanner, TheFirstFaultEndsTheScan) {
  Limits limits{.HasMinValue = true, .HasMaxValue = true, .IMinValue = 5, .IMaxValue = 50};
  // The range test of the whole text comes before the letter is reached.
  Verdict v = ScanEntry(kIntegerType, "1x", limits);
  EXPECT_EQ(v.Rejected, -1);
  EXPECT_EQ(v.Fault, RangeFault::BelowMin);
  // A rejected first character is found before any range test.
  v = ScanEntry(kIntegerType, "x1", limits);
  EXPECT_EQ(v.Rejected, 0);
  EXPECT_EQ(v.Fault, RangeFault::None);
  EXPECT_TRUE(ScanEntry(kIntegerType, "", limits).Ok());
  EXPECT_TRUE(ScanEntry(kIntegerType, "+7", limits).Ok());
  v = ScanEntry(kIntegerType, "51", limits);
  EXPECT_EQ(v.Fault, RangeFault::AboveMax);
  EXPECT_EQ(v.Value, 51.0);
  EXPECT_EQ(v.Limit, 50.0);
}

// A field's longest text, pasted whole, is accepted, and a fault at its very
// end is still found.
TEST(NumberScanner, ALongTextIsScannedAtOnce) {
  const Limits limits{.HasMinValue = true, .HasMaxValue = true, .DMinValue = -100000.0, .DMaxValue = 100000.0};
  EXPECT_TRUE(ScanEntry(kRealType, String(32767, u'0'), limits).Ok());
  const Verdict v = ScanEntry(kRealType, String(32766, u'0') + "x", limits);
  EXPECT_EQ(v.Rejected, 32766);
}

// The real scanner's states: a sign or digits, a fraction, then an exponent
// whose sign may only come first. The texts are those a user types on the way
// to a number, so an exponent still empty is accepted.
TEST(NumberScanner, TheExponentTakesOneSignThenOnlyDigits) {
  const struct {
    const char* text;
    int rejected;
  } cases[] = {
      {"1e5", -1}, {"1E-5", -1}, {",5e+10", -1}, {"1e", -1},   {"1e+", -1},   {"1e+-5", 3},
      {"1e5+", 3}, {"1e5e", 3},  {"1ee", 2},     {"1e5.0", 3}, {"1.5e5,", 5}, {"e5", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScanEntry(kRealType, c.text, Limits()).Rejected, c.rejected);
  }
}
}  // namespace
