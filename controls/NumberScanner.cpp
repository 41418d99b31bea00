#include "controls/NumberScanner.h"

#include <algorithm>
#include <limits>

#include "platform/NumberText.h"

namespace NumberScanner {
namespace {
// Character classes of the scanner. Letters compare ignoring case.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsSign(QChar c) { return c == u'-' || c == u'+'; }
bool IsSeparator(QChar c) { return c == u'.' || c == u','; }
bool IsExponent(QChar c) { return c == u'e' || c == u'E'; }

// States of the real-mode scanner.
constexpr int32_t kStart = 0;
constexpr int32_t kMantissa = 1;
constexpr int32_t kFraction = 2;
constexpr int32_t kExponentStart = 3;
constexpr int32_t kExponent = 4;

bool Accept(int32_t& state, int32_t next) {
  state = next;
  return true;
}

const char* const kScientific = "-#.000000e";

// The whole text against the limits of the mode: real values as CDbl reads them,
// integers as Val reads them, made 32-bit by the program's one Integer rule.
RangeFault TestRange(int32_t type, const String& text, const Limits& limits, double& value, double& limit) {
  const bool real = type == kRealType;
  value = real ? CDbl(text) : ToInteger(Val(text));
  const double min = real ? limits.DMinValue : limits.IMinValue;
  const double max = real ? limits.DMaxValue : limits.IMaxValue;
  if (limits.HasMinValue && value < min) {
    limit = min;
    return RangeFault::BelowMin;
  }
  if (limits.HasMaxValue && value > max) {
    limit = max;
    return RangeFault::AboveMax;
  }
  return RangeFault::None;
}

template <class T>
T Clamp(T v, T min, T max, const Limits& limits) {
  if (limits.HasMaxValue && v > max) v = max;
  if (limits.HasMinValue && v < min) v = min;
  return v;
}
}  // namespace

bool RealExpect(QChar c, int32_t& state) {
  switch (state) {
    case kStart:
      if (IsSign(c) || IsDigit(c)) return Accept(state, kMantissa);
      if (IsSeparator(c)) return Accept(state, kFraction);
      return false;
    case kMantissa:
      if (IsDigit(c)) return true;
      if (IsSeparator(c)) return Accept(state, kFraction);
      if (IsExponent(c)) return Accept(state, kExponentStart);
      return false;
    case kFraction:
      if (IsDigit(c)) return true;
      if (IsExponent(c)) return Accept(state, kExponentStart);
      return false;
    case kExponentStart:
      if (IsSign(c) || IsDigit(c)) return Accept(state, kExponent);
      return false;
    case kExponent: return IsDigit(c);
    default: return false;
  }
}

bool IntExpect(QChar c, int32_t& state) {
  if (state == kStart && (IsSign(c) || IsDigit(c))) return Accept(state, kMantissa);
  return state == kMantissa && IsDigit(c);
}

Verdict ScanEntry(int32_t type, const String& text, const Limits& limits) {
  Verdict verdict;
  int32_t state = kStart;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!(type == kRealType ? RealExpect(c, state) : IntExpect(c, state))) {
      verdict.Rejected = i;
      // A character outside the basic plane is one character in two units.
      const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
      verdict.RejectedLength = pair ? 2 : 1;
      return verdict;
    }
    // The range test reads the whole text, which the scan leaves unchanged: its
    // answer after the first accepted character holds after every later one.
    if (i > 0) continue;
    verdict.Fault = TestRange(type, text, limits, verdict.Value, verdict.Limit);
    if (verdict.Fault != RangeFault::None) return verdict;
  }
  return verdict;
}

double ReadValue(int32_t type, const String& text) { return type == kRealType ? CDbl(text) : Val(text); }

String RangeMessage(int32_t type, const String& pattern, double value, double limit) {
  const auto numberText = [type](double x) { return type == kRealType ? Format(x, kScientific) : Str(x); };
  const qsizetype comma = pattern.indexOf(u',');
  const String before = comma < 0 ? pattern : pattern.left(comma);
  const String after = comma < 0 ? String() : pattern.mid(comma + 1);
  return before + numberText(value) + after + numberText(limit) + ")";
}

int32_t StepInteger(const String& text, int64_t step, const Limits& limits) {
  const int64_t sum = int64_t{ToInteger(Val(text))} + step;
  const auto v = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  return Clamp(v, limits.IMinValue, limits.IMaxValue, limits);
}

double StepReal(const String& text, double step, const Limits& limits) {
  return Clamp(CDbl(text) + step, limits.DMinValue, limits.DMaxValue, limits);
}
}  // namespace NumberScanner
