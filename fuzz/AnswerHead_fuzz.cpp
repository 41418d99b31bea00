// Any bytes as the head of a server's answer, read line by line as the
// transfer hands the lines over, then the body's framing judged once the
// final head is in.
//
// Properties, besides no crash and no input read for longer than the
// runner's time limit:
// - the head is never taken past kNetworkMaxHeaderBytes;
// - a refused head says why, and stays refused;
// - a length let by is a number no smaller than -1, and 0 for a body-less
//   status.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/network/AnswerHead.h"
#include "platform/network/NetworkFetch.h"

namespace {
constexpr int kLowestStatus = 100;
constexpr int kHighestStatus = 999;
constexpr int kNoContent = 204;
constexpr int kNotModified = 304;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  AnswerHead head;
  qsizetype taken = 0;
  bool refused = false;
  for (qsizetype at = 0; at < input.size();) {
    const qsizetype end = input.indexOf('\n', at);
    const qsizetype next = end < 0 ? input.size() : end + 1;
    const bool wasComplete = head.Complete();
    if (!head.Take(input.constData() + at, next - at)) {
      refused = true;
      break;
    }
    if (!wasComplete) taken += next - at;
    at = next;
  }
  FUZZ_CHECK(taken <= kNetworkMaxHeaderBytes, "a head of %lld bytes taken", (long long)taken);
  if (refused) {
    FUZZ_CHECK(!head.Failure().isEmpty(), "a refused head says why");
    FUZZ_CHECK(!head.Take("\r\n", 2) && !head.AcceptBody(), "a refused head stays refused");
    return 0;
  }
  if (!head.Complete()) return 0;
  const bool accepted = head.AcceptBody();
  FUZZ_CHECK(accepted == head.Failure().isEmpty(), "a refusal, and only a refusal, says why");
  if (!accepted) return 0;
  FUZZ_CHECK(head.AnnouncedLength() >= -1, "a length of %lld", head.AnnouncedLength());
  const int status = head.Status();
  FUZZ_CHECK(status >= kLowestStatus && status <= kHighestStatus, "a status of %d", status);
  FUZZ_CHECK((status != kNoContent && status != kNotModified) || head.AnnouncedLength() <= 0 ||
                 !head.Header("transfer-encoding").isEmpty(),
             "a body-less %d announces %lld bytes", status, head.AnnouncedLength());
  return 0;
}
