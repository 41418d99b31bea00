// The reader of HTTP answers, fed bytes as a socket hands them over. Every
// answer is read whole and again a byte at a time, and must read the same
// both ways: a reader that depends on where the pieces fall is a fault.
#include <gtest/gtest.h>
#include <string>

#include "platform/network/HttpAnswer.h"
#include "support/Compression.h"

namespace {
// The body limit for most cases; rows whose decoded body is kFeed (331 bytes) pass 1024.
constexpr long long kLimit = 64;
const char kNotHttp[] = "the server's answer is not HTTP";
const char kHeadersTooLarge[] = "the server's headers are larger than 65536 bytes";

// The defaulted == compares every field, so reading whole and reading a byte at a time must agree
// on the step, status, body, type and failure alike.
struct Outcome {
  HttpAnswer::Step step = HttpAnswer::Step::More;
  int status = 0;
  QByteArray body;
  QByteArray contentType;
  int failureKind = 0;
  std::string failure;
  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The body is
// cut to 40 bytes there, but its full size is printed.
void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << "step " << int(outcome.step) << ", status " << outcome.status << ", body \""
       << outcome.body.left(40).toStdString() << "\" (" << outcome.body.size() << " bytes), failure "
       << outcome.failureKind << " \"" << outcome.failure << '"';
}

// The answer in pieces of `piece` bytes (whole when 0), read as the fetch
// reads it: the body only for a success, then the end of the connection.
Outcome Read(const QByteArray& answer, long long limit = kLimit, qsizetype piece = 0) {
  HttpAnswer reader(limit);
  HttpAnswer::Step step = HttpAnswer::Step::More;
  // With no piece size the whole answer is one piece. The max keeps the step at 1 or more so `at`
  // always advances.
  const qsizetype size = piece > 0 ? piece : std::max<qsizetype>(answer.size(), 1);
  bool over = false;
  for (qsizetype at = 0; at < answer.size() && !over; at += size) {
    step = reader.Take(answer.mid(at, size));
    // Only a success's body is asked for. A 101 or 404 stays at Head, which ends the loop, so
    // SwitchingProtocols expects Head and an empty body.
    if (step == HttpAnswer::Step::Head && HttpAnswer::IsSuccess(reader.Status())) step = reader.ReadBody();
    // Head, Done and Failed end the reading; More and Body want more bytes.
    over = step != HttpAnswer::Step::More && step != HttpAnswer::Step::Body;
  }
  // The connection's end is reported only to a reader still waiting. A body with no length, as in
  // the Early Hints case, ends only here, with Done.
  if (!over) step = reader.Ended();
  return {step,
          reader.Status(),
          reader.Body(),
          reader.Header("content-type"),
          reader.FailureKind(),
          reader.Failure().toStdString()};
}

// Read whole, and the same a byte at a time.
Outcome ReadBothWays(const QByteArray& answer, long long limit = kLimit) {
  // A mismatch is reported but the whole reading is returned, so each case's own expectations
  // still run.
  const Outcome whole = Read(answer, limit);
  EXPECT_EQ(Read(answer, limit, 1), whole) << "read a byte at a time";
  return whole;
}

// The same builder as the head test's: lines of 75 bytes or more until `bytes` is reached.
QByteArray Headers(const QByteArray& prefix, qsizetype bytes) {
  QByteArray headers;
  for (int line = 0; headers.size() < bytes; ++line)
    headers += prefix + QByteArray::number(line) + ": " + QByteArray(60, 'v') + "\r\n";
  return headers;
}

TEST(HttpAnswerHead, InterimAnswersCountTowardTheHeaderBound) {
  // About 40960 bytes of interim headers: with 30720 of final headers the total passes 65536, with
  // 20480 it does not.
  const QByteArray interim = "HTTP/1.1 100 Continue\r\n" + Headers("X-Interim-", 40 * 1024) + "\r\n";
  const QByteArray final30 = "HTTP/1.1 200 OK\r\n" + Headers("X-Final-", 30 * 1024) + "Content-Length: 2\r\n\r\nok";
  const QByteArray final20 = "HTTP/1.1 200 OK\r\n" + Headers("X-Final-", 20 * 1024) + "Content-Length: 2\r\n\r\nok";
  const Outcome over = ReadBothWays(interim + final30);
  EXPECT_EQ(over.step, HttpAnswer::Step::Failed);
  // The same reason whether the bound is crossed in one piece or at one byte.
  EXPECT_EQ(over.failure, kHeadersTooLarge);
  EXPECT_EQ(ReadBothWays(interim + final20).body, "ok") << "within the bound together";
}

// The interim answer names a type, a length and a header of its own: none of
// them is the final answer's.
TEST(HttpAnswerHead, AnInterimAnswersHeadersNeverStandForTheFinalOnes) {
  const QByteArray answer =
      "HTTP/1.1 103 Early Hints\r\nContent-Type: text/html\r\nContent-Length: 3\r\nX-Interim: yes\r\n\r\n"
      "HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\n\r\nthe feed";
  const Outcome outcome = ReadBothWays(answer);
  EXPECT_EQ(outcome.step, HttpAnswer::Step::Done);
  EXPECT_EQ(outcome.contentType, "application/rss+xml");
  EXPECT_EQ(outcome.body, "the feed") << "the body runs to the end of the connection";
  HttpAnswer reader(kLimit);
  // Take on the whole answer stops at Head because ReadBody was not called. The interim header is
  // already absent before any body is read.
  ASSERT_EQ(reader.Take(answer), HttpAnswer::Step::Head);
  EXPECT_EQ(reader.Header("x-interim"), "");
}

// What cannot begin an answer fails as soon as it comes, without waiting for
// the end of a head that may never come.
TEST(HttpAnswerHead, WhatIsNotHttpFailsAtOnce) {
  // Each start fails on its first Take, with no blank line yet. "\r\n" and "\n" put an empty line
  // where a status line belongs. "8" and "HTTP/2" fail before any line end, since no status line
  // can begin that way. The last two are whole status lines with the wrong number of digits.
  for (const QByteArray start : {"\r\n", "\n", "8", "HTTP/2", "HTTP/1.1 20 OK\r\n", "HTTP/1.1 2000 OK\r\n"}) {
    HttpAnswer reader(kLimit);
    EXPECT_EQ(reader.Take(start), HttpAnswer::Step::Failed) << start.toStdString();
    EXPECT_EQ(reader.Failure(), kNotHttp);
  }
  HttpAnswer reader(kLimit);
  // A valid status line alone asks for more, so the refusals above come from the bytes and not
  // from a head that is still open.
  EXPECT_EQ(reader.Take("HTTP/1.1 200 OK\r\n"), HttpAnswer::Step::More);
}

struct Case {
  const char* name;
  QByteArray answer;
  HttpAnswer::Step step;
  // For a case that is not Failed, the body it must give; "" for SwitchingProtocols, which stops
  // at Head.
  const char* failure;  // or the body when the answer is read
  long long limit = kLimit;
};

// 5 + 20 × 16 + 6 = 331 bytes, past kLimit, so the rows that decode it pass a limit of 1024.
const QByteArray kFeed = "<rss>" + QByteArray("<item>1.0</item>").repeated(20) + "</rss>";

// Content-Length is the size of the encoded bytes as given, not of what they decode to.
QByteArray Encoded(const char* coding, const QByteArray& body) {
  return QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: ") + coding +
         "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// One chunk holding the whole encoded body, its size in hex (a 26-byte body gives "1a"), then the
// last chunk and the empty trailer.
QByteArray EncodedChunked(const char* coding, const QByteArray& body) {
  return QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: ") + coding + "\r\nTransfer-Encoding: chunked\r\n\r\n" +
         QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n0\r\n\r\n";
}

using enum HttpAnswer::Step;
// ChunkedInCapitals shows chunked is matched in any case, a chunk extension ";x=y" is skipped, and
// Content-Length 9 is set aside when the body is chunked. AnEmptyGzipBody decodes to an empty body
// rather than failing. AGzipBomb decodes 1 MiB of zeros against a limit of 4096.
const Case kCases[] = {
    {"TwoDigitStatus", "HTTP/1.1 20 OK\r\n\r\nok", Failed, kNotHttp},
    {"FourDigitStatus", "HTTP/1.1 2000 OK\r\nContent-Length: 2\r\n\r\nok", Failed, kNotHttp},
    {"FourDigitInterim", "HTTP/1.1 1000\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", Failed, kNotHttp},
    {"TwoSpaces", "HTTP/1.1  200 OK\r\nContent-Length: 2\r\n\r\nok", Failed, kNotHttp},
    {"StatusRunsIntoTheReason", "HTTP/1.1 200OK\r\nContent-Length: 2\r\n\r\nok", Failed, kNotHttp},
    {"AnotherVersion", "HTTP/2 200\r\nContent-Length: 2\r\n\r\nok", Failed, kNotHttp},
    {"StatusBelowAHundred", "HTTP/1.1 099 Odd\r\n\r\nok", Failed, kNotHttp},
    {"AnEmptyFirstLine", "\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", Failed, kNotHttp},
    {"NoReasonPhrase", "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", Done, "ok"},
    {"Http10", "HTTP/1.0 200 OK\nContent-Length: 2\n\nok", Done, "ok"},
    {"AFoldedHeader", "HTTP/1.1 200 OK\r\nX-Long: one\r\n\ttwo\r\nContent-Length: 2\r\n\r\nok", Failed,
     "the server's headers hold a line folded onto the one before"},
    {"ALineThatIsNotAHeader", "HTTP/1.1 200 OK\r\nContent-Length 2\r\n\r\nok", Failed,
     "the server's headers hold a line that is not a header"},
    {"TwoLengthsThatDiffer", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nokk", Failed,
     "the server announced two different lengths"},
    {"ListedLengthsThatDiffer", "HTTP/1.1 200 OK\r\nContent-Length: 3, 2\r\n\r\nokk", Failed,
     "the server announced two different lengths"},
    {"LengthsThatAgree", "HTTP/1.1 200 OK\r\nContent-Length: 2, 2\r\nContent-Length: 2\r\n\r\nok", Done, "ok"},
    {"ChunkedInAnotherWord", "HTTP/1.1 200 OK\r\nTransfer-Encoding: notchunkedx\r\n\r\n2\r\nok\r\n0\r\n\r\n", Failed,
     "the server's transfer coding \"notchunkedx\" is not supported"},
    {"GzipBeforeChunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", Failed,
     "the server's transfer coding \"gzip\" is not supported"},
    {"ChunkedTwice", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
     Failed, "the server's chunked body is malformed"},
    {"ChunkedInCapitals",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\nContent-Length: 9\r\n\r\n2;x=y\r\nok\r\n0\r\n\r\n", Done, "ok"},
    {"ChunkDataOverItsSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nokk\r\n0\r\n\r\n", Failed,
     "the server's chunked body is malformed"},
    {"SwitchingProtocols", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n", Head, ""},
    {"Gzip", Encoded("gzip", Compressed(kFeed, Wrapping::Gzip)), Done, kFeed.constData(), 1024},
    {"GzipChunked", EncodedChunked("x-gzip", Compressed(kFeed, Wrapping::Gzip)), Done, kFeed.constData(), 1024},
    {"DeflateInZlibsWrapping", Encoded("deflate", Compressed(kFeed, Wrapping::Zlib)), Done, kFeed.constData(), 1024},
    {"BareDeflate", Encoded("deflate", Compressed(kFeed, Wrapping::Bare)), Done, kFeed.constData(), 1024},
    {"AnEmptyGzipBody", Encoded("gzip", ""), Done, ""},
    {"AnotherCoding", Encoded("br", "xx"), Failed, "the server's answer is encoded as \"br\", which cannot be read"},
    {"TwoCodings", Encoded("gzip, gzip", "xx"), Failed,
     "the server's answer is encoded as \"gzip, gzip\", which cannot be read"},
    {"CorruptGzip", Encoded("gzip", Compressed(kFeed, Wrapping::Gzip).left(12) + "garbage garbage"), Failed,
     "the server's \"gzip\"-compressed answer is corrupt", 1024},
    {"GzipCutShort", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + Compressed(kFeed, Wrapping::Gzip).chopped(8),
     Failed, "the server's \"gzip\"-compressed answer is corrupt", 1024},
    {"AGzipBomb", Encoded("gzip", Compressed(QByteArray(1024 * 1024, '\0'), Wrapping::Gzip)), Failed,
     "the answer is larger than 4096 bytes once decompressed", 4096},
};

class HttpAnswerRead : public ::testing::TestWithParam<Case> {};

TEST_P(HttpAnswerRead, AsStrictlyAsTheStandard) {
  const Case& c = GetParam();
  const Outcome outcome = ReadBothWays(c.answer, c.limit);
  // Every case is run whole and a byte at a time by ReadBothWays before the step is checked.
  EXPECT_EQ(outcome.step, c.step);
  if (c.step == Failed) EXPECT_EQ(outcome.failure, c.failure);
  else EXPECT_EQ(outcome.body, c.failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpAnswerRead, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A body is given room up to the limit and no further, however much its
// compressed bytes would make.
TEST(HttpAnswerBody, TakesNoRoomPastTheLimit) {
  // The limit equals the decoded size, so the body just fits.
  constexpr long long kLarge = 100 * 1000;
  const QByteArray zeros(kLarge, '\0');
  // A gzip answer with its length, and the same bytes plain: both must decode to exactly 100000
  // zeros.
  for (const QByteArray& answer : {Encoded("gzip", Compressed(zeros, Wrapping::Gzip)),
                                   "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + zeros}) {
    HttpAnswer reader(kLarge);
    // The first 200 bytes hold the whole head of either answer, so Take must stop at Head before
    // the body is asked for.
    HttpAnswer::Step step = reader.Take(answer.left(200));
    ASSERT_EQ(step, Head);
    step = reader.ReadBody();
    // The rest comes in pieces of 1000 bytes; `step` keeps the outcome of the last piece.
    for (qsizetype at = 200; at < answer.size(); at += 1000) step = reader.Take(answer.mid(at, 1000));
    ASSERT_EQ(step, Done) << reader.Failure().toStdString();
    EXPECT_EQ(reader.Body(), zeros);
    // Capacity, not size: the buffer kept room no larger than the limit while it grew to hold the
    // body.
    EXPECT_LE(reader.Body().capacity(), kLarge);
  }
}
}  // namespace
