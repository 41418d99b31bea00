#include "platform/FileName.h"

#include <utility>

namespace FileName {
namespace {
constexpr char16_t kStandInBase = 0xDC00;
constexpr char16_t kFirstStandIn = 0xDC80;
constexpr char16_t kLastStandIn = 0xDCFF;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

struct Lead {
  int Length;         // bytes of the sequence, 0 when b cannot start one
  char32_t Bits;      // the code point's bits that b carries
  char32_t Smallest;  // the smallest code point of that length (shorter ones are overlong)
};

Lead LeadOf(unsigned char b) {
  if ((b & 0xE0) == 0xC0) return {2, char32_t(b & 0x1F), 0x80};
  if ((b & 0xF0) == 0xE0) return {3, char32_t(b & 0x0F), 0x800};
  if ((b & 0xF8) == 0xF0) return {4, char32_t(b & 0x07), 0x10000};
  return {0, 0, 0};
}

// The code point of the UTF-8 sequence at `at`, and its length; length 0 when
// the bytes there are not a valid sequence.
std::pair<char32_t, int> SequenceAt(const QByteArray& bytes, qsizetype at) {
  const Lead lead = LeadOf(static_cast<unsigned char>(bytes[at]));
  if (lead.Length == 0 || at + lead.Length > bytes.size()) return {0, 0};
  char32_t code = lead.Bits;
  for (int k = 1; k < lead.Length; ++k) {
    const auto b = static_cast<unsigned char>(bytes[at + k]);
    if (!IsContinuation(b)) return {0, 0};
    code = code << 6 | (b & 0x3F);
  }
  if (code < lead.Smallest || code > kLastCodePoint || IsSurrogate(code)) return {0, 0};
  return {code, lead.Length};
}

// Every code point as it is, U+FEFF included: Qt's conversions from UCS-4
// drop a leading byte-order mark.
void AppendCodePoint(String& name, char32_t c) {
  if (QChar::requiresSurrogates(c)) {
    name.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
  } else {
    name.append(QChar(char16_t(c)));
  }
}

void AppendUtf8(QByteArray& out, char32_t c) {
  if (c < 0x80) {
    out.append(char(c));
  } else if (c < 0x800) {
    out.append(char(0xC0 | c >> 6)).append(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.append(char(0xE0 | c >> 12)).append(char(0x80 | (c >> 6 & 0x3F))).append(char(0x80 | (c & 0x3F)));
  } else {
    out.append(char(0xF0 | c >> 18))
        .append(char(0x80 | (c >> 12 & 0x3F)))
        .append(char(0x80 | (c >> 6 & 0x3F)))
        .append(char(0x80 | (c & 0x3F)));
  }
}
}  // namespace

String Decode(const QByteArray& bytes) {
  if (bytes.isEmpty()) return String();
  String name;
  name.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b < 0x80) {
      name.append(QChar(b));
      ++at;
      continue;
    }
    const auto [code, length] = SequenceAt(bytes, at);
    if (length == 0) {
      name.append(QChar(char16_t(kStandInBase + b)));
      ++at;
      continue;
    }
    AppendCodePoint(name, code);
    at += length;
  }
  return name;
}

QByteArray Encode(const String& name) {
  QByteArray bytes;
  bytes.reserve(name.size());
  for (qsizetype at = 0; at < name.size(); ++at) {
    const char16_t unit = name[at].unicode();
    if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && QChar::isLowSurrogate(name[at + 1].unicode())) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[at + 1].unicode()));
      ++at;
    } else if (unit >= kFirstStandIn && unit <= kLastStandIn) {
      bytes.append(char(unit - kStandInBase));
    } else {
      AppendUtf8(bytes, IsSurrogate(unit) ? kReplacement : char32_t(unit));
    }
  }
  return bytes;
}
}  // namespace FileName
