#include "platform/network/ContentDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {
// The bytes that tell a zlib or gzip wrapping from a bare deflate stream.
constexpr qsizetype kLeadBytes = 2;
// What inflating makes at a time, before the sink judges it.
constexpr qsizetype kOutputStep = 16 * 1024;
// zlib's window in its largest form; with 32 added it reads either wrapping.
constexpr int kWindowBits = MAX_WBITS;
constexpr int kEitherWrapping = 32;
constexpr unsigned char kGzipMagic[] = {0x1f, 0x8b};
constexpr int kZlibMethodMask = 0x0f;
constexpr int kZlibDeflateMethod = 8;
constexpr int kZlibCheckDivisor = 31;
constexpr int kByteBits = 8;

// A zlib header: the deflate method, and the two bytes a multiple of 31.
bool IsWrapped(const QByteArray& lead) {
  const auto first = static_cast<unsigned char>(lead[0]), second = static_cast<unsigned char>(lead[1]);
  if (first == kGzipMagic[0] && second == kGzipMagic[1]) return true;
  return (first & kZlibMethodMask) == kZlibDeflateMethod && ((first << kByteBits) | second) % kZlibCheckDivisor == 0;
}
}  // namespace

void ContentDecoder::StreamEnd::operator()(z_stream_s* stream) const {
  inflateEnd(stream);
  delete stream;
}

std::unique_ptr<ContentDecoder> ContentDecoder::For(const QByteArray& coding) {
  if (coding != "gzip" && coding != "x-gzip" && coding != "deflate") return nullptr;
  return std::unique_ptr<ContentDecoder>(new ContentDecoder());
}

ContentDecoder::~ContentDecoder() = default;

ContentDecoder::Outcome ContentDecoder::Take(const char* data, qsizetype size, const Sink& sink) {
  if (ended_) return size > 0 ? Outcome::Corrupt : Outcome::Taken;
  if (stream_) return Inflate(data, size, sink);
  lead_.append(data, size);
  if (lead_.size() < kLeadBytes) return Outcome::Taken;
  if (!Start()) return Outcome::Corrupt;
  const QByteArray lead = std::exchange(lead_, {});
  return Inflate(lead.constData(), lead.size(), sink);
}

bool ContentDecoder::Start() {
  auto* stream = new z_stream{};
  const int windowBits = IsWrapped(lead_) ? kWindowBits + kEitherWrapping : -kWindowBits;
  if (inflateInit2(stream, windowBits) != Z_OK) {
    delete stream;
    return false;
  }
  stream_.reset(stream);
  return true;
}

// Inflates `size` bytes, handing the output on a step at a time.
ContentDecoder::Outcome ContentDecoder::Inflate(const char* data, qsizetype size, const Sink& sink) {
  std::array<char, kOutputStep> output;
  qsizetype at = 0;
  do {
    const auto slice = static_cast<uInt>(std::min<qsizetype>(size - at, std::numeric_limits<uInt>::max()));
    stream_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data + at));
    stream_->avail_in = slice;
    stream_->next_out = reinterpret_cast<Bytef*>(output.data());
    stream_->avail_out = static_cast<uInt>(output.size());
    const int result = inflate(stream_.get(), Z_NO_FLUSH);
    at += slice - stream_->avail_in;
    const qsizetype made = qsizetype(output.size()) - qsizetype(stream_->avail_out);
    // What came before a fault in the stream is handed on first, as it would
    // have been had the fault come in a later piece.
    if (made > 0 && !sink(output.data(), made)) return Outcome::SinkRefused;
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return Outcome::Corrupt;
    if (result == Z_STREAM_END) {
      ended_ = true;
      return at == size ? Outcome::Taken : Outcome::Corrupt;
    }
    if (result == Z_BUF_ERROR || (made == 0 && at == size)) break;
  } while (at < size || stream_->avail_out == 0);
  return Outcome::Taken;
}
