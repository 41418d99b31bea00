/*
 * Exercises FolderItem against a real temporary folder: path handling and relatives, text streams
 * from OpenAsTextFile and CreateTextFile, folders, pictures, launching, and the preferences folder
 * from SpecialFolder. Each call leaves a code in that item's LastErrorCode, checked right after
 * it. CreateTextFile writes a temporary file beside the target and replaces the target only when
 * Close commits it; dropping the stream discards the temporary file. Permission tests skip under
 * the super-user, and the preferences tests save and restore HOME and XDG_CONFIG_HOME around each
 * test.
 */
#include <dirent.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "platform/Exceptions.h"
#include "platform/FileName.h"
#include "platform/FolderItem.h"
#include "platform/Picture.h"
#include "platform/Seams.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

namespace {

// Fixture over a QTemporaryDir that removes itself and its contents when the test ends; the
// helpers reach files inside it by name.
class FolderItemTest : public testing::Test {
protected:
  String PathOf(const String& name) const { return dir_.path() + u'/' + name; }

  // ASSERT in a void helper ends only the helper, not the test; a later read then shows the file
  // missing.
  void WriteBytes(const String& name, const QByteArray& bytes) const {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QByteArray ReadBytes(const String& name) const {
    QFile file(PathOf(name));
    // A missing or unreadable file reads as the marker <missing>, so a comparison fails visibly
    // instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // Names in the folder, to see that no temporary file is left behind.
  QStringList Entries() const {
    // Hidden names are listed too, so no leftover file escapes the check.
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  // Permissions are not enforced for the super-user.
  static bool PermissionsEnforced() { return geteuid() != 0; }

  QTemporaryDir dir_;
};

TEST_F(FolderItemTest, PathsNamesAndRelatives) {
  const FolderItem item("/alpha/beta/");
  // A trailing slash is dropped for a path that does not exist.
  EXPECT_EQ(item.AbsolutePath(), "/alpha/beta");
  EXPECT_EQ(item.Name(), "beta");
  EXPECT_EQ(item.DisplayName(), "beta");
  // Parents climb to the root, whose Parent is null.
  EXPECT_EQ(item.Parent()->AbsolutePath(), "/alpha");
  EXPECT_EQ(item.Parent()->Parent()->AbsolutePath(), "/");
  EXPECT_EQ(item.Parent()->Parent()->Parent(), nullptr);
  EXPECT_EQ(item.Child("gamma.txt")->AbsolutePath(), "/alpha/beta/gamma.txt");
  EXPECT_EQ(FolderItem("/").Child("etc")->Name(), "etc");
  // Dot segments are resolved even though the path does not exist.
  EXPECT_EQ(FolderItem("/a/./b/../c").AbsolutePath(), "/a/c");
  // Child takes a single name only: empty, dot entries and names with a slash give null.
  for (const char* bad : {"", ".", "..", "x/y"}) EXPECT_EQ(item.Child(bad), nullptr) << bad;

  // GetFolderItem accepts only absolute paths.
  EXPECT_EQ(GetFolderItem("relative/path"), nullptr);
  EXPECT_EQ(GetFolderItem(""), nullptr);
  ASSERT_NE(GetFolderItem(dir_.path()), nullptr);

  // A folder that exists ends with "/"; a file does not.
  const auto folder = GetFolderItem(dir_.path());
  EXPECT_TRUE(folder->Exists());
  EXPECT_TRUE(folder->Directory());
  EXPECT_EQ(folder->AbsolutePath(), dir_.path() + u'/');
  WriteBytes("f.txt", "x");
  EXPECT_EQ(folder->Child("f.txt")->AbsolutePath(), PathOf("f.txt"));
  EXPECT_FALSE(folder->Child("f.txt")->Directory());
  EXPECT_FALSE(folder->Child("none")->Exists());
}

TEST_F(FolderItemTest, LinesWrittenReadBackInOrder) {
  // The lines include an empty one, non-ASCII text, and leading and trailing blanks, all of which
  // must come back unchanged.
  const QStringList lines = {"Version", "3", "", "Größe 135.00000 €", "  blanks kept  ", "last"};
  FolderItem file(PathOf("prefs.txt"));
  auto out = file.CreateTextFile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(file.LastErrorCode(), FolderItem::kNoError);
  for (const auto& line : lines) out->WriteLine(line);
  out->Close();
  out->Close();  // a second close does nothing
  EXPECT_THROW(out->WriteLine("late"), IOException);
  // The file holds the lines in UTF-8, each ended by a single \n, the last included.
  EXPECT_EQ(ReadBytes("prefs.txt"), lines.join(u'\n').toUtf8() + "\n");

  auto in = file.OpenAsTextFile();
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(file.LastErrorCode(), FolderItem::kNoError);
  QStringList read;
  while (!in->AtEndOfFile()) read << in->ReadLine();
  // Reading is driven by AtEndOfFile, because ReadLine past the last line throws rather than
  // returning an empty string.
  EXPECT_EQ(read, lines);
  EXPECT_THROW(in->ReadLine(), IOException);
  in->Close();
  // A closed stream reports end of file and still throws on reading.
  EXPECT_TRUE(in->AtEndOfFile());
  EXPECT_THROW(in->ReadLine(), IOException);
}

TEST_F(FolderItemTest, ReadsEveryEndOfLine) {
  // Starts with a UTF-8 byte order mark, which must not appear in the first line. \r\n, a lone \r
  // and a lone \n each end one line, so \n\r\n and \r\r leave an empty line between, and the last
  // line needs no ending.
  WriteBytes("mixed.txt",
             "\xEF\xBB\xBF"
             "one\r\ntwo\rthree\n\r\nfive\r\rseven");
  auto in = FolderItem(PathOf("mixed.txt")).OpenAsTextFile();
  ASSERT_NE(in, nullptr);
  QStringList read;
  while (!in->AtEndOfFile()) read << in->ReadLine();
  EXPECT_EQ(read, QStringList({"one", "two", "three", "", "five", "", "seven"}));

  // An empty file is at its end as soon as it opens.
  WriteBytes("empty.txt", "");
  auto empty = FolderItem(PathOf("empty.txt")).OpenAsTextFile();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->AtEndOfFile());
  EXPECT_THROW(empty->ReadLine(), IOException);
}

TEST_F(FolderItemTest, OpenFailuresTellWhy) {
  // Codes are kept per item: each FolderItem reports the outcome of its own last call.
  FolderItem missing(PathOf("missing.txt"));
  EXPECT_EQ(missing.OpenAsTextFile(), nullptr);
  EXPECT_EQ(missing.LastErrorCode(), FolderItem::kFileNotFound);

  FolderItem inMissingFolder(PathOf("nowhere/missing.txt"));
  EXPECT_EQ(inMissingFolder.OpenAsTextFile(), nullptr);
  EXPECT_EQ(inMissingFolder.LastErrorCode(), FolderItem::kFileNotFound);

  FolderItem folder(dir_.path());
  EXPECT_EQ(folder.OpenAsTextFile(), nullptr);
  // Opening a folder as text reports not found.
  EXPECT_EQ(folder.LastErrorCode(), FolderItem::kFileNotFound);

  // A success clears the previous code.
  WriteBytes("present.txt", "x\n");
  FolderItem present(PathOf("present.txt"));
  // The path through a file fails on its own item, and the next item, opening present.txt, still
  // reports kNoError.
  EXPECT_EQ(FolderItem(PathOf("present.txt/x")).OpenAsTextFile(), nullptr);
  EXPECT_NE(present.OpenAsTextFile(), nullptr);
  EXPECT_EQ(present.LastErrorCode(), FolderItem::kNoError);
}

TEST_F(FolderItemTest, UnreadableFileIsAccessDenied) {
  // The super-user ignores mode bits, so a refusal could not be seen.
  if (!PermissionsEnforced()) GTEST_SKIP() << "the super-user reads any file";
  WriteBytes("locked.txt", "secret\n");
  // Mode 0 removes all permissions, read included.
  ASSERT_EQ(::chmod(PathOf("locked.txt").toUtf8().constData(), 0), 0);
  FolderItem locked(PathOf("locked.txt"));
  EXPECT_EQ(locked.OpenAsTextFile(), nullptr);
  EXPECT_EQ(locked.LastErrorCode(), FolderItem::kAccessDenied);
}

TEST_F(FolderItemTest, CreateFailuresTellWhy) {
  FolderItem inMissingFolder(PathOf("nowhere/prefs.txt"));
  EXPECT_EQ(inMissingFolder.CreateTextFile(), nullptr);
  // A missing parent folder and a parent that is a file both report the destination missing.
  EXPECT_EQ(inMissingFolder.LastErrorCode(), FolderItem::kDestinationDoesNotExist);

  WriteBytes("plain", "x");
  FolderItem underAFile(PathOf("plain/prefs.txt"));
  EXPECT_EQ(underAFile.CreateTextFile(), nullptr);
  EXPECT_EQ(underAFile.LastErrorCode(), FolderItem::kDestinationDoesNotExist);

  FolderItem aFolder(dir_.path());
  EXPECT_EQ(aFolder.CreateTextFile(), nullptr);
  // A folder cannot be replaced by a text file, which is reported as an invalid name.
  EXPECT_EQ(aFolder.LastErrorCode(), FolderItem::kInvalidName);
}

TEST_F(FolderItemTest, UnwritableFolderOrFileIsAccessDenied) {
  if (!PermissionsEnforced()) GTEST_SKIP() << "the super-user writes anywhere";
  ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
  // 0555 makes the folder unwritable; it is set back to 0755 afterwards so the temporary folder
  // can be removed.
  ASSERT_EQ(::chmod(PathOf("locked").toUtf8().constData(), 0555), 0);
  FolderItem inLocked(PathOf("locked/prefs.txt"));
  EXPECT_EQ(inLocked.CreateTextFile(), nullptr);
  EXPECT_EQ(inLocked.LastErrorCode(), FolderItem::kAccessDenied);
  ::chmod(PathOf("locked").toUtf8().constData(), 0755);

  // A read-only file is refused even though its folder is writable, and its contents stay as they
  // were.
  WriteBytes("readonly.txt", "keep\n");
  ASSERT_EQ(::chmod(PathOf("readonly.txt").toUtf8().constData(), 0444), 0);
  FolderItem readOnly(PathOf("readonly.txt"));
  EXPECT_EQ(readOnly.CreateTextFile(), nullptr);
  EXPECT_EQ(readOnly.LastErrorCode(), FolderItem::kAccessDenied);
  EXPECT_EQ(ReadBytes("readonly.txt"), "keep\n");
}

TEST_F(FolderItemTest, FileIsReplacedOnlyWhenTheStreamCloses) {
  WriteBytes("prefs.txt", "old\n");
  FolderItem file(PathOf("prefs.txt"));
  {
    auto out = file.CreateTextFile();
    ASSERT_NE(out, nullptr);
    out->WriteLine("new");
    // Until Close, the target keeps its old contents.
    EXPECT_EQ(ReadBytes("prefs.txt"), "old\n");
  }  // dropped without Close: discarded
  EXPECT_EQ(ReadBytes("prefs.txt"), "old\n");
  // Dropping the stream also removed its temporary file: only the target remains.
  EXPECT_EQ(Entries(), QStringList({"prefs.txt"}));

  auto out = file.CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->WriteLine("new");
  out->Close();
  EXPECT_EQ(ReadBytes("prefs.txt"), "new\n");
  EXPECT_EQ(Entries(), QStringList({"prefs.txt"}));
}

TEST_F(FolderItemTest, FailedCommitRaisesIOException) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
  FolderItem file(PathOf("sub/prefs.txt"));
  auto out = file.CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->WriteLine("line");
  // The folder, with the temporary file in it, disappears before the commit.
  ASSERT_TRUE(QDir(PathOf("sub")).removeRecursively());
  // Close reports the failed commit by throwing, and no target file appears.
  EXPECT_THROW(out->Close(), IOException);
  EXPECT_FALSE(QFile::exists(PathOf("sub/prefs.txt")));
}

// Lines are read in blocks: an end of line may straddle two blocks, and a line
// longer than the stream allows is refused without being read whole.
TEST_F(FolderItemTest, ReadsLinesAcrossBlocksUpToTheLongestAllowed) {
  constexpr int kBlock = 64 * 1024;
  const QByteArray first(kBlock - 1, 'a');
  // The first line is 65535 bytes, so its \r is the last byte of a 64 KiB block and its \n the
  // first byte of the next; together they must end one line, not two.
  WriteBytes("blocks.txt", first + "\r\nnext\n" + QByteArray(5000, 'b') + "\nafter\n");
  auto in = FolderItem(PathOf("blocks.txt")).OpenAsTextFile();
  ASSERT_NE(in, nullptr);
  // A limit equal to the first line's length admits it exactly.
  in->SetLongestLine(kBlock - 1);
  EXPECT_EQ(in->ReadLine(), String(first));
  EXPECT_EQ(in->ReadLine(), "next");
  // 5000 bytes of b exceed 4096, so ReadLine throws.
  in->SetLongestLine(4096);
  EXPECT_THROW(in->ReadLine(), IOException);
}

// Only a regular file is read or replaced; a link to one keeps its place and
// the file it leads to is saved.
struct SpecialCase {
  // OpenCode and CreateCode are the LastErrorCode values expected after OpenAsTextFile and after
  // CreateTextFile.
  const char* Name;
  std::function<void(const String& place, const String& folder)> Make;
  int OpenCode, CreateCode;
};

void PrintTo(const SpecialCase& c, std::ostream* out) { *out << c.Name; }

class SpecialFileTest : public FolderItemTest, public ::testing::WithParamInterface<SpecialCase> {};

// Paths go to the system calls as their UTF-8 bytes.
QByteArray Native(const String& path) { return path.toUtf8(); }

// ASSERT inside a helper stops only the helper; the lstat check that follows then fails the test.
void MakeFifo(const String& path) { ASSERT_EQ(::mkfifo(Native(path).constData(), 0600), 0); }
void MakeLink(const String& target, const String& link) {
  ASSERT_EQ(::symlink(Native(target).constData(), Native(link).constData()), 0);
}

TEST_P(SpecialFileTest, OnlyARegularFileIsReadOrReplaced) {
  const SpecialCase& c = GetParam();
  const String place = PathOf("prefs.txt");
  c.Make(place, dir_.path());
  // lstat does not follow a link, so before and after describe the place itself: a link must still
  // be a link after a save through it.
  struct stat before {};
  ASSERT_EQ(::lstat(Native(place).constData(), &before), 0);

  FolderItem item(place);
  // A non-null stream and kNoError must go together.
  EXPECT_EQ(item.OpenAsTextFile() != nullptr, c.OpenCode == FolderItem::kNoError);
  EXPECT_EQ(item.LastErrorCode(), c.OpenCode);
  auto out = item.CreateTextFile();
  EXPECT_EQ(item.LastErrorCode(), c.CreateCode);
  // The save is carried through and read back only when create succeeds; through a link, the text
  // lands in the file the link leads to.
  if (out) {
    out->WriteLine("new");
    out->Close();
    auto in = item.OpenAsTextFile();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->ReadLine(), "new");
  }
  // Whatever stood in the file's place is still of its kind.
  struct stat after {};
  ASSERT_EQ(::lstat(Native(place).constData(), &after), 0);
  // S_IFMT masks the file-type bits, so only the kind of entry is compared.
  EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
}

// A FIFO, a link to one and a link loop are refused for reading and writing; opening a FIFO for
// reading would otherwise wait for a writer and hang. A link to a missing file cannot be opened,
// but a save through it creates new.txt.
INSTANTIATE_TEST_SUITE_P(
    Places, SpecialFileTest,
    ::testing::Values(SpecialCase{"Fifo", [](const String& place, const String&) { MakeFifo(place); },
                                  FolderItem::kInvalidName, FolderItem::kInvalidName},
                      SpecialCase{"LinkToFifo",
                                  [](const String& place, const String& folder) {
                                    MakeFifo(folder + "/pipe");
                                    MakeLink("pipe", place);
                                  },
                                  FolderItem::kInvalidName, FolderItem::kInvalidName},
                      SpecialCase{"LinkLoop",
                                  [](const String& place, const String& folder) {
                                    // The two links point at each other, so resolving either never
                                    // reaches a file.
                                    MakeLink(folder + "/other", place);
                                    MakeLink(place, folder + "/other");
                                  },
                                  FolderItem::kInvalidName, FolderItem::kInvalidName},
                      SpecialCase{"LinkToFile",
                                  [](const String& place, const String& folder) {
                                    QFile target(folder + "/real.txt");
                                    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
                                    target.write("old\n");
                                    target.close();
                                    // The link target is relative, resolved from the folder that
                                    // holds the link.
                                    MakeLink("real.txt", place);
                                  },
                                  FolderItem::kNoError, FolderItem::kNoError},
                      SpecialCase{"LinkToMissingFile",
                                  [](const String& place, const String&) { MakeLink("new.txt", place); },
                                  FolderItem::kFileNotFound, FolderItem::kNoError}),
    [](const ::testing::TestParamInfo<SpecialCase>& row) { return row.param.Name; });

// Another save of the same file neither removes the temporary file of a save
// under way nor any file of the user's beside it, whatever its name.
TEST_F(FolderItemTest, ASaveLeavesASaveUnderWayAndTheUsersFilesAlone) {
  WriteBytes("prefs.txt", "old\n");
  // Names like prefs.txt with a six-character suffix, some off by one character, by length or by
  // base name; every one must survive both saves.
  const QStringList names = {"other.txt.Ab3xYz", "prefs.txt.000000",  "prefs.txt.Ab-xYz", "prefs.txt.Ab3xY",
                             "prefs.txt.Ab3xYz", "prefs.txt.Ab3xYz1", "prefs.txt.bak"};
  for (const String& name : names) WriteBytes(name, "x");
  FolderItem file(PathOf("prefs.txt"));
  auto underWay = file.CreateTextFile();
  ASSERT_NE(underWay, nullptr);
  underWay->WriteLine("first");

  // A second save of the same file starts while the first is still open.
  auto out = file.CreateTextFile();
  ASSERT_NE(out, nullptr);
  out->WriteLine("second");
  out->Close();
  underWay->Close();
  // The save closed last wins: underWay closes after out, so its line is the file's content.
  EXPECT_EQ(ReadBytes("prefs.txt"), "first\n");
  QStringList expected = names + QStringList{"prefs.txt"};
  // Sorted without regard to case to match the order Entries lists; neither save may leave a
  // temporary file.
  expected.sort(Qt::CaseInsensitive);
  EXPECT_EQ(Entries(), expected);
}

TEST_F(FolderItemTest, FoldersAreCreatedAndDeleted) {
  FolderItem nested(PathOf("a/b/c"));
  // The intermediate folders a and b are created too.
  nested.CreateAsFolder();
  EXPECT_EQ(nested.LastErrorCode(), FolderItem::kNoError);
  EXPECT_TRUE(nested.Directory());
  // Creating a folder that already exists is not an error.
  nested.CreateAsFolder();  // already there
  EXPECT_EQ(nested.LastErrorCode(), FolderItem::kNoError);

  WriteBytes("a/b/c/file.txt", "x");
  FolderItem fileInTheWay(PathOf("a/b/c/file.txt"));
  fileInTheWay.CreateAsFolder();
  // A file already at the path is an invalid name for a folder, and a path below a file has no
  // destination.
  EXPECT_EQ(fileInTheWay.LastErrorCode(), FolderItem::kInvalidName);
  FolderItem belowAFile(PathOf("a/b/c/file.txt/d"));
  belowAFile.CreateAsFolder();
  EXPECT_EQ(belowAFile.LastErrorCode(), FolderItem::kDestinationDoesNotExist);

  FolderItem notEmpty(PathOf("a/b/c"));
  EXPECT_FALSE(notEmpty.Delete());
  // A folder with a file in it is not deleted and reports kFileInUse.
  EXPECT_EQ(notEmpty.LastErrorCode(), FolderItem::kFileInUse);
  EXPECT_TRUE(fileInTheWay.Delete());
  EXPECT_EQ(fileInTheWay.LastErrorCode(), FolderItem::kNoError);
  EXPECT_FALSE(fileInTheWay.Exists());
  EXPECT_TRUE(notEmpty.Delete());
  EXPECT_FALSE(notEmpty.Exists());
  // Deleting what is already gone returns false with kFileNotFound.
  EXPECT_FALSE(notEmpty.Delete());
  EXPECT_EQ(notEmpty.LastErrorCode(), FolderItem::kFileNotFound);
}

TEST_F(FolderItemTest, OpensPictureFiles) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(PathOf("Swap.jpg"), "JPG"));
  const auto picture = FolderItem(PathOf("Swap.jpg")).OpenAsPicture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);

  WriteBytes("notes.jpg", "not a picture\n");
  // Content that is not a picture, a missing file and a folder all give null, whatever the
  // extension.
  EXPECT_EQ(FolderItem(PathOf("notes.jpg")).OpenAsPicture(), nullptr);
  EXPECT_EQ(FolderItem(PathOf("missing.jpg")).OpenAsPicture(), nullptr);
  EXPECT_EQ(FolderItem(dir_.path()).OpenAsPicture(), nullptr);
}

