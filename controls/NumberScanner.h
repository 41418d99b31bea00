#pragma once
// The numeric field's pure logic: the character scanner, the range test on the
// whole text, the range messages and the step arithmetic. No widget in here.
#include <cstdint>
#include "platform/String.h"

namespace NumberScanner {
// The field's modes (its Type).
constexpr int32_t kIntegerType = 0;
constexpr int32_t kRealType = 2;

// One character of a number, in real mode and in integer mode. An accepted
// character may move `state` (0 to 4); a rejected one leaves it unchanged.
bool RealExpect(QChar c, int32_t& state);
bool IntExpect(QChar c, int32_t& state);

// The field's limits. The two has-limit flags serve both modes; each mode tests
// its own limit value.
struct Limits {
  bool HasMinValue = false;
  bool HasMaxValue = false;
  double DMinValue = 0.0;
  double DMaxValue = 0.0;
  int32_t IMinValue = 0;
  int32_t IMaxValue = 0;
};

enum class RangeFault { None, BelowMin, AboveMax };

// What the validation of a whole text found: the first character that cannot
// continue the number, or a value outside the limits, whichever the scan met first.
struct Verdict {
  int Rejected = -1;       // index of the rejected character, -1 for none
  int RejectedLength = 0;  // its length in UTF-16 units (2 for a surrogate pair)
  RangeFault Fault = RangeFault::None;
  double Value = 0.0;  // the offending value and the limit it breaks,
  double Limit = 0.0;  // as the mode reads them
  bool Ok() const { return Rejected < 0 && Fault == RangeFault::None; }
};

// Scans `text` character by character in the mode `type`; once a character is
// accepted the whole text is range-tested (minimum before maximum), with the same
// answer after every later one. The first rejection or range fault ends the
// scan. An empty text is accepted.
Verdict ScanEntry(int32_t type, const String& text, const Limits& limits);

// The value of a text: CDbl in real mode, Val in integer mode.
double ReadValue(int32_t type, const String& text);

// The message: the template's part before its "," + the value + the part after
// it + the limit + ")". Real values in scientific notation, integers plain.
String RangeMessage(int32_t type, const String& pattern, double value, double limit);

// One step from the text's value, clamped to the maximum, then to the minimum.
// The integer sum saturates at the 32-bit bounds.
int32_t StepInteger(const String& text, int64_t step, const Limits& limits);
double StepReal(const String& text, double step, const Limits& limits);
}  // namespace NumberScanner
