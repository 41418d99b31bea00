// Saving a file whole: what is refused and why, the leftovers of killed saves
// told from the user's files, two running copies saving at once, and the
// order of the system calls that puts the new contents in place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "platform/FileName.h"
#include "platform/FolderItem.h"
#include "platform/SaveFile.h"
#include "platform/TextInputStream.h"
#include "support/SaveLeftovers.h"
#include "support/SaveLoop.h"

extern char** environ;

namespace {
constexpr char kPrevious[] = "the previous contents\n";

QByteArray Bytes(const QByteArray& path) {
  QFile file(FileName::Decode(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QByteArray& path, const QByteArray& bytes) {
  QFile file(FileName::Decode(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

class SaveFileTest : public ::testing::Test {
protected:
  QByteArray Path(const QByteArray& name) const { return FileName::Encode(folder_.path()) + "/" + name; }
  QStringList Entries() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder_;
};

bool Save(const QByteArray& path, const QByteArray& contents) {
  int errorCode = 0;
  const auto file = SaveFile::Start(FileName::Decode(path), errorCode);
  return file && file->Write(contents) && file->Commit();
}

struct Refusal {
  const char* Name;
  const char* File;  // in the test's folder
  std::function<void(const QByteArray& folder)> Make;
  int Code;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.Name; }

class SaveFileRefusalTest : public SaveFileTest, public ::testing::WithParamInterface<Refusal> {};

// Nothing is written: every entry of the folder stays as it was made.
TEST_P(SaveFileRefusalTest, SaysWhyAndLeavesTheFolderAsItWas) {
  const Refusal& c = GetParam();
  c.Make(FileName::Encode(folder_.path()));
  const QStringList before = Entries();
  int errorCode = FolderItem::kNoError;
  EXPECT_EQ(SaveFile::Start(FileName::Decode(Path(c.File)), errorCode), nullptr);
  EXPECT_EQ(errorCode, c.Code);
  EXPECT_EQ(Entries(), before);
}

// The temporary file's name outgrows the longest name the system takes.
const QByteArray kLongName(240, 'n');

INSTANTIATE_TEST_SUITE_P(
    Places, SaveFileRefusalTest,
    ::testing::Values(
        Refusal{"MissingFolder", "none/file", [](const QByteArray&) {}, FolderItem::kDestinationDoesNotExist},
        Refusal{"FileForAFolder", "plain/file", [](const QByteArray& folder) { WriteBytes(folder + "/plain", "x"); },
                FolderItem::kDestinationDoesNotExist},
        Refusal{"Folder", "file", [](const QByteArray& folder) { ASSERT_EQ(::mkdir(folder + "/file", 0700), 0); },
                FolderItem::kInvalidName},
        Refusal{"Fifo", "file", [](const QByteArray& folder) { ASSERT_EQ(::mkfifo(folder + "/file", 0600), 0); },
                FolderItem::kInvalidName},
        Refusal{"LinkLoop", "file",
                [](const QByteArray& folder) { ASSERT_EQ(::symlink(folder + "/file", folder + "/file"), 0); },
                FolderItem::kInvalidName},
        Refusal{"LinkIntoAMissingFolder", "file",
                [](const QByteArray& folder) { ASSERT_EQ(::symlink(folder + "/none/file", folder + "/file"), 0); },
                FolderItem::kDestinationDoesNotExist},
        Refusal{"NameTooLongForTheTemporaryFile", kLongName.constData(),
                [](const QByteArray& folder) { WriteBytes(folder + "/" + kLongName, kPrevious); },
                FolderItem::kInvalidName}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return row.param.Name; });

// A failure that has no code of its own carries the system's error number.
TEST_F(SaveFileTest, ATemporaryFileThatCannotBeMadeCarriesTheSystemsError) {
  WriteBytes(Path("file"), kPrevious);
  rlimit saved{};
  ::getrlimit(RLIMIT_NOFILE, &saved);
  rlimit none = saved;
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_NOFILE, &none);
  int errorCode = FolderItem::kNoError;
  const auto file = SaveFile::Start(FileName::Decode(Path("file")), errorCode);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(file, nullptr);
  EXPECT_EQ(errorCode, -EMFILE);
  EXPECT_EQ(Entries(), QStringList{"file"});
}

// Something put in the file's place while it was written: the save fails, and
// its temporary file goes.
TEST_F(SaveFileTest, AFolderPutInThePlaceDuringTheSaveFailsIt) {
  int errorCode = FolderItem::kNoError;
  const auto file = SaveFile::Start(FileName::Decode(Path("file")), errorCode);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(file->Write(kPrevious));
  ASSERT_EQ(::mkdir(Path("file"), 0700), 0);
  EXPECT_FALSE(file->Commit());
  EXPECT_EQ(file->ErrorCode(), FolderItem::kInvalidName);
  EXPECT_EQ(Entries(), QStringList{"file"});
}

TEST_F(SaveFileTest, ASaveRemovesATrueLeftoverAndNoFileOfTheUsers) {
  WriteBytes(Path("Prefs.txt"), kPrevious);
  const SaveLeftovers leftovers(Path("Prefs.txt"));
  ASSERT_TRUE(Save(Path("Prefs.txt"), "new\n"));
  EXPECT_EQ(Bytes(Path("Prefs.txt")), "new\n");
  EXPECT_TRUE(leftovers.TrueLeftoverGone());
  EXPECT_EQ(leftovers.Changed(), QStringList());
}

// Descriptor 0 free, as in a program started with its standard input closed:
// the first file opened is given 0, and saves and reads go on as ever.
TEST_F(SaveFileTest, SavesAndReadsWithStandardInputClosed) {
  WriteBytes(Path("file"), kPrevious);
  const int kept = ::fcntl(0, F_DUPFD_CLOEXEC, 3);
  ASSERT_GE(kept, 0);
  ::close(0);
  const bool saved = Save(Path("file"), "saved\n");
  String line;
  if (auto in = FolderItem(FileName::Decode(Path("file"))).OpenAsTextFile()) line = in->ReadLine();
  const bool zeroFreeAgain = ::fcntl(0, F_GETFD) < 0;
  ::dup2(kept, 0);
  ::close(kept);
  EXPECT_TRUE(saved);
  EXPECT_EQ(Bytes(Path("file")), "saved\n");
  EXPECT_EQ(line, "saved");
  EXPECT_EQ(Entries(), QStringList{"file"});
  EXPECT_TRUE(zeroFreeAgain) << "a file was left open";
}

// Two running copies of the program, each saving the same file over and over.
TEST_F(SaveFileTest, TwoProgramsSavingAtOnceLoseNothing) {
  constexpr int kRounds = 400;
  const QByteArray path = Path("Prefs.txt");
  WriteBytes(path, SaveLoop::Contents(0, 0));
  std::vector<pid_t> writers;
  for (const char* writer : {"1", "2"}) {
    const QByteArray rounds = QByteArray::number(kRounds);
    char* argv[] = {const_cast<char*>(SAVE_LOOP), const_cast<char*>(path.constData()), const_cast<char*>(writer),
                    const_cast<char*>(rounds.constData()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, SAVE_LOOP, nullptr, nullptr, argv, environ), 0);
    writers.push_back(pid);
  }
  // The file is read while they save: at every moment it is one of their files, whole.
  int reads = 0;
  int broken = 0;
  for (std::size_t running = writers.size(); running > 0;) {
    broken += SaveLoop::IsWhole(Bytes(path)) ? 0 : 1;
    ++reads;
    running = 0;
    for (pid_t& pid : writers) {
      int status = 0;
      if (pid == 0) continue;
      if (::waitpid(pid, &status, WNOHANG) == 0) {
        ++running;
        continue;
      }
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed (status " << status << ")";
      pid = 0;
    }
  }
  EXPECT_EQ(broken, 0) << "of " << reads << " reads";
  EXPECT_TRUE(SaveLoop::IsWhole(Bytes(path)));
  EXPECT_EQ(Entries(), QStringList{"Prefs.txt"});
}

// The system calls of one save by another program, as strace writes them, with
// each descriptor followed by the path it names ("fsync(3</folder/file>) = 0").
QStringList TracedSave(const QByteArray& path, const QString& log) {
  QProcess strace;
  // The leak checker of a sanitizer build cannot run under a tracer.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
  strace.setProcessEnvironment(environment);
  strace.start("strace",
               {"-f", "-y", "-qq", "-s", "4096", "-o", log, "-e", "trace=fsync,fdatasync,rename,renameat,renameat2",
                SAVE_LOOP, FileName::Decode(path), "1", "1"});
  EXPECT_TRUE(strace.waitForFinished(60'000));
  EXPECT_EQ(strace.exitCode(), 0) << strace.readAllStandardError().toStdString();
  QFile file(log);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << log.toStdString();
  return String::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// A crash right after the rename must find the new contents on the disk, not
// an empty file: the temporary file is flushed before it takes the file's name.
TEST_F(SaveFileTest, TheTemporaryFileReachesTheDiskBeforeItsRename) {
  if (QStandardPaths::findExecutable("strace").isEmpty()) GTEST_SKIP() << "strace is not installed";
  const QByteArray path = Path("Prefs.txt");
  WriteBytes(path, kPrevious);
  QTemporaryDir logFolder;
  const QStringList calls = TracedSave(path, logFolder.filePath("calls"));
  EXPECT_EQ(Bytes(path), SaveLoop::Contents(1, 0));

  const QRegularExpression flushCall(R"re(\b(fsync|fdatasync)\(\d+<([^>]*)>\) = 0)re");
  const QRegularExpression renameCall(R"re(\brename(at2?)?\([^"]*"([^"]*)"[^"]*"([^"]*)".*\) = 0)re");
  QStringList flushed;  // the files flushed so far
  int renames = 0;
  for (const QString& call : calls) {
    if (const auto found = flushCall.match(call); found.hasMatch()) flushed << found.captured(2);
    const auto found = renameCall.match(call);
    if (!found.hasMatch()) continue;
    ++renames;
    SCOPED_TRACE(call.toStdString());
    EXPECT_EQ(FileName::Encode(found.captured(3)), path);
    EXPECT_TRUE(found.captured(2).contains(".orvalis-save-"));
    EXPECT_TRUE(flushed.contains(found.captured(2))) << "flushed before: " << flushed.join(", ").toStdString();
  }
  EXPECT_EQ(renames, 1) << calls.join("\n").toStdString();
}
}  // namespace
