// The framework's reader of the settings file and of file: feeds, on real
// files: what the system says of a file it will not open or read, the size
// limit to the byte, and a process whose standard input is closed.
#include "update/framework/LocalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

namespace {
constexpr qint64 kLimit = 1000;

class LocalFileTest : public ::testing::Test {
protected:
  QByteArray Write(const char* name, const QByteArray& data) const {
    const QByteArray path = QFile::encodeName(folder_.filePath(name));
    QFile file(QString::fromUtf8(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(data), data.size());
    return path;
  }
  QTemporaryDir folder_;
};

// Run as an ordinary user (root opens any file).
TEST_F(LocalFileTest, AFileThatCannotBeOpenedGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "the super-user opens any file";
  const QByteArray path = Write("locked.xml", "<rss/>");
  ASSERT_EQ(::chmod(path.constData(), 0), 0);
  const LocalFile::Content content = LocalFile::Read(path, kLimit);
  EXPECT_EQ(content.status, LocalFile::Status::Unreadable);
  EXPECT_EQ(content.error, QString::fromLocal8Bit(std::strerror(EACCES)));
}

TEST_F(LocalFileTest, AFileOfTheLimitIsReadAndOneByteMoreIsRefused) {
  const QByteArray atLimit(kLimit, 'a');
  const LocalFile::Content read = LocalFile::Read(Write("limit.xml", atLimit), kLimit);
  EXPECT_EQ(read.status, LocalFile::Status::Read);
  EXPECT_EQ(read.data, atLimit);
  EXPECT_EQ(LocalFile::Read(Write("over.xml", atLimit + 'a'), kLimit).status, LocalFile::Status::TooLarge);
}

// A regular file whose reading fails ends at once with the system's reason.
TEST_F(LocalFileTest, AReadErrorEndsAsUnreadable) {
  const LocalFile::Content content = LocalFile::Read("/proc/self/mem", kLimit);
  EXPECT_EQ(content.status, LocalFile::Status::Unreadable);
  EXPECT_EQ(content.error, QString::fromLocal8Bit(std::strerror(EIO)));
}

// With descriptor 0 free, the file opened is given 0 and is read like any
// other.
TEST_F(LocalFileTest, AFileIsReadWithStandardInputClosed) {
  const QByteArray path = Write("feed.xml", "<rss/>");
  const int kept = ::fcntl(0, F_DUPFD_CLOEXEC, 3);
  ASSERT_GE(kept, 0);
  ::close(0);
  const LocalFile::Content content = LocalFile::Read(path, kLimit);
  const bool zeroFreeAgain = ::fcntl(0, F_GETFD) < 0;
  ::dup2(kept, 0);
  ::close(kept);
  EXPECT_EQ(content.status, LocalFile::Status::Read);
  EXPECT_EQ(content.data, "<rss/>");
  EXPECT_TRUE(zeroFreeAgain) << "the file was left open";
}
}  // namespace