// Only an existing plain file is handed to the system; the item tells whether
// it opened.
TEST_F(FolderItemTest, LaunchHandsOnlyExistingFilesToTheSystem) {
  WriteBytes("manual.pdf", "%PDF-1.4\n");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  std::vector<String> handed;
  bool opens = true;
  // The handler stands in for the system: it records each path it is given and answers with opens,
  // which each case sets.
  Seams::SetLaunchHandler([&](const String& path) {
    handed.push_back(path);
    return opens;
  });
  struct Case {
    const char* Name;
    bool Opens;
    int Code;
  };
  // Only the existing file reaches the handler, and a refusal becomes kCannotOpen. A folder is
  // kCannotOpen without asking, and a missing file is kFileNotFound.
  const Case cases[] = {{"manual.pdf", true, FolderItem::kNoError},
                        {"manual.pdf", false, FolderItem::kCannotOpen},
                        {"folder", true, FolderItem::kCannotOpen},
                        {"missing.pdf", true, FolderItem::kFileNotFound}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Name) + (c.Opens ? ", opens" : ", refused"));
    handed.clear();
    opens = c.Opens;
    FolderItem item(PathOf(c.Name));
    item.Launch();
    EXPECT_EQ(item.LastErrorCode(), c.Code);
    const bool isFile = String(c.Name) == "manual.pdf";
    EXPECT_EQ(handed, isFile ? std::vector<String>{PathOf(c.Name)} : std::vector<String>{});
  }
  Seams::SetLaunchHandler({});
}

