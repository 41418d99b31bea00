#include "platform/network/AnswerHead.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/network/NetworkFetch.h"

namespace {
constexpr int kDecimalBase = 10;
constexpr int kFirstInterim = 100;
constexpr int kSwitchingProtocols = 101;
constexpr int kFirstSuccess = 200;
constexpr int kNoContent = 204;
constexpr int kNotModified = 304;
// The first status past the successes.
constexpr int kPastSuccess = 300;
// "HTTP/1.1 200 OK": the version, a space, three digits, then a space before
// the reason phrase, or nothing.
constexpr char kVersionStart[] = "HTTP/1.";
constexpr qsizetype kVersionStartLength = sizeof kVersionStart - 1;
constexpr qsizetype kVersionLength = kVersionStartLength + 1;
constexpr qsizetype kStatusDigits = 3;
constexpr qsizetype kStatusEnd = kVersionLength + 1 + kStatusDigits;
// The characters of a field name besides letters and digits.
constexpr char kTokenMarks[] = "!#$%&'*+-.^_`|~";

const QByteArray kNotHttp = "the server's answer is not HTTP";
const QByteArray kNotANumber = "the server announced a length that is not a number";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsTokenCharacter(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c != '\0' && std::strchr(kTokenMarks, c) != nullptr);
}

// The line without its line end, CR LF or a bare LF.
QByteArray WithoutLineEnd(const char* line, qsizetype size) {
  if (size > 0 && line[size - 1] == '\n') --size;
  if (size > 0 && line[size - 1] == '\r') --size;
  return QByteArray(line, size);
}

// A length of decimal digits only, which a long long holds; nullopt else.
std::optional<long long> LengthOf(const QByteArray& text) {
  if (text.isEmpty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  long long value = 0;
  for (const char digit : text) {
    if (value > (std::numeric_limits<long long>::max() - (digit - '0')) / kDecimalBase) return std::nullopt;
    value = value * kDecimalBase + (digit - '0');
  }
  return value;
}
}  // namespace

QByteArray AnswerHead::TooLargeReason() {
  return "the server's headers are larger than " + QByteArray::number(kNetworkMaxHeaderBytes) + " bytes";
}

bool AnswerHead::IsSuccess(int status) { return status >= kFirstSuccess && status < kPastSuccess; }

bool AnswerHead::IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray AnswerHead::Header(const QByteArray& name) const {
  for (const auto& [key, value] : headers_)
    if (key == name) return value;
  return {};
}

bool AnswerHead::IsPresent(const QByteArray& name) const {
  return std::any_of(headers_.begin(), headers_.end(), [&name](const auto& header) { return header.first == name; });
}

// Every line of that header read as one comma-separated list, its items in
// lower case, the empty ones left out.
QList<QByteArray> AnswerHead::ListOf(const QByteArray& name) const {
  QList<QByteArray> items;
  for (const auto& [key, value] : headers_) {
    if (key != name) continue;
    for (const QByteArray& item : value.split(','))
      if (const QByteArray trimmed = item.trimmed().toLower(); !trimmed.isEmpty()) items.append(trimmed);
  }
  return items;
}

bool AnswerHead::Take(const char* line, qsizetype size) {
  if (refused_) return false;
  if (complete_) return true;
  bytes_ += size;
  if (bytes_ > kNetworkMaxHeaderBytes) return Refuse(TooLargeReason());
  const QByteArray text = WithoutLineEnd(line, size);
  if (!statusLineRead_) return TakeStatusLine(text);
  if (text.isEmpty()) return HeadEnded();
  return TakeHeaderLine(text);
}

bool AnswerHead::TakeStatusLine(const QByteArray& line) {
  if (line.size() < kStatusEnd || !line.startsWith(kVersionStart) || !IsDigit(line[kVersionStartLength]) ||
      line[kVersionLength] != ' ')
    return Refuse(kNotHttp);
  int status = 0;
  for (qsizetype at = kVersionLength + 1; at < kStatusEnd; ++at) {
    if (!IsDigit(line[at])) return Refuse(kNotHttp);
    status = status * kDecimalBase + (line[at] - '0');
  }
  if (status < kFirstInterim || (line.size() > kStatusEnd && line[kStatusEnd] != ' ')) return Refuse(kNotHttp);
  status_ = status;
  http10_ = line[kVersionStartLength] == '0';
  reasonPhrase_ = line.mid(kStatusEnd).trimmed();
  headers_.clear();
  statusLineRead_ = true;
  return true;
}

// One header a line, never folded onto the one before; its name a token, its
// value free of the NUL and lone CR that readers take in different ways.
bool AnswerHead::TakeHeaderLine(const QByteArray& line) {
  if (line.startsWith(' ') || line.startsWith('\t'))
    return Refuse("the server's headers hold a line folded onto the one before");
  const qsizetype colon = line.indexOf(':');
  const QByteArray name = line.left(colon);
  if (colon <= 0 || !std::all_of(name.begin(), name.end(), IsTokenCharacter))
    return Refuse("the server's headers hold a line that is not a header");
  const QByteArray value = line.mid(colon + 1).trimmed();
  if (value.contains('\0') || value.contains('\r'))
    return Refuse("the server's header \"" + name + "\" holds a control character");
  headers_.append({name.toLower(), value});
  return true;
}

// An interim answer (100 Continue) is passed over for the real one after it;
// a 101 is no interim answer, as nothing asked to switch.
bool AnswerHead::HeadEnded() {
  statusLineRead_ = false;
  if (status_ < kFirstSuccess && status_ != kSwitchingProtocols) return true;
  complete_ = true;
  return true;
}

bool AnswerHead::AcceptBody() { return !refused_ && AcceptFraming() && AcceptCoding(); }

// Chunks when the transfer codings are "chunked" alone, and only in HTTP/1.1:
// no other is asked for, so none other may come. Else the length announced,
// every value of it the same. A 204 or 304 has no body, whatever it says.
bool AnswerHead::AcceptFraming() {
  if (IsPresent("transfer-encoding")) {
    if (http10_) return Refuse("the server's HTTP/1.0 answer announces a transfer coding");
    const QList<QByteArray> codings = ListOf("transfer-encoding");
    for (const QByteArray& coding : codings)
      if (coding != "chunked") return Refuse("the server's transfer coding \"" + coding + "\" is not supported");
    if (codings.size() != 1) return Refuse("the server's chunked body is malformed");
    return true;
  }
  if (status_ == kNoContent || status_ == kNotModified) {
    length_ = 0;
    return true;
  }
  if (!IsPresent("content-length")) return true;
  const QList<QByteArray> lengths = ListOf("content-length");
  if (lengths.isEmpty()) return Refuse(kNotANumber);
  for (const QByteArray& length : lengths) {
    const std::optional<long long> announced = LengthOf(length);
    if (!announced) return Refuse(kNotANumber);
    if (length_ >= 0 && *announced != length_) return Refuse("the server announced two different lengths");
    length_ = *announced;
  }
  return true;
}

// Only the codings the request asks for, one at most.
bool AnswerHead::AcceptCoding() {
  QList<QByteArray> codings = ListOf("content-encoding");
  codings.removeAll("identity");
  if (codings.isEmpty()) return true;
  coding_ = codings.join(", ");
  if (codings.size() == 1 && (coding_ == "gzip" || coding_ == "x-gzip" || coding_ == "deflate")) return true;
  return Refuse("the server's answer is encoded as \"" + coding_ + "\", which cannot be read");
}

bool AnswerHead::Refuse(const QByteArray& reason) {
  refused_ = true;
  failure_ = reason;
  return false;
}
