// Saves one file over and over, as another running copy of the program would:
//   save_loop PATH WRITER ROUNDS
// Round r saves SaveLoop::Contents(WRITER, r) whole. The exit status is 0 when
// every save succeeded; else 1, with the failed round on standard error.
#include <cstdio>
#include <cstdlib>

#include "platform/FileName.h"
#include "platform/SaveFile.h"
#include "support/SaveLoop.h"

namespace {
bool Save(const String& path, const QByteArray& contents, int& errorCode) {
  const auto file = SaveFile::Start(path, errorCode);
  if (!file) return false;
  if (file->Write(contents) && file->Commit()) return true;
  errorCode = file->ErrorCode();
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: save_loop PATH WRITER ROUNDS\n");
    return 2;
  }
  const String path = FileName::Decode(argv[1]);
  const int writer = std::atoi(argv[2]);
  const int rounds = std::atoi(argv[3]);
  for (int round = 0; round < rounds; ++round) {
    int errorCode = 0;
    if (!Save(path, SaveLoop::Contents(writer, round), errorCode)) {
      std::fprintf(stderr, "writer %d: round %d failed with code %d\n", writer, round, errorCode);
      return 1;
    }
  }
  return 0;
}