// The names in a folder as the system spells them.
std::vector<QByteArray> EntryBytes(const QByteArray& folder) {
  // readdir gives names as raw bytes, so a name that is not UTF-8 is compared exactly rather than
  // through a QString.
  std::vector<QByteArray> names;
  if (DIR* entries = ::opendir(folder.constData())) {
    while (const dirent* entry = ::readdir(entries)) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(entries);
  }
  return names;
}

class PreferencesFolderTest : public FolderItemTest {
protected:
  // The tests change process environment variables, so they are saved here and restored in
  // TearDown even after a failure.
  void SetUp() override {
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    savedHome_ = qgetenv("HOME");
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", savedConfig_);
    qputenv("HOME", savedHome_);
  }
  QByteArray savedConfig_, savedHome_;
};

TEST_F(PreferencesFolderTest, XdgConfigHomeIsCreatedWhenMissing) {
  qputenv("XDG_CONFIG_HOME", PathOf("config/home").toUtf8());
  const auto folder = SpecialFolder::Preferences();
  ASSERT_NE(folder, nullptr);
  // Preferences creates the missing config/home chain and reports it with a trailing slash.
  EXPECT_EQ(folder->AbsolutePath(), PathOf("config/home/"));
  EXPECT_TRUE(folder->Directory());
}

