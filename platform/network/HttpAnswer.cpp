#include "platform/network/HttpAnswer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/network/NetworkFetch.h"

namespace {
// A chunk's size line: the size in hexadecimal and any extensions, then CRLF.
constexpr qsizetype kMaxChunkLine = 1024;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;
constexpr int kFirstInterim = 100;
constexpr int kSwitchingProtocols = 101;
constexpr int kFirstSuccess = 200;
// The first status past the successes.
constexpr int kPastSuccess = 300;
// "HTTP/1.1 200 OK": the version, a space, three digits, then a space before
// the reason phrase, or nothing.
constexpr char kVersionStart[] = "HTTP/1.";
constexpr qsizetype kVersionStartLength = sizeof kVersionStart - 1;
constexpr qsizetype kVersionLength = kVersionStartLength + 1;
constexpr qsizetype kStatusDigits = 3;
constexpr qsizetype kStatusEnd = kVersionLength + 1 + kStatusDigits;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the head ends (after its empty line) in `bytes`, searching from
// `from`; -1 when it has not ended yet. A bare LF ends a line as CRLF does.
qsizetype HeadEnd(const QByteArray& bytes, qsizetype from) {
  for (qsizetype at = bytes.indexOf('\n', from); at >= 0; at = bytes.indexOf('\n', at + 1)) {
    if (at >= 1 && bytes[at - 1] == '\n') return at + 1;
    if (at >= 2 && bytes[at - 1] == '\r' && bytes[at - 2] == '\n') return at + 1;
  }
  return -1;
}

QByteArray WithoutCr(QByteArray line) {
  if (line.endsWith('\r')) line.chop(1);
  return line;
}

struct StatusLine {
  int status;
  QByteArray reasonPhrase;
};

// A whole status line, without its line end; nullopt for anything else.
std::optional<StatusLine> ReadStatusLine(const QByteArray& line) {
  if (line.size() < kStatusEnd || !line.startsWith(kVersionStart) || !IsDigit(line[kVersionStartLength]) ||
      line[kVersionLength] != ' ')
    return std::nullopt;
  int status = 0;
  for (qsizetype at = kVersionLength + 1; at < kStatusEnd; ++at) {
    if (!IsDigit(line[at])) return std::nullopt;
    status = status * kDecimalBase + (line[at] - '0');
  }
  if (status < kFirstInterim || (line.size() > kStatusEnd && line[kStatusEnd] != ' ')) return std::nullopt;
  return StatusLine{status, line.mid(kStatusEnd).trimmed()};
}

// Whether the start of an answer, `seen`, may still begin a status line: its
// whole first line when it has one, else what has come of it.
bool MayBeHttp(const QByteArray& seen, bool wholeLine) {
  if (wholeLine) return ReadStatusLine(WithoutCr(seen)).has_value();
  return QByteArray(kVersionStart).startsWith(seen.left(kVersionStartLength));
}

// A whole number of digits only in `base`; nullopt for anything else or one
// too large to hold.
std::optional<long long> Count(const QByteArray& text, int base) {
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok, base);
  const bool digitsOnly = std::all_of(text.begin(), text.end(), [base](char c) {
    return IsDigit(c) || (base == kHexBase && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
  });
  if (!ok || !digitsOnly || value > qulonglong(std::numeric_limits<long long>::max())) return std::nullopt;
  return static_cast<long long>(value);
}

// A chunk's size line: the size, then any extensions after ";".
std::optional<long long> ChunkSizeOf(QByteArray line) {
  if (const qsizetype extensions = line.indexOf(';'); extensions >= 0) line.truncate(extensions);
  return Count(line.trimmed(), kHexBase);
}

const QByteArray kMalformedChunks = "the server's chunked body is malformed";
const QByteArray kNotHttp = "the server's answer is not HTTP";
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

bool HttpAnswer::IsPresent(const QByteArray& name) const {
  return std::any_of(headers_.begin(), headers_.end(), [&name](const auto& header) { return header.first == name; });
}

// Every line of that header read as one comma-separated list, its items in
// lower case, the empty ones left out.
QList<QByteArray> HttpAnswer::ListOf(const QByteArray& name) const {
  QList<QByteArray> items;
  for (const auto& [key, value] : headers_) {
    if (key != name) continue;
    for (const QByteArray& item : value.split(','))
      if (const QByteArray trimmed = item.trimmed().toLower(); !trimmed.isEmpty()) items.append(trimmed);
  }
  return items;
}

HttpAnswer::Step HttpAnswer::Take(const QByteArray& bytes) {
  switch (state_) {
    case State::Head: return TakeHead(bytes);
    case State::HeadRead: pending_ += bytes; return Step::More;
    case State::Body: return TakeBody(bytes.constData(), bytes.size());
    case State::ChunkSize:
    case State::ChunkData:
    case State::ChunkEnd: return TakeChunked(bytes.constData(), bytes.size());
    case State::Done: return Step::Done;
    case State::Failed: return Step::Failed;
  }
  return Step::Failed;
}

// The head is looked for in what is new only, and never kept past its bound;
// its status line is judged as soon as it is whole, and its start as soon as
// it comes, so that what is not HTTP fails at once. An interim answer (100
// Continue) is passed over for the real one after it, its bytes counted with
// the real one's; a 101 is no interim answer, as nothing asked to switch.
HttpAnswer::Step HttpAnswer::TakeHead(const QByteArray& bytes) {
  qsizetype searchFrom = std::max<qsizetype>(0, pending_.size() - 2);
  pending_ += bytes;
  for (;;) {
    const qsizetype room = kNetworkMaxHeaderBytes - headBytes_;
    if (!statusLineRead_) {
      const qsizetype lineEnd = pending_.indexOf('\n', searchFrom);
      const bool wholeLine = lineEnd >= 0 && lineEnd < room;
      const QByteArray seen = pending_.left(wholeLine ? lineEnd : std::min(room, kVersionStartLength));
      if (!MayBeHttp(seen, wholeLine)) return Fail(kFetchFailed, kNotHttp);
      statusLineRead_ = wholeLine;
    }
    const qsizetype end = HeadEnd(pending_, searchFrom);
    if ((end < 0 ? pending_.size() : end) > room)
      return Fail(kFetchFailed,
                  "the server's headers are larger than " + QByteArray::number(kNetworkMaxHeaderBytes) + " bytes");
    if (end < 0) return Step::More;
    headBytes_ += end;
    const QByteArray head = pending_.left(end);
    pending_.remove(0, end);
    statusLineRead_ = false;
    if (!ParseHead(head)) return Step::Failed;
    if (status_ >= kFirstSuccess || status_ == kSwitchingProtocols) break;
    searchFrom = 0;
  }
  state_ = State::HeadRead;
  return Step::Head;
}

// The status line, then one header a line, never folded onto the next.
bool HttpAnswer::ParseHead(const QByteArray& head) {
  const QList<QByteArray> lines = head.split('\n');
  const std::optional<StatusLine> statusLine = ReadStatusLine(WithoutCr(lines.value(0)));
  if (!statusLine) return Refuse(kNotHttp);
  status_ = statusLine->status;
  reasonPhrase_ = statusLine->reasonPhrase;
  headers_.clear();
  for (qsizetype at = 1; at < lines.size(); ++at) {
    const QByteArray line = WithoutCr(lines[at]);
    if (line.isEmpty()) break;
    if (line.startsWith(' ') || line.startsWith('\t'))
      return Refuse("the server's headers hold a line folded onto the one before");
    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon);
    if (colon <= 0 || name.contains(' ') || name.contains('\t'))
      return Refuse("the server's headers hold a line that is not a header");
    headers_.append({name.toLower(), line.mid(colon + 1).trimmed()});
  }
  return true;
}

