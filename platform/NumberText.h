#pragma once
// Number texts, independent of the user's locale: "." is the decimal point.
#include <cstdint>
#include "platform/String.h"

// The program's one rule for real -> Integer: truncate toward zero, saturate at
// the type's bounds, NaN gives 0.
int32_t ToInteger(double value);
int64_t ToInt64(double value);

// Writes `value` with a pattern: "#" digit shown when significant, "0" digit always
// shown, "." decimal point, leading "-" sign shown for negatives only, "e" scientific
// notation ("-#.000000e"). Rounds half away from zero, always at least one digit
// before the point, never "-0".
// - Every digit of the integer part is written, however few "#" the pattern has;
//   "0" before the point pads with leading zeros.
// - After the point, the "0"s give the least and the "0"s and "#"s the most
//   decimals; the point is left out when no decimal is written.
// - A negative value shows "-" whether or not the pattern starts with one.
// - Rounding works on the shortest decimal text of the value, so 2.675 is taken
//   as written and gives 2.68 with two decimals.
// - Scientific notation has one digit before the point and the exponent as "e",
//   its sign and its digits: Format(12345.678, "-#.000000e") = "1.234568e+4",
//   Format(0.001, "#.00e") = "1.00e-3", zero gives "0.000000e+0".
// - Other pattern characters are ignored. NaN is "NAN", infinities "INF" / "-INF".
String Format(double value, const String& pattern);
// Shortest text of `value` that reads back to it; a whole number is written with
// all its digits, no exponent (1e20 is "100000000000000000000"). Plain notation
// down to 0.000001, below it "1.5e-7". NaN is "NAN", infinities "INF" / "-INF".
String Str(double value);
// The decimal number at the start of `text` ("." as point, optional sign and
// exponent, leading blanks skipped); 0 when there is none. An exponent without
// digits is not read ("1e" gives 1); a number beyond the range of a double gives
// an infinity, one too small 0.
double Val(const String& text);
// Like Val, but also accepts "," as the decimal point ("1,5" gives 1.5). No
// thousands separator is read.
double CDbl(const String& text);
