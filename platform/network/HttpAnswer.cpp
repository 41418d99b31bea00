#include "platform/network/HttpAnswer.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/network/NetworkFetch.h"

namespace {
// A chunk's size line: the size in hexadecimal and any extensions, then CRLF.
constexpr qsizetype kMaxChunkLine = 1024;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;
constexpr qsizetype kStatusDigits = 3;
constexpr int kFirstInterim = 100;
constexpr int kFirstSuccess = 200;
// The first status past the successes.
constexpr int kPastSuccess = 300;

// Where the head ends (after its empty line) in `bytes`, searching from
// `from`; -1 when it has not ended yet. A bare LF ends a line as CRLF does.
qsizetype HeadEnd(const QByteArray& bytes, qsizetype from) {
  for (qsizetype at = bytes.indexOf('\n', from); at >= 0; at = bytes.indexOf('\n', at + 1)) {
    if (at >= 1 && bytes[at - 1] == '\n') return at + 1;
    if (at >= 2 && bytes[at - 1] == '\r' && bytes[at - 2] == '\n') return at + 1;
  }
  return -1;
}

// A whole number of digits only in `base`; nullopt for anything else or one
// too large to hold.
std::optional<long long> Count(const QByteArray& text, int base) {
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok, base);
  const bool digitsOnly = std::all_of(text.begin(), text.end(), [base](char c) {
    return (c >= '0' && c <= '9') || (base == kHexBase && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
  });
  if (!ok || !digitsOnly || value > qulonglong(std::numeric_limits<long long>::max())) return std::nullopt;
  return static_cast<long long>(value);
}
}  // namespace

bool HttpAnswer::IsSuccess(int status) { return status >= kFirstSuccess && status < kPastSuccess; }

bool HttpAnswer::IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QByteArray HttpAnswer::Header(const QByteArray& name) const {
  for (const auto& [key, value] : headers_)
    if (key == name) return value;
  return {};
}

HttpAnswer::Step HttpAnswer::Take(const QByteArray& bytes) {
  switch (state_) {
    case State::Head: return TakeHead(bytes);
    case State::HeadRead: pending_ += bytes; return Step::More;
    case State::Body: return TakeBody(bytes);
    case State::ChunkSize:
    case State::ChunkData:
    case State::ChunkEnd: return TakeChunked(bytes);
    case State::Done: return Step::Done;
    case State::Failed: return Step::Failed;
  }
  return Step::Failed;
}

// The head is looked for in what is new only, and never kept past its bound.
// An interim answer (100 Continue) is passed over for the real one after it,
// its bytes counted with the real one's.
HttpAnswer::Step HttpAnswer::TakeHead(const QByteArray& bytes) {
  qsizetype searchFrom = std::max<qsizetype>(0, pending_.size() - 2);
  pending_ += bytes;
  for (;;) {
    const qsizetype end = HeadEnd(pending_, searchFrom);
    const qsizetype headSize = end < 0 ? pending_.size() : end;
    if (headBytes_ + headSize > kNetworkMaxHeaderBytes)
      return Fail(kFetchFailed,
                  "the server's headers are larger than " + QByteArray::number(kNetworkMaxHeaderBytes) + " bytes");
    if (end < 0) return Step::More;
    headBytes_ += end;
    const QByteArray head = pending_.left(end);
    pending_.remove(0, end);
    headers_.clear();
    if (!ParseHead(head)) return Fail(kFetchFailed, "the server's answer is not HTTP");
    if (status_ >= kFirstSuccess || status_ < kFirstInterim) break;
    searchFrom = 0;
  }
  state_ = State::HeadRead;
  return Step::Head;
}

bool HttpAnswer::ParseHead(const QByteArray& head) {
  QList<QByteArray> lines = head.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  const QByteArray& statusLine = lines.value(0);
  if (!statusLine.startsWith("HTTP/1.")) return false;
  const qsizetype space = statusLine.indexOf(' ');
  const QByteArray code = statusLine.mid(space + 1, kStatusDigits);
  const std::optional<long long> status = Count(code, kDecimalBase);
  if (space < 0 || code.size() != kStatusDigits || !status) return false;
  status_ = int(*status);
  reasonPhrase_ = statusLine.mid(space + 1 + kStatusDigits).trimmed();
  for (qsizetype at = 1; at < lines.size(); ++at) {
    const qsizetype colon = lines[at].indexOf(':');
    if (colon > 0) headers_.append({lines[at].left(colon).trimmed().toLower(), lines[at].mid(colon + 1).trimmed()});
  }
  return true;
}