HttpAnswer::Step HttpAnswer::ReadBody() {
  if (ChooseBodyMode() == Step::Failed || ChooseDecoder() == Step::Failed) return Step::Failed;
  if (mode_ == BodyMode::Length && !decoder_) body_.reserve(qsizetype(length_));
  const QByteArray rest = std::exchange(pending_, {});
  return Take(rest);
}

// Chunks when the transfer codings are "chunked" alone: no other is asked
// for, so none other may come. Else the length announced, every value of it
// the same; else the body runs to the end of the connection.
HttpAnswer::Step HttpAnswer::ChooseBodyMode() {
  state_ = State::Body;
  if (IsPresent("transfer-encoding")) {
    const QList<QByteArray> codings = ListOf("transfer-encoding");
    for (const QByteArray& coding : codings)
      if (coding != "chunked")
        return Fail(kFetchFailed, "the server's transfer coding \"" + coding + "\" is not supported");
    if (codings.size() != 1) return Fail(kFetchFailed, kMalformedChunks);
    mode_ = BodyMode::Chunked;
    state_ = State::ChunkSize;
    return Step::More;
  }
  if (!IsPresent("content-length")) return Step::More;
  const QList<QByteArray> lengths = ListOf("content-length");
  if (lengths.isEmpty()) return Fail(kFetchFailed, "the server announced a length that is not a number");
  for (const QByteArray& length : lengths) {
    const std::optional<long long> announced = Count(length, kDecimalBase);
    if (!announced) return Fail(kFetchFailed, "the server announced a length that is not a number");
    if (length_ >= 0 && *announced != length_) return Fail(kFetchFailed, "the server announced two different lengths");
    length_ = *announced;
  }
  if (length_ > maxBytes_) return TooLarge();
  mode_ = BodyMode::Length;
  return Step::More;
}

