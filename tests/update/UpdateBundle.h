#pragma once
// A bundle of the test's own in a temporary folder: Contents/Info.ini, the feed
// files, and copies of the build's updater framework in
// Contents/MacOS/Sparkle.framework and of its network library in
// Contents/MacOS, written only by their owner as the program requires. The
// bundle may be installed in a folder of the given name, any bytes, UTF-8 or
// not; its files are made from the paths' bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "platform/FileName.h"
#include "platform/String.h"

class UpdateBundle {
public:
  explicit UpdateBundle(bool withFramework = true, const QByteArray& folderName = "")
      : root_(folderName.isEmpty() ? String(dir_.path()) : String(dir_.path() + "/" + FileName::Decode(folderName))) {
    if (!folderName.isEmpty()) MakeFolder(root_);
    MakeFolder(Contents());
    MakeFolder(ExecutableFolder());
    if (!withFramework) return;
    MakeFolder(FrameworkFolder());
    const String built = String::fromUtf8(qgetenv("ORVALIS_BUNDLE")) + "/Contents/MacOS";
    CopyOwnersOnly(built + "/Sparkle.framework/libSparkle.so", Library());
    CopyOwnersOnly(built + "/libOrvalisNetwork.so", NetworkLibrary());
  }

  // Qt's temporary folder removes only what it can name as text.
  ~UpdateBundle() {
    std::error_code ignored;
    if (root_ != dir_.path()) std::filesystem::remove_all(Native(root_).toStdString(), ignored);
  }

  String Contents() const { return root_ + "/Contents"; }
  String ExecutableFolder() const { return Contents() + "/MacOS"; }
  String FrameworkFolder() const { return ExecutableFolder() + "/Sparkle.framework"; }
  String Library() const { return FrameworkFolder() + "/libSparkle.so"; }
  String NetworkLibrary() const { return ExecutableFolder() + "/libOrvalisNetwork.so"; }

  void WriteInfo(const String& version, const String& feedURL) const {
    WriteFile(Contents() + "/Info.ini", ("Version=" + version + "\nFeedURL=" + feedURL + "\n").toUtf8());
  }
  // Writes a feed file beside the bundle and returns its file: address.
  String WriteFeed(const QByteArray& text, const String& name = "appcast.xml") const {
    const String path = root_ + "/" + name;
    WriteFile(path, text);
    return "file://" + String::fromLatin1(Native(path).toPercentEncoding("/"));
  }

  static void CopyOwnersOnly(const String& original, const String& copy) {
    std::error_code failure;
    EXPECT_TRUE(std::filesystem::copy_file(Native(original).toStdString(), Native(copy).toStdString(), failure))
        << "copying " << original.toStdString() << ": " << failure.message();
    chmod(Native(copy).constData(), 0755);
  }

  static void WriteFile(const String& path, const QByteArray& data) {
    std::ofstream file(Native(path).toStdString(), std::ios::binary | std::ios::trunc);
    file.write(data.constData(), data.size());
    file.close();
    ASSERT_TRUE(file.good()) << "writing " << path.toStdString();
  }

  static QByteArray Native(const String& path) { return FileName::Encode(path); }

private:
  // Written only by its owner, as the loader requires of a bundle's folders.
  static void MakeFolder(const String& path) {
    ASSERT_EQ(::mkdir(Native(path).constData(), 0755), 0) << path.toStdString();
  }

  QTemporaryDir dir_;
  String root_;
};

// An RSS feed with the given items.
inline QByteArray Feed(const QByteArray& items) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
         "<channel><title>Orvalis</title>" +
         items + "</channel></rss>";
}

// One feed item with its version and title.
inline QByteArray Item(const QByteArray& version, const QByteArray& title = "Orvalis", const QByteArray& extra = "") {
  return "<item><title>" + title + "</title><description>What is new.</description>" +
         "<link>https://orvalis.example/download</link>"
         "<enclosure url=\"https://orvalis.example/Orvalis.zip\" sparkle:version=\"" +
         version + "\" " + extra + "/></item>";
}

// The updater framework's window that is shown, if any.
inline QWidget* UpdaterWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "UpdaterWindow" && widget->isVisible()) return widget;
  return nullptr;
}

// What the window shows: "checking", "newest", "newer" or "failed".
inline String Outcome(QWidget* window) { return window ? window->property("outcome").toString() : String(); }

// Runs the event loop until the check's outcome is shown.
inline bool WaitForOutcome() {
  return QTest::qWaitFor([] { return !Outcome(UpdaterWindow()).isEmpty() && Outcome(UpdaterWindow()) != "checking"; });
}
