#pragma once
// The head of an HTTP/1.1 answer, line by line as the transfer hands it over,
// read as strictly as the standard writes it: a status line, then one header
// a line, within kNetworkMaxHeaderBytes together with any interim answer
// before them. The transfer reads the body itself; this refuses what it would
// read more loosely (a status past three digits, a folded line, a field name
// that is not a token, a NUL or a lone CR in a field value) and, once the
// final head is in, a body whose framing or coding cannot be trusted.
#include <QByteArray>
#include <QList>
#include <utility>

class AnswerHead {
public:
  // Takes one line, its line end included; false once the head is refused
  // (see Failure). Lines after the final head (a chunked body's trailer) are
  // let by.
  bool Take(const char* line, qsizetype size);
  // The final answer's head has ended: no interim answer, nor a 101.
  bool Complete() const { return complete_; }
  // Checks the framing and coding of the body this head announces; false
  // when it is refused (see Failure).
  bool AcceptBody();

  int Status() const { return status_; }
  const QByteArray& ReasonPhrase() const { return reasonPhrase_; }
  // The first header of that name (lower case), as sent; empty when absent.
  QByteArray Header(const QByteArray& name) const;
  // The body's length as announced, else -1; known once AcceptBody passed.
  long long AnnouncedLength() const { return length_; }
  // The body's content coding ("gzip", "deflate"), empty when it has none.
  const QByteArray& Coding() const { return coding_; }
  const QByteArray& Failure() const { return failure_; }

  // Why a head past kNetworkMaxHeaderBytes is refused.
  static QByteArray TooLargeReason();
  static bool IsSuccess(int status);
  static bool IsRedirect(int status);

private:
  bool TakeStatusLine(const QByteArray& line);
  bool TakeHeaderLine(const QByteArray& line);
  bool HeadEnded();
  QList<QByteArray> ListOf(const QByteArray& name) const;
  bool IsPresent(const QByteArray& name) const;
  bool AcceptFraming();
  bool AcceptCoding();
  bool Refuse(const QByteArray& reason);

  qsizetype bytes_ = 0;  // of the head so far, interim answers included
  bool statusLineRead_ = false;
  bool complete_ = false;
  bool refused_ = false;
  bool http10_ = false;
  int status_ = 0;
  QByteArray reasonPhrase_;
  QList<std::pair<QByteArray, QByteArray>> headers_;
  long long length_ = -1;
  QByteArray coding_;
  QByteArray failure_;
};
