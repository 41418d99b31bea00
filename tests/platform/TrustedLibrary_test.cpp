// The trusted loader on real files: a library copied into a bundle of the
// test's own, then spoiled one way at a time. Each refusal says why and leaves
// nothing of the library loaded. The owners the rule accepts are tried as an
// ordinary user meets them, in a child process that runs as one.
#include <dlfcn.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "platform/TrustedLibrary.h"
#include "platform/TrustedLibraryFixture.h"

namespace {
// The one file name the loader is asked for in every test; copies of the fixture library are
// placed under this name.
constexpr const char* kLibraryName = "libFixture.so";
// 0755 lets only the owner write; group and others may read and search, which is the mode a good
// bundle keeps throughout.
constexpr mode_t kOwnerOnly = 0755;
// Each adds exactly one write bit, so a spoiled bundle differs from a good one by a single
// permission.
constexpr mode_t kGroupWrites = kOwnerOnly | S_IWGRP;
constexpr mode_t kOthersWrite = kOwnerOnly | S_IWOTH;

// A bundle in a temporary folder holding the fixture library at
// Contents/MacOS/Sparkle.framework, everything written by its owner alone.
class TrustedBundle {
public:
  // mkpath and the copy leave modes of their own, so each folder made here and the library are set
  // to kOwnerOnly; the bundle root keeps the mode QTemporaryDir gave it, writable by its owner
  // alone.
  TrustedBundle() {
    EXPECT_TRUE(QDir(Q(Bundle())).mkpath("Contents/MacOS/Sparkle.framework"));
    for (const std::string& folder : {Contents(), MacOS(), Folder()}) chmod(folder.c_str(), kOwnerOnly);
    EXPECT_TRUE(QFile::copy(TRUSTED_LIBRARY_FIXTURE, Q(Library())));
    chmod(Library().c_str(), kOwnerOnly);
  }

  // Every path grows from the temporary folder's absolute path, e.g. Library() is Bundle()
  // followed by "/Contents/MacOS/", the framework folder and "/libFixture.so".
  std::string Bundle() const { return dir_.path().toStdString(); }
  std::string Contents() const { return Bundle() + "/Contents"; }
  std::string MacOS() const { return Contents() + "/MacOS"; }
  std::string Folder() const { return MacOS() + "/Sparkle.framework"; }
  std::string Library() const { return Folder() + "/" + kLibraryName; }

