#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A finite, non-negative number as significant decimal digits: the value is
// 0.digits x 10^point, that is `point` digits stand before the decimal point
// (padded with zeros when there are fewer). Zero has no digits. Leading digit is
// never '0'.
struct Decimal {
  std::string digits;
  int point = 0;
};

// The shortest digits that read back as `magnitude` (finite, >= 0).
Decimal ShortestDecimal(double magnitude) {
  Decimal d;
  if (magnitude == 0) return d;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string text(buffer, result.ptr);  // "d.ddde+XX" or "de-XX"
  const auto e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  d.point = std::stoi(text.substr(e + 1)) + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps the first `count` significant digits, rounding half away from zero on the
// decimal digits (so 0.125 rounds to 0.13, as written, whatever its binary form).
void RoundToCount(Decimal& d, long count) {
  if (count >= static_cast<long>(d.digits.size())) return;
  if (count < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
  d.digits.resize(static_cast<std::size_t>(count));
  if (!up) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
    return;
  }
  while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
  if (d.digits.empty()) {
    d.digits.assign(1, '1');
    d.point += 1;
  } else {
    d.digits.back() = static_cast<char>(d.digits.back() + 1);
  }
}

// The digit at position `index` counted from the first significant digit.
char DigitAt(const Decimal& d, long index) {
  if (index < 0 || index >= static_cast<long>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

// All the digits before the decimal point, at least `minimum` of them ("0" pads).
std::string IntegerDigits(const Decimal& d, int minimum) {
  std::string text;
  for (long i = 0; i < d.point; ++i) text.push_back(DigitAt(d, i));
  if (static_cast<int>(text.size()) < minimum) text.insert(0, static_cast<std::size_t>(minimum) - text.size(), '0');
  return text;
}

// `maximum` digits after the decimal point, then trailing zeros dropped down to
// `minimum`.
std::string FractionDigits(const Decimal& d, int firstIndex, int minimum, int maximum) {
  std::string text;
  for (int i = 0; i < maximum; ++i) text.push_back(DigitAt(d, static_cast<long>(firstIndex) + i));
  while (static_cast<int>(text.size()) > minimum && text.back() == '0') text.pop_back();
  return text;
}

void AppendFraction(std::string& text, const std::string& fraction) {
  if (fraction.empty()) return;
  text.push_back('.');
  text.append(fraction);
}

String WithSign(bool negative, const std::string& digits) {
  const String text = String::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
  return negative ? u'-' + text : text;
}

String NonFiniteText(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

struct Pattern {
  int minInt = 0;   // "0" before the point
  int minFrac = 0;  // "0" after the point
  int maxFrac = 0;  // "0" and "#" after the point
  bool scientific = false;
};

// Reads "-", "#", "0", "." and "e"; any other character is ignored.
Pattern ParsePattern(const String& pattern) {
  Pattern p;
  bool afterPoint = false;
  for (const QChar c : pattern) {
    if (c == u'.') {
      afterPoint = true;
    } else if (c == u'0') {
      if (afterPoint) {
        ++p.minFrac;
        ++p.maxFrac;
      } else {
        ++p.minInt;
      }
    } else if (c == u'#') {
      if (afterPoint) ++p.maxFrac;
    } else if (c == u'e' || c == u'E') {
      p.scientific = true;
    }
  }
  return p;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The decimal number at the start of `text`; see Val.
double ScanNumber(const String& text, bool commaIsPoint) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  std::string intPart, fracPart;
  while (i < n && IsDigit(text[i])) intPart.push_back(static_cast<char>(text[i++].unicode()));
  if (i < n && (text[i] == u'.' || (commaIsPoint && text[i] == u','))) {
    qsizetype j = i + 1;
    while (j < n && IsDigit(text[j])) fracPart.push_back(static_cast<char>(text[j++].unicode()));
    i = j;
  }
  if (intPart.empty() && fracPart.empty()) return 0;

  long long exponent = 0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    bool expNegative = false;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      expNegative = text[j] == u'-';
      ++j;
    }
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) {
        if (exponent < 1000000000) exponent = exponent * 10 + (text[j].unicode() - u'0');
        ++j;
      }
      if (expNegative) exponent = -exponent;
    }
  }

  std::string clean = intPart.empty() ? std::string(1, '0') : intPart;
  clean.push_back('.');
  clean.append(fracPart);
  clean.push_back('e');
  clean.append(std::to_string(exponent));
  double value = 0;
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: decide by the position of the first
    // significant digit.
    const auto firstInt = intPart.find_first_not_of('0');
    long long magnitude;
    if (firstInt != std::string::npos) {
      magnitude = static_cast<long long>(intPart.size() - firstInt) - 1 + exponent;
    } else {
      const auto firstFrac = fracPart.find_first_not_of('0');
      if (firstFrac == std::string::npos) return 0;
      magnitude = -static_cast<long long>(firstFrac) - 1 + exponent;
    }
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (result.ec != std::errc()) {
    return 0;
  }
  return negative ? -value : value;
}

}  // namespace

int32_t ToInteger(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int64_t ToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

String Format(double value, const String& pattern) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Pattern p = ParsePattern(pattern);
  Decimal d = ShortestDecimal(std::fabs(value));
  std::string text;
  if (p.scientific) {
    RoundToCount(d, 1L + p.maxFrac);
    const int exponent = d.digits.empty() ? 0 : d.point - 1;
    text.push_back(DigitAt(d, 0));
    const std::string fraction = FractionDigits(d, 1, p.minFrac, p.maxFrac);
    AppendFraction(text, fraction);
    text.append(exponent < 0 ? "e-" : "e+").append(std::to_string(exponent < 0 ? -exponent : exponent));
  } else {
    RoundToCount(d, static_cast<long>(d.point) + p.maxFrac);
    text = IntegerDigits(d, p.minInt < 1 ? 1 : p.minInt);
    const std::string fraction = FractionDigits(d, d.point, p.minFrac, p.maxFrac);
    AppendFraction(text, fraction);
  }
  // A value that rounds to zero is written without a sign.
  return WithSign(value < 0 && !d.digits.empty(), text);
}

String Str(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal d = ShortestDecimal(std::fabs(value));
  if (d.digits.empty()) return QStringLiteral("0");
  std::string text;
  if (d.point >= static_cast<int>(d.digits.size())) {
    // A whole number: every digit, no exponent.
    text = IntegerDigits(d, 1);
  } else if (d.point > -6) {
    // Plain notation down to 0.000001.
    text = IntegerDigits(d, 1);
    AppendFraction(text, FractionDigits(d, d.point, 0, static_cast<int>(d.digits.size()) - d.point));
  } else {
    const int exponent = d.point - 1;
    text.push_back(d.digits[0]);
    AppendFraction(text, d.digits.substr(1));
    text.append("e-").append(std::to_string(-exponent));
  }
  return WithSign(value < 0, text);
}

double Val(const String& text) { return ScanNumber(text, false); }

double CDbl(const String& text) { return ScanNumber(text, true); }
