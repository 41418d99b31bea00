// The page view: a file page shown with its title, and the addresses it
// refuses or cannot load, each reported later through its Error event.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "platform/HTMLViewer.h"
#include "platform/MenuItem.h"
#include "platform/PageFolder.h"
#include "support/TestSupport.h"

namespace {
constexpr int kWaitMs = 5000;

// The viewer's events in the order they came, as "Name: values".
class RecordingViewer : public HTMLViewer {
public:
  std::vector<String> events;
  bool Ended() const {
    return !events.empty() && (events.back().startsWith("Complete") || events.back().startsWith("Error"));
  }

  void Event_DocumentComplete(const String& url) override { events.push_back("Complete: " + url); }
  void Event_Error(int code, const String& message) override {
    events.push_back("Error: " + String::number(code) + " " + message);
  }
  void Event_TitleChanged(const String& title) override { events.push_back("Title: " + title); }
  void Event_DocumentProgressChanged(const String&, int percent) override {
    events.push_back("Progress: " + String::number(percent));
  }
};

class HTMLViewerTest : public ::testing::Test {
protected:
  // Loads `url`; nothing may arrive before LoadURL returns.
  void Load(const String& url) {
    viewer_.events.clear();
    viewer_.LoadURL(url);
    EXPECT_TRUE(viewer_.events.empty()) << "raised inside LoadURL";
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer_.Ended(); }, kWaitMs));
  }

  PageFolder pages_;
  RecordingViewer viewer_;
};

TEST_F(HTMLViewerTest, AFilePageShowsWithItsTitleThenCompletes) {
  const String page = pages_.Write("latest.html",
                                   "<html><head><meta charset=\"utf-8\"><title>Orvalis 2.1</title></head>"
                                   "<body><p>Ce qui a chang\xc3\xa9</p><img src=\"/etc/hostname\"></body></html>");
  Load(page);
  EXPECT_EQ(viewer_.events, (std::vector<String>{"Progress: 100", "Title: Orvalis 2.1", "Complete: " + page}));
  EXPECT_EQ(viewer_.Title(), "Orvalis 2.1");
  EXPECT_TRUE(viewer_.PlainText().contains("Ce qui a changé"));

  // The same title again is no change; a text file shows as it is, untitled.
  Load(page);
  EXPECT_EQ(viewer_.events, (std::vector<String>{"Progress: 100", "Complete: " + page}));
  const String notes = pages_.Write("notes.txt", "<b>not bold</b>");
  Load(notes);
  EXPECT_EQ(viewer_.events, (std::vector<String>{"Progress: 100", "Title: ", "Complete: " + notes}));
  EXPECT_EQ(viewer_.PlainText(), "<b>not bold</b>");
}

TEST_F(HTMLViewerTest, RefusedAndMissingAddressesRaiseErrorWithAReadableMessage) {
  const String folderUrl = QUrl::fromLocalFile(pages_.FolderPath()).toString();
  const String missing = pages_.Url("gone.html");
  const String picture = pages_.Write("logo.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  struct Case {
    String url;
    FetchError code;
    String message;
  } cases[] = {
      {"", FetchError::AddressRefused, "There is no address to load."},
      {"http://127.0.0.1/feed.html", FetchError::AddressRefused,
       "Cannot load \"http://127.0.0.1/feed.html\": only https: and file: addresses can be loaded."},
      {"ftp://127.0.0.1/feed.html", FetchError::AddressRefused,
       "Cannot load \"ftp://127.0.0.1/feed.html\": only https: and file: addresses can be loaded."},
      {"latest.html", FetchError::AddressRefused,
       "Cannot load \"latest.html\": only https: and file: addresses can be loaded."},
      {"file://elsewhere/latest.html", FetchError::AddressRefused,
       "Cannot load \"file://elsewhere/latest.html\": only https: and file: addresses can be loaded."},
      {missing, FetchError::NotFound, "The file \"" + pages_.Path("gone.html") + "\" was not found."},
      {folderUrl, FetchError::Unreadable, "\"" + pages_.FolderPath() + "\" is not a file."},
      {picture, FetchError::NotAPage, "The document \"" + picture + "\" is not a page (image/png)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.toStdString());
    Load(c.url);
    EXPECT_EQ(viewer_.events,
              (std::vector<String>{"Error: " + String::number(static_cast<int>(c.code)) + " " + c.message}));
  }
}

// Pages nested far deeper than the layout can take (one call per level, and
// twice the time for each table in a table) show their text.
TEST_F(HTMLViewerTest, DeeplyNestedPagesShowTheirText) {
  for (const char* level : {"<table><tr><td>", "<div>", "<ul><li>", "<option>"}) {
    SCOPED_TRACE(level);
    const String page = pages_.Write("deep.html", "<html><body>" + QByteArray(level).repeated(100000) + "deep text");
    Load(page);
    EXPECT_EQ(viewer_.events.back(), "Complete: " + page);
    EXPECT_TRUE(viewer_.PlainText().contains("deep text"));
  }
}
}  // namespace

namespace {
// With the focus, the view answers the standard Edit commands with its own
// text: Copy and Cut copy the selection, Select All selects the page, Paste
// beeps (a page takes no text); Undo and Clear are left to their handlers.
TEST(HTMLViewerEdit, TheEditCommandsActOnThePage) {
  HTMLViewer viewer;
  auto* page = static_cast<QTextBrowser*>(viewer.Widget());
  page->setPlainText("page text");
  BeepCounter beeps;
  EXPECT_TRUE(viewer.Event_EditCommand(EditCommand::SelectAll));
  EXPECT_TRUE(viewer.Event_EditCommand(EditCommand::Copy));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "page text");
  QGuiApplication::clipboard()->clear();
  EXPECT_TRUE(viewer.Event_EditCommand(EditCommand::Cut));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "page text");
  EXPECT_EQ(page->toPlainText(), "page text");
  EXPECT_TRUE(viewer.Event_EditCommand(EditCommand::Paste));
  EXPECT_EQ(beeps.Count(), 1);
  EXPECT_EQ(page->toPlainText(), "page text");
  EXPECT_FALSE(viewer.Event_EditCommand(EditCommand::Undo));
  EXPECT_FALSE(viewer.Event_EditCommand(EditCommand::Clear));
  EXPECT_EQ(beeps.Count(), 1);
}
}  // namespace
