// Any bytes as a server's answer, read as the fetch reads it: piece by piece
// as the socket hands them over, the body read when the status is a success,
// then the end of the connection.
//
// An input is a first line of numbers, the size limit of the body and the
// sizes of the pieces the answer comes in (the rest in one last piece), then
// the answer itself: "1024 5 17 3\nHTTP/1.1 200 OK\r\n...".
//
// Properties, besides no crash, no memory past the limits and no input read
// for longer than the runner's time limit:
// - the answer reads the same however it is cut: the same outcome, status,
//   body and reason as when it comes in one piece;
// - a body is never larger than the limit, decoded or not;
// - an answer read whole has no reason, a failed one has one of the reader's
//   kinds.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/network/HttpAnswer.h"

namespace {
// The bounds hold alike at any size; a small one keeps each input quick.
constexpr long long kLargestLimit = 64 * 1024;
constexpr int kMostPieces = 64;

struct Outcome {
  HttpAnswer::Step step = HttpAnswer::Step::More;
  int status = 0;
  int failureKind = 0;
  QByteArray failure;
  QByteArray body;
  bool operator==(const Outcome&) const = default;
};

// The answer in `pieces`, then the connection's end; the body is read only
// for a success, as the fetch does.
Outcome Read(const QList<QByteArray>& pieces, long long limit) {
  HttpAnswer answer(limit);
  HttpAnswer::Step step = HttpAnswer::Step::More;
  bool over = false;
  for (const QByteArray& piece : pieces) {
    step = answer.Take(piece);
    if (step == HttpAnswer::Step::Head) {
      if (!HttpAnswer::IsSuccess(answer.Status())) {
        over = true;
        break;
      }
      step = answer.ReadBody();
    }
    FUZZ_CHECK(answer.Body().size() <= limit, "a body of %lld bytes within %lld", (long long)answer.Body().size(),
               limit);
    if (step == HttpAnswer::Step::Done || step == HttpAnswer::Step::Failed) {
      over = true;
      break;
    }
  }
  if (!over) step = answer.Ended();
  return {step, answer.Status(), answer.FailureKind(), answer.Failure(), answer.Body()};
}

// The numbers of the first line, as far as they read.
QList<long long> Numbers(const QByteArray& line) {
  QList<long long> numbers;
  for (const QByteArray& word : line.split(' ')) {
    bool ok = false;
    const long long number = word.toLongLong(&ok);
    if (ok && number > 0) numbers.append(number);
  }
  return numbers;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype lineEnd = input.indexOf('\n');
  if (lineEnd < 0) return 0;
  const QList<long long> numbers = Numbers(input.left(lineEnd));
  if (numbers.isEmpty()) return 0;
  const long long limit = std::min(numbers.first(), kLargestLimit);
  const QByteArray answer = input.mid(lineEnd + 1);
  QList<QByteArray> pieces;
  qsizetype at = 0;
  for (qsizetype i = 1; i < numbers.size() && i <= kMostPieces && at < answer.size(); ++i) {
    const qsizetype piece = qsizetype(std::min<long long>(numbers[i], answer.size() - at));
    pieces.append(answer.mid(at, piece));
    at += piece;
  }
  pieces.append(answer.mid(at));
  const Outcome whole = Read({answer}, limit), cut = Read(pieces, limit);
  FUZZ_CHECK(whole == cut, "cut in %lld pieces: step %d/%d, status %d/%d, reason \"%s\"/\"%s\", body %lld/%lld bytes",
             (long long)pieces.size(), int(whole.step), int(cut.step), whole.status, cut.status,
             whole.failure.constData(), cut.failure.constData(), (long long)whole.body.size(),
             (long long)cut.body.size());
  const bool failed = whole.step == HttpAnswer::Step::Failed;
  FUZZ_CHECK(failed != whole.failure.isEmpty(), "a failure, and only a failure, says why");
  FUZZ_CHECK(!failed || whole.failureKind == kFetchFailed || whole.failureKind == kFetchTooLarge,
             "a failure of kind %d", whole.failureKind);
  return 0;
}