// Folder names that are not UTF-8 are kept byte for byte: no folder with a
// replacement character in its name is made in their place.
TEST_F(PreferencesFolderTest, FolderNamesThatAreNotUtf8AreKept) {
  // 0xE9 alone is not valid UTF-8, so this folder name survives only if paths are kept as bytes.
  const QByteArray folder = FileName::Encode(dir_.path()) + "/Caf\xE9";
  for (const bool fromHome : {false, true}) {
    SCOPED_TRACE(fromHome ? "HOME" : "XDG_CONFIG_HOME");
    qputenv("HOME", folder);
    // For the HOME pass, XDG_CONFIG_HOME is set empty, so Preferences falls back to $HOME/.config.
    qputenv("XDG_CONFIG_HOME", fromHome ? QByteArray() : folder + "/config");
    const auto preferences = SpecialFolder::Preferences();
    ASSERT_NE(preferences, nullptr);
    const QByteArray expected = folder + (fromHome ? "/.config" : "/config");
    EXPECT_EQ(FileName::Encode(preferences->AbsolutePath()), expected + "/");
    struct stat info {};
    EXPECT_EQ(::stat(expected.constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
  }
  // The temporary folder must hold only the byte-exact folder, with no twin spelled with a
  // replacement character.
  EXPECT_EQ(EntryBytes(FileName::Encode(dir_.path())), std::vector<QByteArray>{"Caf\xE9"});
  // Names Qt's own removal of the folder cannot spell.
  for (const QByteArray& made : {folder + "/config", folder + "/.config", folder}) ::rmdir(made.constData());
}

TEST_F(PreferencesFolderTest, FallsBackToDotConfigInHome) {
  qputenv("HOME", dir_.path().toUtf8());
  // Both an empty and a relative XDG_CONFIG_HOME are passed over in favour of $HOME/.config.
  for (const QByteArray& config : {QByteArray(), QByteArray("relative/config")}) {
    qputenv("XDG_CONFIG_HOME", config);
    const auto folder = SpecialFolder::Preferences();
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->AbsolutePath(), PathOf(".config/"));
    EXPECT_TRUE(folder->Directory());
  }
}

}  // namespace
