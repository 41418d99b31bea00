#pragma once
// A body's content coding undone as the body arrives: gzip or deflate, the
// codings the fetch asks for. The decoded bytes go to a sink piece by piece,
// at most kOutputStep at a time, so that a small answer that would inflate to
// gigabytes is stopped by the sink's own bound before anything past it is
// made. A deflate body comes with zlib's wrapping or bare, as servers differ;
// its first two bytes tell which. A stream is one member, whole: anything
// after its end, a second gzip member included, makes it corrupt, and the
// caller refuses one that has not ended with the body.
#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>

struct z_stream_s;

class ContentDecoder {
public:
  enum class Outcome { Taken, SinkRefused, Corrupt };
  // Takes the decoded bytes; false to stop decoding.
  using Sink = std::function<bool(const char* data, qsizetype size)>;

  // The decoder of the coding named (lower case), none for another name.
  static std::unique_ptr<ContentDecoder> For(const QByteArray& coding);
  ~ContentDecoder();
  ContentDecoder(const ContentDecoder&) = delete;
  ContentDecoder& operator=(const ContentDecoder&) = delete;

  Outcome Take(const char* data, qsizetype size, const Sink& sink);
  // True once the compressed stream has reached its own end.
  bool Ended() const { return ended_; }
  // True while nothing at all has been taken: an empty body is an empty answer.
  bool Empty() const { return !stream_ && lead_.isEmpty(); }

private:
  ContentDecoder() = default;
  bool Start();
  Outcome Inflate(const char* data, qsizetype size, const Sink& sink);

  struct StreamEnd {
    void operator()(z_stream_s* stream) const;
  };
  std::unique_ptr<z_stream_s, StreamEnd> stream_;
  QByteArray lead_;  // the first bytes, until they tell the wrapping
  bool ended_ = false;
};
