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
String Format(double value, const String& pattern);
// Shortest text of `value`; a whole number is written with all its digits, no exponent.
String Str(double value);
// The decimal number at the start of `text` ("." as point, optional sign and
// exponent, leading blanks skipped); 0 when there is none.
double Val(const String& text);
// Like Val, but also accepts "," as the decimal point.
double CDbl(const String& text);
