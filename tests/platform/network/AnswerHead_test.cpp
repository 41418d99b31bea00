// The reader of answer heads, fed lines as the transfer hands them over: each
// rule it keeps beyond the transfer's own reading, and the bound on the head.
#include <gtest/gtest.h>
#include <cstring>
#include <string>

#include "platform/network/AnswerHead.h"

namespace {
struct Read {
  bool accepted = false;  // every line taken and, for a final head, its body let by
  int status = 0;
  long long length = -1;
  std::string failure;
};

// `head` line by line (each with its line end), then the body's framing
// judged once the final head is in.
Read ReadHead(const QByteArray& head) {
  AnswerHead reader;
  bool taken = true;
  // Each line is handed over with its own '\n', so "\r\n" stays attached. A last piece with no
  // '\n' goes over as it stands: "A\r\nB" gives "A\r\n" (4 bytes), then "B" (1 byte). The loop
  // stops at the first refused line, so `failure` holds that line's reason and the later lines are
  // never seen.
  for (qsizetype at = 0; at < head.size() && taken;) {
    const qsizetype end = head.indexOf('\n', at);
    const qsizetype next = end < 0 ? head.size() : end + 1;
    // Take gets a pointer and a length rather than a terminated string, so a NUL kept by WithNul
    // reaches the reader inside its line.
    taken = reader.Take(head.constData() + at, next - at);
    at = next;
  }
  // The && chain asks for Complete only once every line was taken, and for AcceptBody only once
  // the head is complete. A body is therefore judged only for a finished final head.
  const bool accepted = taken && reader.Complete() && reader.AcceptBody();
  // All four fields are read from the reader even after a refusal. Status and length then hold
  // whatever the reader had reached, which is why the test compares length only when the head was
  // accepted.
  return {accepted, reader.Status(), reader.AnnouncedLength(), reader.Failure().toStdString()};
}

// Appends lines of prefix, number, ": " and 60 'v's until at least `bytes` are held, so it
// overshoots by less than one line. The first "X-Interim-" line is 10 + 1 + 2 + 60 + 2 = 75 bytes.
QByteArray Headers(const QByteArray& prefix, qsizetype bytes) {
  QByteArray headers;
  for (int line = 0; headers.size() < bytes; ++line)
    headers += prefix + QByteArray::number(line) + ": " + QByteArray(60, 'v') + "\r\n";
  return headers;
}

// The whole literal, the NUL within it included.
template <std::size_t size>
QByteArray WithNul(const char (&text)[size]) {
  // Taking size - 1 drops only the literal's closing NUL and keeps any inner one. A plain const
  // char* constructor would stop at the first NUL.
  return QByteArray(text, qsizetype(size - 1));
}

// These reasons are shared by several rows and must equal Failure() exactly, not just its start.
const char kNotHttp[] = "the server's answer is not HTTP";
const char kNotANumber[] = "the server announced a length that is not a number";
const char kNotAHeader[] = "the server's headers hold a line that is not a header";

struct HeadCase {
  const char* name;
  QByteArray head;
  // The test holds the reader to accepting exactly when this is empty, so a row can't expect both
  // a reason and acceptance.
  const char* failure;  // empty when the head is let by
  // Stays -1 where nothing sets a length, as in ChunkedAlone. The 204 row expects 0 even though
  // its head announces 5.
  long long length = -1;
};

// The accepted lengths run up to 9223372036854775807, the largest long long; one more is refused
// as not a number, as are a sign, letters and an empty value. A list of equal values such as "8,
// 8" counts as one length.
const HeadCase kHeads[] = {
    {"APlainAnswer", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n", "", 8},
    {"BareLineFeeds", "HTTP/1.1 200 OK\nContent-Length: 8\n\n", "", 8},
    {"NoReasonPhrase", "HTTP/1.1 200\r\nContent-Length: 8\r\n\r\n", "", 8},
    {"AnHttp10AnswerWithALength", "HTTP/1.0 200 OK\r\nContent-Length: 8\r\n\r\n", "", 8},
    {"ALengthListOfOneValue", "HTTP/1.1 200 OK\r\nContent-Length: 8, 8\r\nContent-Length: 8\r\n\r\n", "", 8},
    {"ALargestLength", "HTTP/1.1 200 OK\r\nContent-Length: 9223372036854775807\r\n\r\n", "", 9223372036854775807},
    {"ChunkedAlone", "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n", ""},
    {"AFirstFinalStatusAfterInterimAnswers",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nContent-Length: 3\r\n\r\n"
     "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n",
     "", 8},
    {"A204HasNoBodyWhateverItsLengthSays", "HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\n", "", 0},
    {"ALengthThatIsNotANumber", "HTTP/1.1 200 OK\r\nContent-Length: eight\r\n\r\n", kNotANumber},
    {"ALengthWithAPlus", "HTTP/1.1 200 OK\r\nContent-Length: +2\r\n\r\n", kNotANumber},
    {"ANegativeLength", "HTTP/1.1 200 OK\r\nContent-Length: -2\r\n\r\n", kNotANumber},
    {"ALengthPast64Bits", "HTTP/1.1 200 OK\r\nContent-Length: 9223372036854775808\r\n\r\n", kNotANumber},
    {"AnEmptyLength", "HTTP/1.1 200 OK\r\nContent-Length: \r\n\r\n", kNotANumber},
    {"TwoDifferentLengths", "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nContent-Length: 9\r\n\r\n",
     "the server announced two different lengths"},
    {"TwoDifferentLengthsInAList", "HTTP/1.1 200 OK\r\nContent-Length: 8, 9\r\n\r\n",
     "the server announced two different lengths"},
    {"AFourDigitStatus", "HTTP/1.1 2000 OK\r\n\r\n", kNotHttp},
    {"ATwoDigitStatus", "HTTP/1.1 20 OK\r\n\r\n", kNotHttp},
    {"AStatusBelow100", "HTTP/1.1 099 Low\r\n\r\n", kNotHttp},
    {"AnotherVersion", "HTTP/2 200\r\n\r\n", kNotHttp},
    {"NotHttp", "8 bytes!\r\n\r\n", kNotHttp},
    {"AnInterimAnswerThenNoStatusLine", "HTTP/1.1 100 Continue\r\n\r\nContent-Length: 8\r\n\r\n", kNotHttp},
    {"AFoldedLine", "HTTP/1.1 200 OK\r\nX-Long: a\r\n b\r\n\r\n",
     "the server's headers hold a line folded onto the one before"},
    {"AFoldedLineWithATab", "HTTP/1.1 200 OK\r\nX-Long: a\r\n\tb\r\n\r\n",
     "the server's headers hold a line folded onto the one before"},
    {"ALineWithoutAColon", "HTTP/1.1 200 OK\r\nnot a header\r\n\r\n", kNotAHeader},
    {"ASpaceBeforeTheColon", "HTTP/1.1 200 OK\r\nContent-Length : 8\r\n\r\n", kNotAHeader},
    {"ANulInAName", WithNul("HTTP/1.1 200 OK\r\nX-N\0l: 1\r\n\r\n"), kNotAHeader},
    {"ADelInAName", "HTTP/1.1 200 OK\r\nX-D\x7fl: 1\r\n\r\n", kNotAHeader},
    {"ANulInAValue", WithNul("HTTP/1.1 200 OK\r\nX-Value: a\0b\r\n\r\n"),
     "the server's header \"X-Value\" holds a control character"},
    {"ABareCrInAValue", "HTTP/1.1 200 OK\r\nX-Value: a\rb\r\n\r\n",
     "the server's header \"X-Value\" holds a control character"},
    {"Http10Chunked", "HTTP/1.0 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
     "the server's HTTP/1.0 answer announces a transfer coding"},
    {"ATransferCodingList", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n",
     "the server's transfer coding \"gzip\" is not supported"},
    {"ChunkedTwice", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n",
     "the server's chunked body is malformed"},
    {"AContentCodingNotAskedFor", "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\n",
     "the server's answer is encoded as \"br\", which cannot be read"},
    {"TwoContentCodings", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip, gzip\r\n\r\n",
     "the server's answer is encoded as \"gzip, gzip\", which cannot be read"},
};

class AnswerHeadRule : public ::testing::TestWithParam<HeadCase> {};

TEST_P(AnswerHeadRule, LetsByOrRefusesWithItsReason) {
  const HeadCase& c = GetParam();
  const Read read = ReadHead(c.head);
  EXPECT_EQ(read.failure, c.failure);
  // Checked both ways: a head refused without a reason, or accepted with one, fails here.
  EXPECT_EQ(read.accepted, std::string(c.failure).empty());
  if (read.accepted) {
    EXPECT_EQ(read.length, c.length);
  }
}

// Each row's name becomes the test's name, so names must be unique and made only of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Heads, AnswerHeadRule, ::testing::ValuesIn(kHeads),
                         [](const auto& row) { return std::string(row.param.name); });

// The interim answers count toward the bound with the final one, and none of
// their headers stands for the final answer's.
TEST(AnswerHead, InterimAnswersCountTowardTheBoundAndKeepTheirOwnHeaders) {
  // The interim head alone is about 40960 bytes and final30 about 30720, so together they pass
  // 65536. With final20 the total is about 61440, still within the bound.
  const QByteArray interim =
      "HTTP/1.1 103 Early Hints\r\nContent-Type: text/html\r\n" + Headers("X-Interim-", 40 * 1024) + "\r\n";
  const QByteArray final30 = "HTTP/1.1 200 OK\r\n" + Headers("X-Final-", 30 * 1024) + "\r\n";
  const QByteArray final20 = "HTTP/1.1 200 OK\r\n" + Headers("X-Final-", 20 * 1024) + "\r\n";
  EXPECT_EQ(ReadHead(interim + final30).failure, "the server's headers are larger than 65536 bytes");
  AnswerHead reader;
  const QByteArray within = interim + final20;
  // split drops each '\n', which is added back, and leaves an empty piece after the last one,
  // which is skipped. The blank line "\r" becomes "\r\n" and is still handed over.
  for (const QByteArray& line : within.split('\n')) {
    if (!line.isEmpty()) {
      ASSERT_TRUE(reader.Take((line + '\n').constData(), line.size() + 1));
    }
  }
  EXPECT_TRUE(reader.Complete());
  EXPECT_EQ(reader.Status(), 200);
  // Content-Type appeared only in the interim head, so an empty result shows the final head's
  // headers alone are kept. The lowercase name also shows lookup ignores case.
  EXPECT_EQ(reader.Header("content-type"), "");
}

// A 101 is a final answer, as nothing asked to switch; the lines of a
// chunked body's trailer after the final head are let by.
TEST(AnswerHead, A101EndsTheHeadAndATrailerIsLetBy) {
  // The status read is 101 itself; the reader does not wait for another status line as it does
  // after a 100 or 103.
  EXPECT_EQ(ReadHead("HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n").status, 101);
  AnswerHead reader;
  // Once the blank line ends the final head, a line holding a control byte is still taken, unlike
  // ANulInAValue within the head.
  for (const char* line : {"HTTP/1.1 200 OK\r\n", "\r\n", "X-Trailer: \x01\r\n"})
    EXPECT_TRUE(reader.Take(line, qsizetype(std::strlen(line))));
}
}  // namespace