  // Every folder from the bundle down and the library, as the rule walks them.
  std::vector<std::string> Way() const { return {Bundle(), Contents(), MacOS(), Folder(), Library()}; }

private:
  static QString Q(const std::string& path) { return QString::fromStdString(path); }
  // QTemporaryDir removes the folder with everything in it when the bundle goes, so each test
  // starts from a fresh bundle.
  QTemporaryDir dir_;
};

// The defaults describe a load that should succeed; refusal rows override the entry name or the
// version.
TrustedLibrary::Loaded<TrustedFixtureInterface> LoadFrom(const std::string& folder,
                                                         const char* entry = kTrustedFixtureEntry,
                                                         int version = kTrustedFixtureVersion) {
  return TrustedLibrary::LoadInterface<TrustedFixtureInterface>(folder, kLibraryName, entry, version);
}

// Whether the library at `path` is in the process now.
bool IsLoaded(const std::string& path) {
  // RTLD_NOLOAD hands back a handle only for a library already in the process and never loads one;
  // the dlclose gives back the reference that this successful call took.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library != nullptr;
}

// Moves `path` aside and puts a link to the moved copy in its place.
void ReplaceWithLink(const std::string& path) {
  // The link points at a real copy with the same contents and mode, so only the link itself can be
  // the reason for a refusal.
  const std::string real = path + ".real";
  ASSERT_EQ(rename(path.c_str(), real.c_str()), 0);
  ASSERT_EQ(symlink(real.c_str(), path.c_str()), 0);
}

// A failed ASSERT here returns only from this helper; the failure is recorded, but the calling
// test goes on.
void Chmod(const std::string& path, mode_t mode) { ASSERT_EQ(chmod(path.c_str(), mode), 0) << path; }

TEST(TrustedLibrary, LoadsAGoodCopyAndKeepsItLoaded) {
  TrustedBundle bundle;
  // The same folder spelled plainly, with a trailing slash and with a doubled slash; each spelling
  // must load.
  for (const std::string& folder : {bundle.Folder(), bundle.Folder() + "/", bundle.MacOS() + "//Sparkle.framework"}) {
    SCOPED_TRACE(folder);
    const auto loaded = LoadFrom(folder);
    ASSERT_NE(loaded.functions, nullptr) << loaded.reason;
    EXPECT_EQ(loaded.functions->interfaceVersion, kTrustedFixtureVersion);
    EXPECT_EQ(loaded.reason, "");
  }
  // Every Loaded value has gone out of scope by now, so this checks that the library stays in the
  // process after them.
  EXPECT_TRUE(IsLoaded(bundle.Library()));
}

// How each refusal is set up in a good bundle, the folder then asked for, and
// the reason the loader must give (the system's own words may follow it).
struct Refusal {
  const char* name;
  void (*spoil)(const TrustedBundle& bundle);
  std::string (*reason)(const TrustedBundle& bundle);
  // With these defaults most rows give only name, spoil and reason; a row that overrides folder
  // must restate entry and version, because the fields are filled by position.
  const char* entry = kTrustedFixtureEntry;
  int version = kTrustedFixtureVersion;
  std::string (*folder)(const TrustedBundle& bundle) = [](const TrustedBundle& b) { return b.Folder(); };
};

// The spoil step of rows that leave the bundle as built and go wrong only in how they ask.
void Untouched(const TrustedBundle&) {}

// Links are refused by the kind of entry they replace: a library link is "not a regular file",
// while a link to the framework folder or to Contents is "not a folder", even when the folder is
// asked for with a trailing slash.
const Refusal kRefusals[] = {
    {"LibraryMissing", [](const TrustedBundle& b) { ASSERT_EQ(unlink(b.Library().c_str()), 0); },
     [](const TrustedBundle& b) { return b.Library() + " is missing"; }},
    {"FolderMissing", [](const TrustedBundle& b) { QDir(QString::fromStdString(b.Folder())).removeRecursively(); },
     [](const TrustedBundle& b) { return b.Folder() + " is missing"; }},
    {"LibraryIsALink", [](const TrustedBundle& b) { ReplaceWithLink(b.Library()); },
     [](const TrustedBundle& b) { return b.Library() + " is not a regular file"; }},
    {"FolderIsALink", [](const TrustedBundle& b) { ReplaceWithLink(b.Folder()); },
     [](const TrustedBundle& b) { return b.Folder() + " is not a folder"; }},
    {"FolderIsALinkAskedWithASlash", [](const TrustedBundle& b) { ReplaceWithLink(b.Folder()); },
     [](const TrustedBundle& b) { return b.Folder() + " is not a folder"; }, kTrustedFixtureEntry,
     kTrustedFixtureVersion, [](const TrustedBundle& b) { return b.Folder() + "/"; }},
    {"ContentsIsALink", [](const TrustedBundle& b) { ReplaceWithLink(b.Contents()); },
     [](const TrustedBundle& b) { return b.Contents() + " is not a folder"; }},
    {"LibraryIsAFolder",
     [](const TrustedBundle& b) {
       // A folder of the library's name with the good mode, so only the kind of entry is wrong.
       ASSERT_EQ(unlink(b.Library().c_str()), 0);
       ASSERT_EQ(mkdir(b.Library().c_str(), kOwnerOnly), 0);
     },
     [](const TrustedBundle& b) { return b.Library() + " is not a regular file"; }},
    {"FolderIsAFile",
     [](const TrustedBundle& b) {
       // The framework folder is replaced by a file of the same name, so the path exists but
       // cannot be walked into.
       QDir(QString::fromStdString(b.Folder())).removeRecursively();
       QFile::copy(TRUSTED_LIBRARY_FIXTURE, QString::fromStdString(b.Folder()));
     },
     [](const TrustedBundle& b) { return b.Folder() + " is not a folder"; }},
    {"LibraryWritableByGroup", [](const TrustedBundle& b) { Chmod(b.Library(), kGroupWrites); },
     [](const TrustedBundle& b) { return b.Library() + " may be written by others"; }},
    {"LibraryWritableByOthers", [](const TrustedBundle& b) { Chmod(b.Library(), kOthersWrite); },
     [](const TrustedBundle& b) { return b.Library() + " may be written by others"; }},
    {"FolderWritableByGroup", [](const TrustedBundle& b) { Chmod(b.Folder(), kGroupWrites); },
     [](const TrustedBundle& b) { return b.Folder() + " may be written by others"; }},
    {"MacOSWritableByGroup", [](const TrustedBundle& b) { Chmod(b.MacOS(), kGroupWrites); },
     [](const TrustedBundle& b) { return b.MacOS() + " may be written by others"; }},
    {"ContentsWritableByOthers", [](const TrustedBundle& b) { Chmod(b.Contents(), kOthersWrite); },
     [](const TrustedBundle& b) { return b.Contents() + " may be written by others"; }},
    {"BundleWritableByGroup", [](const TrustedBundle& b) { Chmod(b.Bundle(), kGroupWrites); },
     [](const TrustedBundle& b) { return b.Bundle() + " may be written by others"; }},
    {"NotALibrary",
     [](const TrustedBundle& b) {
       // The library keeps its name and mode but becomes a 21-byte shell script, so only the load
       // itself can fail; the reason ends with ": " because the system's words follow it.
       QFile file(QString::fromStdString(b.Library()));
       ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
       ASSERT_EQ(file.write("#!/bin/sh\necho hello\n"), 21);
     },
     [](const TrustedBundle& b) { return b.Library() + " cannot be loaded: "; }},
    {"WithoutTheEntry", Untouched, [](const TrustedBundle& b) { return b.Library() + " is not the expected library"; },
     "NoSuchEntry"},
    {"OtherInterfaceVersion", Untouched,
     [](const TrustedBundle& b) { return b.Folder() + "/" + kLibraryName + " speaks another interface"; },
     kTrustedFixtureEntry, kTrustedFixtureVersion + 1},
    {"NotAnAbsolutePath", Untouched,
     [](const TrustedBundle&) { return std::string("Contents/MacOS is not an absolute path"); }, kTrustedFixtureEntry,
     kTrustedFixtureVersion, [](const TrustedBundle&) { return std::string("Contents/MacOS"); }},
    {"NoFolder", Untouched, [](const TrustedBundle&) { return std::string(" is not an absolute path"); },
     kTrustedFixtureEntry, kTrustedFixtureVersion, [](const TrustedBundle&) { return std::string(); }},
    {"StepsBack", Untouched,
     [](const TrustedBundle& b) {
       // The ".." leads back to the same good library, yet the path must be refused, and the
       // reason names the whole path as asked.
       return b.MacOS() + "/../MacOS/Sparkle.framework/" + kLibraryName + " is not a plain path";
     },
     kTrustedFixtureEntry, kTrustedFixtureVersion,
     [](const TrustedBundle& b) { return b.MacOS() + "/../MacOS/Sparkle.framework"; }},
    {"OutsideABundle",
     [](const TrustedBundle& b) {
       // A good library lying in the bundle root, next to Contents rather than inside it, so
       // asking for the root is refused.
       ASSERT_TRUE(QFile::copy(TRUSTED_LIBRARY_FIXTURE, QString::fromStdString(b.Bundle() + "/" + kLibraryName)));
     },
     [](const TrustedBundle& b) { return b.Bundle() + "/" + kLibraryName + " is not inside an application bundle"; },
     kTrustedFixtureEntry, kTrustedFixtureVersion, [](const TrustedBundle& b) { return b.Bundle(); }},
    {"AtTheRootOfTheFileSystem", Untouched,
     [](const TrustedBundle&) { return std::string("/") + kLibraryName + " is not inside an application bundle"; },
     kTrustedFixtureEntry, kTrustedFixtureVersion, [](const TrustedBundle&) { return std::string("/"); }},
};

class TrustedLibraryRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(TrustedLibraryRefusal, SaysWhyAndLeavesNothingLoaded) {
  const Refusal& refusal = GetParam();
  TrustedBundle bundle;
  // The spoil step runs before the folder is computed and loaded; if one of its ASSERTs fails,
  // only the lambda returns and the load still runs.
  refusal.spoil(bundle);
  const auto loaded = LoadFrom(refusal.folder(bundle), refusal.entry, refusal.version);
  EXPECT_EQ(loaded.functions, nullptr);
  const std::string reason = refusal.reason(bundle);
  // Only the prefix is compared, since the system's own words may follow the expected reason, as
  // in NotALibrary.
  EXPECT_EQ(loaded.reason.substr(0, reason.size()), reason) << loaded.reason;
  // Always checked at the bundle's usual library path, whichever folder the row asked for.
  EXPECT_FALSE(IsLoaded(bundle.Library()));
}

// Each row's name becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Files, TrustedLibraryRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

// The bundle is the folder that holds `Contents`: a library may lie in
// `Contents` itself.
TEST(TrustedLibrary, ALibraryDirectlyInContentsIsInsideTheBundle) {
  TrustedBundle bundle;
  // The library sits in Contents itself; the bundle is the folder holding Contents, so asking for
  // Contents must load it.
  const std::string library = bundle.Contents() + "/" + kLibraryName;
  ASSERT_TRUE(QFile::copy(TRUSTED_LIBRARY_FIXTURE, QString::fromStdString(library)));
  Chmod(library, kOwnerOnly);
  const auto loaded = LoadFrom(bundle.Contents());
  ASSERT_NE(loaded.functions, nullptr) << loaded.reason;
  EXPECT_TRUE(IsLoaded(library));
}

// A file that is itself named `Contents` holds nothing, so makes no bundle of
// its folder.
TEST(TrustedLibrary, AFileNamedContentsOutsideAnyBundleIsRefused) {
  QTemporaryDir folder;
  const std::string library = folder.path().toStdString() + "/Contents";
  // A library file named Contents in a bare temporary folder; its mode is good, so only the bundle
  // rule can refuse it.
  ASSERT_TRUE(QFile::copy(TRUSTED_LIBRARY_FIXTURE, QString::fromStdString(library)));
  Chmod(library, kOwnerOnly);
  const auto loaded = TrustedLibrary::LoadInterface<TrustedFixtureInterface>(
      folder.path().toStdString(), "Contents", kTrustedFixtureEntry, kTrustedFixtureVersion);
  EXPECT_EQ(loaded.functions, nullptr);
  EXPECT_EQ(loaded.reason, library + " is not inside an application bundle");
  EXPECT_FALSE(IsLoaded(library));
}

// The loader's messages, as the program's message handler receives them.
class LoaderLog : public ::testing::Test {
protected:
  struct Message {
    std::string category;
    std::string text;
  };

