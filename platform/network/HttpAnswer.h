#pragma once
// One HTTP/1.1 answer as it arrives, piece by piece, read as strictly as the
// standard writes it: the status line and the headers, within
// kNetworkMaxHeaderBytes together with any interim answer before them, then,
// when the fetch wants it, the body, within the fetch's size limit, whether
// its length is announced, it is sent in chunks or it runs to the end of the
// connection, and decoded when it is gzip- or deflate-compressed, its decoded
// size held to the same limit. Nothing from the server is kept beyond those
// bounds, whatever it sends, and the body's bytes are copied once, into the
// body.
#include <QByteArray>
#include <QList>
#include <memory>
#include <utility>

#include "platform/network/ContentDecoder.h"
#include "platform/network/NetworkFetch.h"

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
  // The server closed the connection: the end of a body that runs to it, else
  // an answer cut short.
  Step Ended();

  int Status() const { return status_; }
  const QByteArray& ReasonPhrase() const { return reasonPhrase_; }
  // The first header of that name (lower case), as sent; empty when absent.
  QByteArray Header(const QByteArray& name) const;
  // The body, decoded.
  const QByteArray& Body() const { return body_; }
  // The body's bytes as they came, before any decoding.
  long long Received() const { return received_; }
  // The body's length as the headers announce it, else -1.
  long long AnnouncedLength() const { return mode_ == BodyMode::Length ? length_ : -1; }
  int FailureKind() const { return failureKind_; }
  const QByteArray& Failure() const { return failure_; }

  static bool IsSuccess(int status);
  static bool IsRedirect(int status);

private:
  enum class State { Head, HeadRead, Body, ChunkSize, ChunkData, ChunkEnd, Done, Failed };
  enum class BodyMode { UntilClose, Length, Chunked };
  enum class Line { Whole, Partial, TooLong };

  Step TakeHead(const QByteArray& bytes);
  bool ParseHead(const QByteArray& head);
  bool IsPresent(const QByteArray& name) const;
  QList<QByteArray> ListOf(const QByteArray& name) const;
  Step ChooseBodyMode();
  Step ChooseDecoder();
  Step TakeBody(const char* data, qsizetype size);
  Step TakeChunked(const char* data, qsizetype size);
  Line TakeLine(const char* data, qsizetype size, qsizetype& at, qsizetype maxLength);
  bool Append(const char* data, qsizetype size);
  bool Decode(const char* data, qsizetype size);
  bool Keep(const char* data, qsizetype size);
  Step Complete();
  Step Fail(int kind, const QByteArray& reason);
  // Fails, for the steps that answer whether to go on.
  bool Refuse(const QByteArray& reason, int kind = kFetchFailed);
  QByteArray Corrupt() const;
  Step TooLarge();

  long long maxBytes_;
  State state_ = State::Head;
  BodyMode mode_ = BodyMode::UntilClose;
  QByteArray pending_;       // the head so far, or what came after it
  qsizetype headBytes_ = 0;  // of the interim answers before this one
  bool statusLineRead_ = false;
  int status_ = 0;
  QByteArray reasonPhrase_;
  QList<std::pair<QByteArray, QByteArray>> headers_;
  long long length_ = -1;
  long long chunkLeft_ = 0;
  QByteArray line_;  // a chunk's size line or its end, so far
  std::unique_ptr<ContentDecoder> decoder_;
  QByteArray coding_;
  long long received_ = 0;
  QByteArray body_;
  int failureKind_ = 0;
  QByteArray failure_;
};
