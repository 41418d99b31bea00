/*
 * Tests of the program's conversions between numbers and text, and of its field splitting. Format
 * writes a value by a picture pattern, Str writes the shortest text that reads back, Val and CDbl
 * read the leading number of a text, ToInteger and ToInt64 truncate with saturation, and
 * CountFields and NthField split text on a separator. Each test runs a table of cases through one
 * loop and streams the input into the failure message, so a failing row names itself. One test
 * switches both Qt's and the C library's locale to German and expects every result to stay the
 * same.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <limits>

#include "platform/NumberText.h"
#include "platform/String.h"

namespace {

// One row of the Format table: the value, its pattern as Latin-1 text and the exact text expected.
struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// Rounding goes half away from zero (2.5 gives "3", -2.5 gives "-3"). A negative value that rounds
// to zero loses its sign: -0.4 gives "0", and -0.04 with "-00.0" gives "00.0". The "#" count does
// not cap the integer digits: 99999.9996 with "-###.0##" gives "100000.0". The exponent is written
// unpadded and always signed, as in "1.234568e+4".
TEST(NumberText, FormatPatternsOfTheProgram) {
  const FormatCase cases[] = {
      // Whole seconds of a difference: every digit, no decimals, no grouping.
      {1234567, "-##########", "1234567"},
      {-5, "-##########", "-5"},
      {0, "-##########", "0"},
      {98765432109876.0, "-##########", "98765432109876"},
      {0.4, "-##########", "0"},
      {2.5, "-##########", "3"},
      {-2.5, "-##########", "-3"},
      {-0.4, "-##########", "0"},
      // Days with four decimals.
      {0.5, "-##########.0000", "0.5000"},
      {14.28896990740741, "-##########.0000", "14.2890"},
      {-0.00001, "-##########.0000", "0.0000"},
      {-0.00005, "-##########.0000", "-0.0001"},
      {0.99996, "-##########.0000", "1.0000"},
      // One to three decimals.
      {2.5, "-###.0##", "2.5"},
      {2, "-###.0##", "2.0"},
      {1.23456, "-###.0##", "1.235"},
      {-1.23456, "-###.0##", "-1.235"},
      {0.0004, "-###.0##", "0.0"},
      {99999.9996, "-###.0##", "100000.0"},
      {2.675, "###.00", "2.68"},
      {0.125, "###.00", "0.13"},
      {1.005, "###.0", "1.0"},
      // No "-" in the pattern: a negative value still shows its sign.
      {-3.25, "###.0", "-3.3"},
      {135, "###.00000", "135.00000"},
      {135.123456, "###.00000", "135.12346"},
      {1e20, "###.0", "100000000000000000000.0"},
      // Each "0" before the point is a digit always written.
      {7, "000.0", "007.0"},
      {-7.25, "-00.00", "-07.25"},
      {1234, "00", "1234"},
      {-0.04, "-00.0", "00.0"},
      {0.5, "#0.0", "0.5"},
      // Scientific notation.
      {12345.678, "-#.000000e", "1.234568e+4"},
      {-12345.678, "-#.000000e", "-1.234568e+4"},
      {0.001234, "-#.000000e", "1.234000e-3"},
      {1, "-#.000000e", "1.000000e+0"},
      {0, "-#.000000e", "0.000000e+0"},
      {9.9999999, "-#.000000e", "1.000000e+1"},
      {-100000, "-#.000000e", "-1.000000e+5"},
      {1e-300, "-#.000000e", "1.000000e-300"},
      {-0.0, "-#.000000e", "0.000000e+0"},
  };
  for (const auto& c : cases) {
    // Patterns and expected texts are plain ASCII, so fromLatin1 converts them unchanged.
    EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected))
        << c.value << " with " << c.pattern;
  }
}

// Non-finite values ignore the pattern and give upper-case NAN, INF or -INF, keeping the sign of
// infinity.
TEST(NumberText, FormatNonFiniteValues) {
  EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "-###.0##"), "NAN");
  EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "-###.0##"), "INF");
  EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "-#.000000e"), "-INF");
}

// Plain digits are kept up to 1e20, and 0.000001 stays plain, yet 1.5e-7 switches to an exponent.
// Negative zero writes as "0". The literal 9007199254740993.0 is 2^53 + 1, which a double cannot
// hold, so the value stored is 2^53 and its text ends in 2.
TEST(NumberText, StrWritesShortestPlainText) {
  const std::pair<double, const char*> cases[] = {
      {4294967296.0, "4294967296"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {-1, "-1"},
      {0, "0"},
      {-0.0, "0"},
      {3, "3"},
      {1e20, "100000000000000000000"},
      {9007199254740993.0, "9007199254740992"},
      {-2147483648.0, "-2147483648"},
      {0.000001, "0.000001"},
      {0.00012, "0.00012"},
      {1.5e-7, "1.5e-7"},
      {123456.789, "123456.789"},
      {1.0 / 3.0, "0.3333333333333333"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Str(value), QString::fromLatin1(expected)) << value;
  EXPECT_EQ(Str(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(Str(-std::numeric_limits<double>::infinity()), "-INF");
}

// Val of Str must give back the very same double, down to the smallest subnormal 5e-324, so Str
// may drop no significant digit.
TEST(NumberText, StrReadsBackWithVal) {
  const double values[] = {0.1, 2.0 / 3.0, -1234.5678, 1e-12, 6.02214076e23, 31558149.7635456, 5e-324};
  for (double v : values) EXPECT_EQ(Val(Str(v)), v) << Str(v).toStdString();
}

// The expected value when a text's exponent overflows a double.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Val skips leading blanks, reads the longest valid number and ignores the rest. A trailing "e" or
// "e-" without digits is dropped ("1e" gives 1), and a sign cut off by a space reads nothing ("-
// 3" gives 0). A comma ends the number ("1,5" gives 1). Underflow gives 0 and overflow gives plus
// or minus infinity.
TEST(NumberText, ValReadsTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-3.5e2x", -350},
      {"1,5", 1},
      {"  42", 42},
      {"\t-7", -7},
      {"+7", 7},
      {".5", 0.5},
      {"5.", 5},
      {"-.25", -0.25},
      {"1e", 1},
      {"1e-", 1},
      {"2E3", 2000},
      {"1.5e+2", 150},
      {"- 3", 0},
      {"1.2.3", 1.2},
      {"3 4", 3},
      {".", 0},
      {"-", 0},
      {"e5", 0},
      {"007", 7},
      {"0.000", 0},
      {"1e-400", 0},
      {"135.00000", 135},
      {"1e400", kInfinity},
      {"0.1e400", kInfinity},
      {"0.5e-400", 0},
      {"-99999999999999999999e99999999999999", -kInfinity},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Val(QString::fromLatin1(text)), expected) << text;
}

// CDbl reads a comma as the decimal point, and a second separator ends the number: "1,2,3" gives
// 1.2.
TEST(NumberText, CDblAlsoTakesACommaAsPoint) {
  const std::pair<const char*, double> cases[] = {
      {"1,5", 1.5}, {"1.5", 1.5}, {"-0,25e1", -2.5},      {",5", 0.5},     {"135.00000", 135}, {"1,2,3", 1.2},
      {"x", 0},     {"-", 0},     {"0,1e400", kInfinity}, {"0,5e-400", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(CDbl(QString::fromLatin1(text)), expected) << text;
}

// A comma-decimal locale must change nothing: the C library's and Qt's.
TEST(NumberText, TextsIgnoreTheUserLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // setlocale returns null when the German locale is not installed; the C locale then stays
  // unchanged and the checks still run.
  const char* cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(Format(2.5, "-###.0##"), "2.5");
  EXPECT_EQ(Str(1.5), "1.5");
  EXPECT_EQ(Val("1.5"), 1.5);
  EXPECT_EQ(CDbl("1.5"), 1.5);
  // Resets LC_NUMERIC only if it was changed, and resets it to "C" rather than to any earlier
  // setting.
  if (cLocale) std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(previous);
}

// Conversion truncates toward zero, maps NaN to 0 and clamps out-of-range values to the type's
// limits. For example, 2147483647.9 gives INT32_MAX, and 2147483646.5 truncates to 2147483646.
TEST(NumberText, RealToIntegerTruncatesAndSaturates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int32_t> cases32[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.5, 0},
      {-0.5, 0},
      {nan, 0},
      {inf, INT32_MAX},
      {-inf, INT32_MIN},
      {3e9, INT32_MAX},
      {-3e9, INT32_MIN},
      {2147483647.9, INT32_MAX},
      {-2147483648.9, INT32_MIN},
      {2147483646.5, 2147483646},
  };
  for (const auto& [value, expected] : cases32) EXPECT_EQ(ToInteger(value), expected) << value;

  // -9223372036854775808.0 is exactly -2^63, so it converts to INT64_MIN without clamping, while
  // 9.3e18 lies above INT64_MAX (about 9.22e18) and clamps.
  const std::pair<double, int64_t> cases64[] = {
      {1e18 + 0.0, 1000000000000000000LL},
      {-86399.99, -86399},
      {nan, 0},
      {inf, INT64_MAX},
      {-inf, INT64_MIN},
      {9.3e18, INT64_MAX},
      {-9.3e18, INT64_MIN},
      {-9223372036854775808.0, INT64_MIN},
  };
  for (const auto& [value, expected] : cases64) EXPECT_EQ(ToInt64(value), expected) << value;
}

// The count is the number of separator matches plus one; an empty source gives 0 and an empty
// separator gives 1. Matching ignores case, since "aXbxc" split on "x" gives 3. Matches do not
// overlap, so "aaa" split on "aa" gives "" and "a", which is 2.
TEST(String, CountFieldsCountsEmptyFields) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.2.3", ".", 3}, {"a,,b", ",", 3}, {"a,", ",", 2},    {",", ",", 2},     {"", ",", 0},
      {"abc", ",", 1},   {"abc", "", 1},   {"aXbxc", "x", 3}, {"a--b", "--", 2}, {"aaa", "aa", 2},
  };
  for (const auto& [source, separator, expected] : cases) {
    EXPECT_EQ(CountFields(source, separator), expected) << source << " / " << separator;
  }
}

// Fields are numbered from 1; index 0, or an index past the last field, gives an empty text.
TEST(String, NthFieldAgreesWithCountFields) {
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"1.2.3", ".", 1, "1"}, {"1.2.3", ".", 3, "3"}, {"1.2.3", ".", 4, ""}, {"1.2.3", ".", 0, ""},
      {"a,,b", ",", 2, ""},   {"a,,b", ",", 3, "b"},  {"a,", ",", 2, ""},    {"", ",", 1, ""},
      {"aXbxc", "x", 2, "b"}, {"a--b", "--", 2, "b"}, {"aaa", "aa", 2, "a"}, {"abc", "", 1, "abc"},
  };
  for (const auto& [source, separator, n, expected] : cases) {
    EXPECT_EQ(NthField(source, separator, n), QString::fromLatin1(expected))
        << source << " / " << separator << " " << n;
  }
  // The program's line ending is a single line feed.
  EXPECT_EQ(EndOfLine, "\n");
}

}  // namespace
