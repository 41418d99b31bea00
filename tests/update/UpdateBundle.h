#pragma once
// A bundle of the test's own in a temporary folder: Contents/Info.ini, the feed
// files, and copies of the build's updater framework in
// Contents/MacOS/Sparkle.framework and of its network library in
// Contents/MacOS, written only by their owner as the program requires.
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

#include "platform/String.h"

class UpdateBundle {
public:
  explicit UpdateBundle(bool withFramework = true) {
    QDir(dir_.path()).mkpath("Contents/MacOS");
    if (!withFramework) return;
    QDir(dir_.path()).mkpath("Contents/MacOS/Sparkle.framework");
    for (const String& folder : {ExecutableFolder(), FrameworkFolder()}) chmod(folder.toUtf8().constData(), 0755);
    const String built = String::fromUtf8(qgetenv("ORVALIS_BUNDLE")) + "/Contents/MacOS";
    CopyOwnersOnly(built + "/Sparkle.framework/libSparkle.so", Library());
    CopyOwnersOnly(built + "/libOrvalisNetwork.so", NetworkLibrary());
  }

  String Contents() const { return dir_.path() + "/Contents"; }
  String ExecutableFolder() const { return Contents() + "/MacOS"; }
  String FrameworkFolder() const { return ExecutableFolder() + "/Sparkle.framework"; }
  String Library() const { return FrameworkFolder() + "/libSparkle.so"; }
  String NetworkLibrary() const { return ExecutableFolder() + "/libOrvalisNetwork.so"; }

  void WriteInfo(const String& version, const String& feedURL) const {
    WriteFile(Contents() + "/Info.ini", ("Version=" + version + "\nFeedURL=" + feedURL + "\n").toUtf8());
  }
  // Writes a feed file beside the bundle and returns its file: address.
  String WriteFeed(const QByteArray& text, const String& name = "appcast.xml") const {
    const String path = dir_.path() + "/" + name;
    WriteFile(path, text);
    return QUrl::fromLocalFile(path).toString();
  }

  static void CopyOwnersOnly(const String& original, const String& copy) {
    EXPECT_TRUE(QFile::copy(original, copy)) << "copying " << original.toStdString();
    chmod(copy.toUtf8().constData(), 0755);
  }

  static void WriteFile(const String& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(data), data.size());
  }

private:
  QTemporaryDir dir_;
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
