#pragma once
// A bundle of the test's own in a temporary folder: Contents/Info.ini, the feed
// files, and a copy of the build's updater framework in
// Contents/MacOS/Sparkle.framework, written only by its owner as the program
// requires.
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
  static constexpr const char* kLibraries[] = {"libSparkle.so", "libSparkleNetwork.so"};

  explicit UpdateBundle(bool withFramework = true) {
    QDir(dir_.path()).mkpath("Contents/MacOS");
    if (!withFramework) return;
    QDir(dir_.path()).mkpath("Contents/MacOS/Sparkle.framework");
    chmod(FrameworkFolder().toUtf8().constData(), 0755);
    const String built = String::fromUtf8(qgetenv("ORVALIS_BUNDLE")) + "/Contents/MacOS/Sparkle.framework/";
    for (const char* library : kLibraries) {
      const String copy = FrameworkFolder() + "/" + library;
      EXPECT_TRUE(QFile::copy(built + library, copy)) << "copying " << library;
      chmod(copy.toUtf8().constData(), 0755);
    }
  }

  String Contents() const { return dir_.path() + "/Contents"; }
  String FrameworkFolder() const { return Contents() + "/MacOS/Sparkle.framework"; }
  String Library(const char* name = kLibraries[0]) const { return FrameworkFolder() + "/" + name; }

  void WriteInfo(const String& version, const String& feedURL) const {
    WriteFile(Contents() + "/Info.ini", ("Version=" + version + "\nFeedURL=" + feedURL + "\n").toUtf8());
  }
  // Writes a feed file beside the bundle and returns its file: address.
  String WriteFeed(const QByteArray& text, const String& name = "appcast.xml") const {
    const String path = dir_.path() + "/" + name;
    WriteFile(path, text);
    return QUrl::fromLocalFile(path).toString();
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