// A compressed body is decoded as it comes; an answer in a coding this
// reader cannot undo fails with the coding's name.
HttpAnswer::Step HttpAnswer::ChooseDecoder() {
  QList<QByteArray> codings = ListOf("content-encoding");
  codings.removeAll("identity");
  if (codings.isEmpty()) return Step::More;
  coding_ = codings.join(", ");
  if (codings.size() == 1) decoder_ = ContentDecoder::For(codings.first());
  if (!decoder_)
    return Fail(kFetchFailed, "the server's answer is encoded as \"" + coding_ + "\", which cannot be read");
  return Step::More;
}

HttpAnswer::Step HttpAnswer::TakeBody(const char* data, qsizetype size) {
  const qsizetype take = mode_ == BodyMode::Length ? qsizetype(std::min<long long>(length_ - received_, size)) : size;
  if (!Append(data, take)) return Step::Failed;
  if (mode_ == BodyMode::Length && received_ == length_) return Complete();
  return Step::Body;
}

// Each chunk is its size line, its data and CRLF; a chunk of size 0 ends the
// body, and the connection closes after it, so that no trailer is waited for.
// The data goes straight from the piece to the body; only a line cut between
// two pieces is kept, within its bound.
HttpAnswer::Step HttpAnswer::TakeChunked(const char* data, qsizetype size) {
  qsizetype at = 0;
  while (at < size) {
    if (state_ == State::ChunkData) {
      const qsizetype take = qsizetype(std::min<long long>(chunkLeft_, size - at));
      if (!Append(data + at, take)) return Step::Failed;
      at += take;
      chunkLeft_ -= take;
      if (chunkLeft_ == 0) state_ = State::ChunkEnd;
      continue;
    }
    const bool sizeLine = state_ == State::ChunkSize;
    const Line taken = TakeLine(data, size, at, sizeLine ? kMaxChunkLine : 0);
    if (taken == Line::TooLong) return Fail(kFetchFailed, kMalformedChunks);
    if (taken == Line::Partial) break;
    const QByteArray line = std::exchange(line_, {});
    if (!sizeLine) {
      if (!line.isEmpty()) return Fail(kFetchFailed, kMalformedChunks);
      state_ = State::ChunkSize;
      continue;
    }
    const std::optional<long long> chunkSize = ChunkSizeOf(line);
    if (!chunkSize) return Fail(kFetchFailed, kMalformedChunks);
    if (*chunkSize == 0) return Complete();
    if (*chunkSize > maxBytes_ - received_) return TooLarge();
    chunkLeft_ = *chunkSize;
    state_ = State::ChunkData;
  }
  return Step::Body;
}

