#pragma once
// One HTTP/1.1 answer as it arrives, piece by piece: the status line and the
// headers, within kNetworkMaxHeaderBytes, then, when the fetch wants it, the
// body, within the fetch's size limit, whether its length is announced, sent
// in chunks or runs to the end of the connection. Nothing from the server is
// kept beyond those bounds, whatever it sends.
#include <QByteArray>
#include <QList>
#include <utility>

class HttpAnswer {
public:
  // What the last piece brought.
  enum class Step {
    More,    // nothing new yet
    Head,    // the status and headers are complete; the body waits for ReadBody
    Body,    // more of the body
    Done,    // the whole body
    Failed,  // see FailureKind and Failure
  };

  explicit HttpAnswer(long long maxBytes) : maxBytes_(maxBytes) {}

  Step Take(const QByteArray& bytes);
  // Reads the body from here on, starting with what came after the headers.
  Step ReadBody();

  int Status() const { return status_; }
  const QByteArray& ReasonPhrase() const { return reasonPhrase_; }
  // The first header of that name (lower case), as sent; empty when absent.
  QByteArray Header(const QByteArray& name) const;
  const QByteArray& Body() const { return body_; }
  // The body's length as the headers announce it, else -1.
  long long AnnouncedLength() const { return mode_ == BodyMode::Length ? length_ : -1; }
  // True when the end of the connection is the end of the body.
  bool EndsWithConnection() const { return state_ == State::Body && mode_ == BodyMode::UntilClose; }
  int FailureKind() const { return failureKind_; }
  const QByteArray& Failure() const { return failure_; }

  static bool IsSuccess(int status);
  static bool IsRedirect(int status);

private:
  enum class State { Head, HeadRead, Body, ChunkSize, ChunkData, ChunkEnd, Done, Failed };
  enum class BodyMode { UntilClose, Length, Chunked };

  Step TakeHead(const QByteArray& bytes);
  bool ParseHead(const QByteArray& head);
  Step TakeBody(const QByteArray& bytes);
  Step TakeChunked(const QByteArray& bytes);
  bool Append(const char* data, qsizetype size);
  Step Fail(int kind, const QByteArray& reason);
  Step TooLarge();

  long long maxBytes_;
  State state_ = State::Head;
  BodyMode mode_ = BodyMode::UntilClose;
  QByteArray pending_;       // the head so far, or what came after it
  qsizetype headBytes_ = 0;  // of this answer and any interim one before it
  int status_ = 0;
  QByteArray reasonPhrase_;
  QList<std::pair<QByteArray, QByteArray>> headers_;
  long long length_ = -1;
  long long chunkLeft_ = 0;
  QByteArray body_;
  int failureKind_ = 0;
  QByteArray failure_;
};