HttpAnswer::Step HttpAnswer::ReadBody() {
  if (Header("transfer-encoding").toLower().contains("chunked")) {
    mode_ = BodyMode::Chunked;
    state_ = State::ChunkSize;
  } else if (const QByteArray length = Header("content-length"); !length.isEmpty()) {
    const std::optional<long long> announced = Count(length, kDecimalBase);
    if (!announced) return Fail(kFetchFailed, "the server announced a length that is not a number");
    if (*announced > maxBytes_) return TooLarge();
    mode_ = BodyMode::Length;
    length_ = *announced;
    state_ = State::Body;
  } else {
    state_ = State::Body;
  }
  const QByteArray rest = std::exchange(pending_, {});
  return Take(rest);
}

HttpAnswer::Step HttpAnswer::TakeBody(const QByteArray& bytes) {
  const qsizetype wanted = mode_ == BodyMode::Length ? qsizetype(length_ - body_.size()) : bytes.size();
  if (!Append(bytes.constData(), std::min(wanted, bytes.size()))) return TooLarge();
  if (mode_ == BodyMode::Length && body_.size() == length_) {
    state_ = State::Done;
    return Step::Done;
  }
  return Step::Body;
}

// Each chunk is its size line, its data and CRLF; a chunk of size 0 ends the
// body, and the connection closes after it, so that no trailer is waited for.
HttpAnswer::Step HttpAnswer::TakeChunked(const QByteArray& bytes) {
  pending_ += bytes;
  qsizetype at = 0;
  while (at < pending_.size()) {
    if (state_ == State::ChunkSize) {
      const qsizetype end = pending_.indexOf('\n', at);
      if (end < 0) {
        if (pending_.size() - at > kMaxChunkLine) return Fail(kFetchFailed, "the server's chunked body is malformed");
        break;
      }
      QByteArray line = pending_.mid(at, end - at);
      if (const qsizetype extensions = line.indexOf(';'); extensions >= 0) line.truncate(extensions);
      line = line.trimmed();
      const std::optional<long long> size = Count(line, kHexBase);
      if (!size || end - at > kMaxChunkLine) return Fail(kFetchFailed, "the server's chunked body is malformed");
      at = end + 1;
      if (*size == 0) {
        state_ = State::Done;
        pending_.clear();
        return Step::Done;
      }
      if (*size > maxBytes_ - body_.size()) return TooLarge();
      chunkLeft_ = *size;
      state_ = State::ChunkData;
    } else if (state_ == State::ChunkData) {
      const qsizetype take = qsizetype(std::min<long long>(chunkLeft_, pending_.size() - at));
      if (!Append(pending_.constData() + at, take)) return TooLarge();
      at += take;
      chunkLeft_ -= take;
      if (chunkLeft_ == 0) state_ = State::ChunkEnd;
    } else {
      const qsizetype end = pending_.indexOf('\n', at);
      if (end < 0 && pending_.size() - at > 1) return Fail(kFetchFailed, "the server's chunked body is malformed");
      if (end < 0) break;
      if (pending_.mid(at, end - at).trimmed().size() != 0)
        return Fail(kFetchFailed, "the server's chunked body is malformed");
      at = end + 1;
      state_ = State::ChunkSize;
    }
  }
  pending_.remove(0, at);
  return Step::Body;
}

bool HttpAnswer::Append(const char* data, qsizetype size) {
  if (body_.size() + size > maxBytes_) return false;
  body_.append(data, size);
  return true;
}

HttpAnswer::Step HttpAnswer::Fail(int kind, const QByteArray& reason) {
  state_ = State::Failed;
  failureKind_ = kind;
  failure_ = reason;
  pending_.clear();
  body_.clear();
  return Step::Failed;
}

HttpAnswer::Step HttpAnswer::TooLarge() {
  return Fail(kFetchTooLarge, "the answer is larger than " + QByteArray::number(maxBytes_) + " bytes");
}