  void SetUp() override {
    Messages().clear();
    // A captureless lambda converts to the function pointer that qInstallMessageHandler takes, so
    // messages go to a function-local static rather than to a member; a null category is stored as
    // empty. The previous handler is kept so that TearDown can put it back.
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
      Messages().push_back({context.category ? context.category : "", text.toStdString()});
    });
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    // Clearing the rules undoes this test's switch so that later tests log by default.
    QLoggingCategory::setFilterRules({});
  }

  // The messages that name `reason`, each under its category.
  static std::vector<std::string> CategoriesNaming(const std::string& reason) {
    std::vector<std::string> categories;
    for (const Message& message : Messages())
      if (message.text.find(reason) != std::string::npos) categories.push_back(message.category);
    return categories;
  }

private:
  static std::vector<Message>& Messages() {
    static std::vector<Message> messages;
    return messages;
  }
  QtMessageHandler previous_ = nullptr;
};

// A refusal on the way and one of the library's own interface: the reason is
// for a developer, so it is logged only when the loader's log is switched on.
TEST_F(LoaderLog, ARefusalIsLoggedOnlyWhenSwitchedOn) {
  // Messages are cleared only in SetUp, so the second pass also sees the first pass's messages;
  // each pass builds new temporary bundles, so their reasons name other paths and do not match.
  for (const bool switchedOn : {false, true}) {
    SCOPED_TRACE(switchedOn ? "switched on" : "by default");
    // Turns on the debug messages of the loader's category; the first pass leaves the default
    // rules, under which these messages are not logged.
    if (switchedOn) QLoggingCategory::setFilterRules(QStringLiteral("orvalis.loader.debug=true"));
    TrustedBundle writable;
    Chmod(writable.Library(), kGroupWrites);
    const std::string wayReason = LoadFrom(writable.Folder()).reason;
    TrustedBundle other;
    const std::string interfaceReason =
        LoadFrom(other.Folder(), kTrustedFixtureEntry, kTrustedFixtureVersion + 1).reason;
    // The exact reasons are asserted first, so that the log search below looks for the right text.
    ASSERT_EQ(wayReason, writable.Library() + " may be written by others");
    ASSERT_EQ(interfaceReason, other.Library() + " speaks another interface");
    const std::vector<std::string> expected =
        switchedOn ? std::vector<std::string>{"orvalis.loader"} : std::vector<std::string>{};
    EXPECT_EQ(CategoriesNaming(wayReason), expected);
    EXPECT_EQ(CategoriesNaming(interfaceReason), expected);
  }
}

