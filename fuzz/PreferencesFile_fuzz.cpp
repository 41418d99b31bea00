// Any bytes as the preferences file, read as at start-up.
//
// Properties, besides no crash and no read that stalls (the runner's time
// limit):
// - a file read without a message is left as it was;
// - a damaged file gives one read-error message and is rewritten, and the
//   rewritten file reads back, without a message, to the values in force
//   (but for the language while it follows the system's: a damaged file read
//   before its automatic-language line keeps its stored language for this run
//   only, as a version-2 file does);
// - a rewrite that fails partway (the disk takes fewer bytes than the file
//   holds) says so, leaves the file in place byte for byte and leaves no
//   temporary file behind.
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>

#include "app/App.h"
#include "platform/NumberText.h"
#include "recent/OpenRecentModule_200.h"
#include "support/HeadlessProgram.h"
#include "tests/support/FirstStartValues.h"
#include "texts/AutoLangModule.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"

namespace {
// Every file this program writes is longer than this, so a disk with this much
// room left fails any rewrite partway.
constexpr std::size_t kShortestFile = 100;

// The values the file holds, as the file writes them.
struct Values {
  static constexpr int kSystemsLanguage = -1;

  String Longueur;
  int Unit, Langage, Orientation, IndexDefaultRecent;
  bool Automatic, CheckAtStart;
  std::vector<String> Paths;

  static Values InForce() {
    return {Format(App().Longueur, "###.00000"),
            App().Unit,
            AutoLangModule::Automatic ? kSystemsLanguage : RiredBasic::Langage,
            App().Orientation,
            OpenRecentModule_200::IndexDefaultRecent,
            AutoLangModule::Automatic,
            SparkleModule::CheckAtStart,
            OpenRecentModule_200::FilePathName};
  }
  bool operator==(const Values&) const = default;
};

QByteArray FileBytes() {
  QFile file(App().PrefFile);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutFile(const QByteArray& bytes) {
  QFile file(App().PrefFile);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    Fuzz::Broken("the fuzzer could not put the file in place");
  }
}

QStringList FolderEntries() {
  return QDir(QFileInfo(App().PrefFile).absolutePath())
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

Values ReadInFreshRun() {
  SetFirstStartValues();
  Fuzz::ForgetMessages();
  App().ReadPreferences();
  return Values::InForce();
}

void CheckRead(const QByteArray& file) {
  const Values read = ReadInFreshRun();
  if (Fuzz::Messages().empty()) {
    if (FileBytes() != file) Fuzz::Broken("a file read without a message was changed");
    return;
  }
  if (Fuzz::Messages().size() != 1 || !Fuzz::Messages()[0].Text.endsWith(". " + RiredBasic::ReadFileError)) {
    Fuzz::Broken("a damaged file gives one read-error message", Fuzz::Messages().back().Text);
  }
  const Values reread = ReadInFreshRun();
  if (!Fuzz::Messages().empty()) Fuzz::Broken("the rewritten file reads without a message", Fuzz::Messages()[0].Text);
  if (!(reread == read)) Fuzz::Broken("the rewritten file reads back to the values in force");
}

// Rewrites the file while the disk takes only `room` more bytes: a write
// beyond it fails instead of ending the run.
bool RewriteWithRoomFor(rlim_t room) {
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limited = saved;
  limited.rlim_cur = room;
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &limited);
  const bool written = App().WritePreferences();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, handler);
  return written;
}

void CheckFailedRewrite(std::size_t room) {
  const QByteArray before = FileBytes();
  const QStringList entries = FolderEntries();
  Fuzz::ForgetMessages();
  if (RewriteWithRoomFor(room)) Fuzz::Broken("a rewrite with too little room reports its failure");
  if (Fuzz::Messages().size() != 1 || !Fuzz::Messages()[0].Text.contains("(" + Str(-EFBIG) + ")")) {
    Fuzz::Broken("a failed rewrite shows the file-error message");
  }
  if (FileBytes() != before) Fuzz::Broken("a failed rewrite leaves the file byte for byte");
  if (FolderEntries() != entries) Fuzz::Broken("a failed rewrite leaves no temporary file", FolderEntries().join(", "));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Fuzz::StartProgram(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  PutFile(file);
  CheckRead(file);
  CheckFailedRewrite(size % kShortestFile);
  return 0;
}
