#include "support/Compression.h"

#include <zlib.h>

#include <stdexcept>

namespace {
constexpr int kWindowBits = MAX_WBITS;
constexpr int kGzipWrapping = 16;
constexpr int kMemoryLevel = 8;
}  // namespace

QByteArray Compressed(const QByteArray& data, Wrapping wrapping) {
  const int windowBits = wrapping == Wrapping::Gzip ? kWindowBits + kGzipWrapping
                                                    : (wrapping == Wrapping::Zlib ? kWindowBits : -kWindowBits);
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib cannot compress");
  QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))) + kGzipWrapping * 2, Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = uInt(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.truncate(qsizetype(stream.total_out));
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("zlib did not end the stream");
  return out;
}