// Owners as the rule sees them. Only the super-user can hand files to other
// users and then act as one of them.
constexpr uid_t kRoot = 0;
// Two distinct non-root ids, used by GiveTo and AnswerAs both as user id and as group id.
constexpr uid_t kOrdinaryUser = 65534;
constexpr uid_t kOtherUser = 65533;

class TrustedLibraryOwner : public ::testing::Test {
protected:
  void SetUp() override {
    // Without root, lchown to another user and setuid would fail, so these tests skip.
    if (geteuid() != kRoot) GTEST_SKIP() << "only the super-user can give a file to another user and act as one";
    // The user must reach the bundle; a folder of root's written by root alone is trusted.
    Chmod(bundle_.Bundle(), kOwnerOnly);
  }

  void GiveTo(uid_t user, const std::vector<std::string>& paths) {
    // lchown changes the entry itself, never the target of a link; the group is set to the same id
    // as the user.
    for (const std::string& path : paths) ASSERT_EQ(lchown(path.c_str(), user, user), 0) << path;
  }

  // The loader's answer ("loaded" or the reason) in a child process running as `user`.
  std::string AnswerAs(uid_t user) {
    int answer[2];
    EXPECT_EQ(pipe(answer), 0);
    // The identity change happens in a child because setuid away from root cannot be undone, and
    // the parent must stay root for later tests; whatever the child loads leaves with it.
    const pid_t child = fork();
    if (child == 0) {
      close(answer[0]);
      std::string text = "cannot act as the user";
      // The order matters: after setuid drops root, setgroups and setgid would no longer be
      // allowed. If any of them fails, the child reports it rather than loading as root.
      if (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0) {
        const auto loaded = LoadFrom(bundle_.Folder());
        text = loaded.functions ? "loaded" : loaded.reason;
      }
      const ssize_t written = write(answer[1], text.data(), text.size());
      // _exit leaves without running the copied process's exit handlers or flushing its copied
      // streams; a short write gives status 1.
      _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    // The parent must close its write end, or read would never see end of file and the loop below
    // would block.
    close(answer[1]);
    std::string text;
    char buffer[512];
    // Reads until the child's end closes, joining chunks of up to 512 bytes.
    for (ssize_t got; (got = read(answer[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(answer[0]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // A status other than 0 means the child exited abnormally or could not write its whole answer.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
  }

  TrustedBundle bundle_;
};

TEST_F(TrustedLibraryOwner, AnOrdinaryUserLoadsItsOwnLibrary) {
  // The user owns every entry on the way, from the bundle root down to the library.
  GiveTo(kOrdinaryUser, bundle_.Way());
  EXPECT_EQ(AnswerAs(kOrdinaryUser), "loaded");
}

// The bundle was made by the root test process, so every entry on the way belongs to root.
TEST_F(TrustedLibraryOwner, AnOrdinaryUserLoadsALibraryOfRoot) { EXPECT_EQ(AnswerAs(kOrdinaryUser), "loaded"); }

TEST_F(TrustedLibraryOwner, AnOrdinaryUserRefusesALibraryOfAnotherUser) {
  GiveTo(kOtherUser, {bundle_.Library()});
  // One entry owned by a third user is enough to refuse, and the reason names that entry.
  EXPECT_EQ(AnswerAs(kOrdinaryUser), bundle_.Library() + " belongs to another user");
}

TEST_F(TrustedLibraryOwner, AnOrdinaryUserRefusesAFolderOfAnotherUserOnTheWay) {
  // Ownership is checked on the folders along the way as well as on the library.
  GiveTo(kOtherUser, {bundle_.MacOS()});
  EXPECT_EQ(AnswerAs(kOrdinaryUser), bundle_.MacOS() + " belongs to another user");
}

// Run in the test process as root: a library owned by an ordinary user is refused.
TEST_F(TrustedLibraryOwner, RootRefusesALibraryOfAnOrdinaryUser) {
  GiveTo(kOrdinaryUser, {bundle_.Library()});
  const auto loaded = LoadFrom(bundle_.Folder());
  EXPECT_EQ(loaded.functions, nullptr);
  EXPECT_EQ(loaded.reason, bundle_.Library() + " belongs to another user");
}
}  // namespace