// Reads on from `at` to the end of a line into line_, which holds what of it
// came in the pieces before; a whole line loses its CR LF there. TooLong when
// it holds more than `maxLength` bytes.
HttpAnswer::Line HttpAnswer::TakeLine(const char* data, qsizetype size, qsizetype& at, qsizetype maxLength) {
  const auto* end = static_cast<const char*>(std::memchr(data + at, '\n', size_t(size - at)));
  const qsizetype stop = end ? qsizetype(end - data) : size;
  // One byte more than the bound may be the CR of its CR LF.
  if (line_.size() + (stop - at) > maxLength + 1) return Line::TooLong;
  line_.append(data + at, stop - at);
  at = end ? stop + 1 : size;
  if (!end) return Line::Partial;
  if (line_.endsWith('\r')) line_.chop(1);
  return line_.size() <= maxLength ? Line::Whole : Line::TooLong;
}

// The body's bytes as they came, counted against the limit, then decoded
// when they are compressed. The bytes within the limit are taken first, so
// that what fails first in the body's order is what the fetch says, wherever
// the pieces fall.
bool HttpAnswer::Append(const char* data, qsizetype size) {
  const qsizetype within = qsizetype(std::min<long long>(size, maxBytes_ - received_));
  received_ += size;
  if (!Decode(data, within)) return false;
  if (within == size) return true;
  TooLarge();
  return false;
}

bool HttpAnswer::Decode(const char* data, qsizetype size) {
  if (!decoder_) return Keep(data, size);  // within the limit, as the bytes received are
  switch (decoder_->Take(data, size, [this](const char* made, qsizetype count) { return Keep(made, count); })) {
    case ContentDecoder::Outcome::Taken: return true;
    case ContentDecoder::Outcome::SinkRefused:
      return Refuse("the answer is larger than " + QByteArray::number(maxBytes_) + " bytes once decompressed",
                    kFetchTooLarge);
    case ContentDecoder::Outcome::Corrupt: break;
  }
  return Refuse(Corrupt());
}

// Keeps decoded bytes; the body never takes room past the limit, even for a
// moment, whatever the server sends.
bool HttpAnswer::Keep(const char* data, qsizetype size) {
  const qsizetype needed = body_.size() + size;
  if (needed > maxBytes_) return false;
  if (needed > body_.capacity())
    body_.reserve(qsizetype(std::min<long long>(maxBytes_, std::max(needed, 2 * body_.capacity()))));
  body_.append(data, size);
  return true;
}

// The body has ended as its framing says: a compressed one must have ended
// with it.
HttpAnswer::Step HttpAnswer::Complete() {
  if (decoder_ && !decoder_->Ended() && !decoder_->Empty()) return Fail(kFetchFailed, Corrupt());
  state_ = State::Done;
  return Step::Done;
}

HttpAnswer::Step HttpAnswer::Ended() {
  switch (state_) {
    case State::Done: return Step::Done;
    case State::Failed: return Step::Failed;
    case State::Body:
      if (mode_ == BodyMode::UntilClose) return Complete();
      break;
    default: break;
  }
  return Fail(kFetchFailed, "the server closed the connection before the whole answer was sent");
}

HttpAnswer::Step HttpAnswer::Fail(int kind, const QByteArray& reason) {
  state_ = State::Failed;
  failureKind_ = kind;
  failure_ = reason;
  pending_.clear();
  line_.clear();
  decoder_.reset();
  body_.clear();
  return Step::Failed;
}

bool HttpAnswer::Refuse(const QByteArray& reason, int kind) {
  Fail(kind, reason);
  return false;
}

QByteArray HttpAnswer::Corrupt() const { return "the server's \"" + coding_ + "\"-compressed answer is corrupt"; }

HttpAnswer::Step HttpAnswer::TooLarge() {
  return Fail(kFetchTooLarge, "the answer is larger than " + QByteArray::number(maxBytes_) + " bytes");
}
