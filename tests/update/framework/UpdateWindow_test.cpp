// The updater's window with a newer version: where its button sends the user,
// by the item's addresses, and the release's notes, HTML laid out as a page
// that reads nothing it names and opens only web links in the browser, plain
// text as it is, and hostile notes cut to the bound.
#include "update/framework/UpdateWindow.h"

#include <gtest/gtest.h>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextList>
#include <QWindow>
#include <memory>
#include <tuple>

#include "support/DocumentPictures.h"
#include "support/FileOpens.h"
#include "support/ShowAndPaint.h"
#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"

namespace {
class UpdateWindowTest : public ::testing::Test {
protected:
  UpdateWindowTest() {
    UpdateWindowActions actions;
    actions.openPage = [this](const QString& page) {
      opened_.push_back(page);
      return true;
    };
    actions.cancel = [] {};
    actions.quit = [] {};
    actions.programWindow = [this] { return front_; };
    window_ = std::make_unique<UpdateWindow>(UpdateLanguage::For({"en"}), std::move(actions));
  }

  void ShowNotes(const QString& description, NotesFormat format = NotesFormat::Unmarked) {
    AppcastItem item;
    item.version = "2.0";
    item.description = description;
    item.descriptionFormat = format;
    item.link = "https://orvalis.example/download";
    window_->ShowNewer(item, "1.0");
  }
  QTextBrowser* Notes() const { return window_->findChild<QTextBrowser*>("Notes"); }
  QPushButton* Offered() const { return window_->findChild<QPushButton*>("OpenPage"); }
  QString Detail() const { return window_->findChild<QLabel*>("Detail")->text().remove(QChar(0x200B)); }

  // A click on the notes' text `text`, as the user gives it.
  void ClickOn(const QString& text) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    const QTextCursor found = Notes()->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(Notes()->document());
    inside.setPosition(found.selectionStart() + 1);
    const QRect at = Notes()->cursorRect(inside);
    QTest::mouseClick(Notes()->viewport(), Qt::LeftButton, {}, at.center() + QPoint(1, 0));
  }

  std::vector<QString> opened_;
  QWindow* front_ = nullptr;
  std::unique_ptr<UpdateWindow> window_;
};

struct OfferCase {
  const char* name;
  const char* link;
  const char* releaseNotesLink;
  const char* fileURL;
  const char* button;  // empty: none offered
  const char* opened;
};

const OfferCase kOffers[] = {
    {"AllThree", "https://o.example/download", "https://o.example/notes", "https://o.example/x.zip",
     "Open the download page", "https://o.example/download"},
    {"NotesAndArchive", "", "https://o.example/notes", "https://o.example/x.zip", "Read the release notes",
     "https://o.example/notes"},
    {"ArchiveOnly", "", "", "https://o.example/x.zip", "Download the update", "https://o.example/x.zip"},
    {"HttpPageGivesTheNotes", "http://o.example/download", "https://o.example/notes", "", "Read the release notes",
     "https://o.example/notes"},
    {"PageWithoutHostGivesTheArchive", "https:///download", "https:notes", "https://o.example/x.zip",
     "Download the update", "https://o.example/x.zip"},
    {"HttpArchive", "", "", "http://o.example/x.zip", "", ""},
    {"FileAndJavascript", "file:///etc/passwd", "javascript:alert(1)", "ftp://o.example/x.zip", "", ""},
    {"None", "", "", "", "", ""},
};

class UpdateWindowOffer : public UpdateWindowTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UpdateWindowOffer, OffersTheFirstWebAddressInOrderOrSaysThereIsNone) {
  const OfferCase& row = GetParam();
  AppcastItem item;
  item.version = "2.0";
  item.link = row.link;
  item.releaseNotesLink = row.releaseNotesLink;
  item.fileURL = row.fileURL;
  window_->ShowNewer(item, "1.0");
  const bool offered = *row.button != '\0';
  EXPECT_EQ(Offered()->isVisible(), offered);
  const bool anyAddress = *row.link || *row.releaseNotesLink || *row.fileURL;
  const QString noAddress = anyAddress ? "The update feed gives no https: address for this version, and the program "
                                         "opens no other kind."
                                       : "The update feed gives no address for this version.";
  EXPECT_EQ(Detail(), "Version 2.0 is available; you have version 1.0." + (offered ? QString() : '\n' + noAddress));
  if (!offered) return;
  EXPECT_EQ(Offered()->text(), row.button);
  QTest::mouseClick(Offered(), Qt::LeftButton);
  EXPECT_EQ(opened_, std::vector<QString>{row.opened});
}

INSTANTIATE_TEST_SUITE_P(Items, UpdateWindowOffer, ::testing::ValuesIn(kOffers),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(UpdateWindowTest, EachOfferSpeaksTheWindowsLanguage) {
  struct Language {
    const char* code;
    std::array<const char*, 3> buttons;
    const char* none;
    const char* noWeb;
  };
  const Language languages[] = {
      {"fr",
       {"Ouvrir la page de téléchargement", "Lire les notes de version", "Télécharger la mise à jour"},
       "Le fichier des mises à jour ne donne aucune adresse pour cette version.",
       "Le fichier des mises à jour ne donne aucune adresse https: pour cette version, et le programme n'ouvre "
       "aucune autre sorte d'adresse."},
      {"de",
       {"Download-Seite öffnen", "Versionshinweise lesen", "Update herunterladen"},
       "Die Update-Liste nennt keine Adresse für diese Version.",
       "Die Update-Liste nennt keine https:-Adresse für diese Version, und andere Adressen öffnet das Programm "
       "nicht."},
  };
  AppcastItem item;
  item.version = "2.0";
  for (const Language& language : languages) {
    SCOPED_TRACE(language.code);
    window_->SetTexts(UpdateLanguage::For({language.code}));
    const std::array<QString*, 3> addresses = {&item.link, &item.releaseNotesLink, &item.fileURL};
    for (std::size_t kind = 0; kind < addresses.size(); ++kind) {
      *addresses[kind] = "https://o.example/" + QString::number(kind);
      window_->ShowNewer(item, "1.0");
      EXPECT_EQ(Offered()->text(), QString::fromUtf8(language.buttons[kind]));
      addresses[kind]->clear();
    }
    window_->ShowNewer(item, "1.0");
    EXPECT_TRUE(Detail().endsWith(QString::fromUtf8(language.none)));
    item.link = "http://o.example/download";
    window_->ShowNewer(item, "1.0");
    EXPECT_TRUE(Detail().endsWith(QString::fromUtf8(language.noWeb))) << Detail().toStdString();
    item.link.clear();
  }
}

// Another language chosen while the window shows a newer version turns its
// notes and the page of them with its title and buttons.
TEST_F(UpdateWindowTest, TheNotesAndTheirPageTurnWithTheLanguage) {
  QString refusal;
  const std::optional<Appcast> feed = AppcastFormat::Parse(
      "<rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><item>"
      "<enclosure sparkle:version=\"2.0\" url=\"http://o.example/x.zip\"/>"
      "<description xml:lang=\"en\">&lt;p&gt;Faster&lt;/p&gt;</description>"
      "<description xml:lang=\"fr\" sparkle:format=\"markdown\">**Plus rapide**</description>"
      "<description>Ohne Sprache</description>"
      "<sparkle:releaseNotesLink xml:lang=\"en\">https://o.example/en</sparkle:releaseNotesLink>"
      "<sparkle:releaseNotesLink xml:lang=\"fr\">https://o.example/fr</sparkle:releaseNotesLink>"
      "</item></rss>",
      UpdateLanguage::For({"en"}), refusal);
  ASSERT_TRUE(feed) << refusal.toStdString();
  window_->ShowNewer(feed->items[0], "1.0");
  struct Turn {
    const char* language;
    const char* button;
    const char* notes;
    const char* page;
  };
  const Turn turns[] = {
      {"fr", "Lire les notes de version", "Plus rapide", "https://o.example/fr"},
      {"de", "Versionshinweise lesen", "Ohne Sprache", "https://o.example/en"},
      {"en", "Read the release notes", "Faster", "https://o.example/en"},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.language);
    window_->SetTexts(UpdateLanguage::For({turn.language}));
    EXPECT_EQ(Offered()->text(), QString::fromUtf8(turn.button));
    EXPECT_EQ(Notes()->toPlainText(), turn.notes);
    opened_.clear();
    QTest::mouseClick(Offered(), Qt::LeftButton);
    EXPECT_EQ(opened_, std::vector<QString>{turn.page});
  }
  window_->SetTexts(UpdateLanguage::For({"fr"}));
  EXPECT_GT(Notes()->document()->find("Plus rapide").charFormat().fontWeight(), QFont::Normal);
}

// The notes of a release as the formatted tests write them: a heading,
// emphasis, a list of two and a link to the full notes.
void ExpectFormatted(const QTextDocument& page) {
  EXPECT_EQ(page.find("What is new").block().blockFormat().headingLevel(), 2);
  EXPECT_TRUE(page.find("much").charFormat().fontItalic());
  EXPECT_GT(page.find("faster").charFormat().fontWeight(), QFont::Normal);
  const QTextCursor item = page.find("Week numbers");
  ASSERT_NE(item.block().textList(), nullptr);
  EXPECT_EQ(item.block().textList()->count(), 2);
  EXPECT_EQ(page.find("the full notes").charFormat().anchorHref(), "https://o.example/notes");
}

TEST_F(UpdateWindowTest, HtmlNotesAreLaidOutWithoutTheirStyleOrScript) {
  ShowNotes(
      "<html><head><title>Notes</title><style>body { color: white; background: black }</style></head><body>"
      "<h2>What is new</h2><p>Dates are <em>much</em> <b>faster</b>.</p>"
      "<ul><li>Leap years</li><li>Week numbers</li></ul>"
      "<script>document.write('alert')</script><STYLE type=\"text/css\">p { font-size: 90px }</STYLE>"
      "<p>See <a href=\"https://o.example/notes\">the full notes</a>.</p></body></html>");
  const QString text = Notes()->toPlainText();
  for (const char* hidden : {"<", "color", "font-size", "alert", "Notes\n"}) {
    EXPECT_FALSE(text.contains(hidden)) << hidden << " in " << text.toStdString();
  }
  ExpectFormatted(*Notes()->document());
  EXPECT_FALSE(Notes()->document()->find("much").charFormat().foreground().color() == Qt::white);
}

// Notes plain as they read, or marked so whatever they read, stay as written.
TEST_F(UpdateWindowTest, PlainNotesStayPlain) {
  const std::pair<QString, NotesFormat> cases[] = {
      {"Fixed: a < b compared wrongly.\nPress <Ctrl> and & to go on.", NotesFormat::Unmarked},
      {"<p>Fixed</p>\n# Not a heading, *not* Markdown", NotesFormat::PlainText},
  };
  for (const auto& [plain, format] : cases) {
    ShowNotes(plain, format);
    EXPECT_EQ(Notes()->toPlainText(), plain);
  }
}

// Notes marked Markdown show formatted; HTML within them shows as its text.
TEST_F(UpdateWindowTest, MarkdownNotesAreLaidOutAsTheirMarksSay) {
  ShowNotes(
      "## What is new\n\nDates are *much* **faster**.\n\n- Leap years\n- Week `numbers`\n\n"
      "See [the full notes](https://o.example/notes) and [old ones](http://o.example/old).\n\n"
      "<b>raw</b>",
      NotesFormat::Markdown);
  const QTextDocument* page = Notes()->document();
  ExpectFormatted(*page);
  QTextDocument code;  // in the font the toolkit's Markdown reader gives code
  code.setMarkdown("`numbers`");
  EXPECT_EQ(page->find("numbers").charFormat().fontFamilies(), code.find("numbers").charFormat().fontFamilies());
  EXPECT_FALSE(page->find("old ones").charFormat().isAnchor());
  const QString text = Notes()->toPlainText();
  EXPECT_TRUE(text.contains("<b>raw</b>")) << text.toStdString();
  for (const char* mark : {"#", "*", "`", "]("}) EXPECT_FALSE(text.contains(mark)) << mark;
}

// Pictures and style sheets beside the notes on this computer, named in every
// form the page layout reads (a name against the working folder, with and
// without its suffix, a path, file: and qrc: addresses, data: and the style
// attributes and backgrounds): none is opened or read, while the window shows
// the notes and paints them, and each picture shows as its alternative text.
TEST_F(UpdateWindowTest, NothingTheNotesNameIsOpenedOrRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* picture : {"picture.png", "relative.png", "back.png", "cell.png", "style.png"})
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(folder.filePath(picture)));
  QFile css(folder.filePath("sheet.css"));
  ASSERT_TRUE(css.open(QIODevice::WriteOnly));
  ASSERT_EQ(css.write("p { color: white }"), 18);
  css.close();
  const QString path = folder.path(), url = QUrl::fromLocalFile(folder.path()).toString();
  const WorkingFolder working(path);
  const OpenWatch watch(path);

  ShowNotes("<link rel=\"stylesheet\" href=\"sheet.css\"><link rel=stylesheet href=\"" + url +
            "/sheet.css\"><body background=\"back.png\"><p style=\"background-image: url(" + url +
            "/style.png)\">Styled</p><table background=\"" + path +
            "/back.png\"><tr><td background=cell.png>Cell"
            "</td></tr></table><p>New <img src=\"relative.png\" alt=\"[relative]\"> <img src=\"" +
            path + "/picture.png\" alt=\"[path]\"> <img src=\"" + url +
            "/picture.png\" alt=\"[file]\"> <img src=\"qrc:" + path +
            "/picture.png\" alt=\"[qrc]\"> <img src=\"data:image/png;base64,iVBORw0KGgo=\" alt=\"[data]\"> "
            "<img src=picture> look</p>");
  ShowAndPaint(*window_, *Notes());
  const QStringList touched = watch.Touched();
  EXPECT_TRUE(touched.isEmpty()) << touched.join(", ").toStdString();
  const QString text = Notes()->toPlainText();
  EXPECT_TRUE(text.contains("New [relative] [path] [file] [qrc] [data] look"))
      << text.toStdString() << Notes()->toHtml().toStdString();
  EXPECT_FALSE(text.contains(QChar::ObjectReplacementCharacter));
  EXPECT_EQ(PicturesIn(*Notes()->document()), 0);
  EXPECT_NE(Notes()->document()->find("Styled").charFormat().foreground().color(), QColor(Qt::white));
}

// A Markdown picture shows as its alternative text: neither the file it names
// nor a FIFO in its place is opened.
TEST_F(UpdateWindowTest, NothingMarkdownNotesNameIsOpenedOrRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* picture : {"picture.png", "relative.png"})
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(folder.filePath(picture)));
  QTemporaryDir pipes;
  ASSERT_TRUE(pipes.isValid());
  const QString path = folder.path(), pipe = pipes.filePath("pipe.png");
  UnwrittenFifo fifo(pipe);
  const WorkingFolder working(path);
  const OpenWatch watch(path);

  ShowNotes("New ![relative](relative.png) ![path](" + path + "/picture.png) ![file](" +
                QUrl::fromLocalFile(path).toString() + "/picture.png \"Title\") ![pipe](" + pipe +
                ") ![](picture.png) look",
            NotesFormat::Markdown);
  ShowAndPaint(*window_, *Notes());
  const QStringList touched = watch.Touched();
  EXPECT_TRUE(touched.isEmpty()) << touched.join(", ").toStdString();
  EXPECT_EQ(fifo.Opens(), 0);
  const QString text = Notes()->toPlainText();
  EXPECT_TRUE(text.startsWith("New relative path file pipe") && text.endsWith("look")) << text.toStdString();
  EXPECT_EQ(PicturesIn(*Notes()->document()), 0);
}

// A FIFO named as a picture, which the window would wait on for good if it
// opened it to read.
TEST_F(UpdateWindowTest, AFifoNamedAsAPictureHoldsNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("pipe.png");
  UnwrittenFifo fifo(path);
  ShowNotes("<p>New <img src=\"" + path + "\" alt=\"[path]\"> <img src=\"" + QUrl::fromLocalFile(path).toString() +
            "\" alt=\"[file]\"> <img src=\"" + path.chopped(4) + "\"> look</p>");
  ShowAndPaint(*window_, *Notes());
  EXPECT_EQ(fifo.Opens(), 0);
  EXPECT_TRUE(Notes()->toPlainText().contains("New [path] [file] look")) << Notes()->toPlainText().toStdString();
}

// Only an https: link with a host goes to the browser; any other shows as
// text, not as a link, and the notes stay as they are whatever is clicked.
TEST_F(UpdateWindowTest, AClickOnAWebLinkOfTheNotesOpensItInTheBrowser) {
  ShowNotes(
      "<p><a href=\"https://o.example/changes\">changes online</a></p>"
      "<p><a href=\"http://o.example/plain\">plain web</a></p>"
      "<p><a href=\"file:///etc/passwd\">local file</a></p>"
      "<p><a href=\"javascript:alert(1)\">script link</a></p>"
      "<p><a href=\"https:///no-host\">no host</a></p>"
      "<p><a href=\"other.html\"><b>relative</b> page</a></p>");
  const QString before = Notes()->toPlainText();
  const QTextDocument* page = Notes()->document();
  for (const char* shown : {"plain web", "local file", "script link", "no host", "relative", "page"}) {
    SCOPED_TRACE(shown);
    const QTextCharFormat format = page->find(shown).charFormat();
    EXPECT_FALSE(format.isAnchor());
    EXPECT_TRUE(format.anchorHref().isEmpty());
    EXPECT_FALSE(format.fontUnderline());
    EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));  // not in the links' colour
  }
  EXPECT_GT(page->find("relative").charFormat().fontWeight(), QFont::Normal);
  EXPECT_TRUE(page->find("changes online").charFormat().isAnchor());
  for (const char* link : {"plain web", "local file", "script link", "no host", "relative page", "changes online"}) {
    ClickOn(link);
  }
  EXPECT_EQ(opened_, std::vector<QString>{"https://o.example/changes"});
  EXPECT_EQ(Notes()->toPlainText(), before);
}

// Links the window will not open, arriving while it shows: the notes are laid
// out again once for all of them, not once for each.
TEST_F(UpdateWindowTest, UnopenedLinksAreRestyledInOneEdit) {
  constexpr int kLinks = 200;
  window_->ShowChecking();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  int changes = 0;
  QObject::connect(Notes()->document(), &QTextDocument::contentsChange, window_.get(), [&] { ++changes; });
  ShowNotes(QString("<a href=a>y</a><a href=b>y</a>").repeated(kLinks / 2));
  EXPECT_FALSE(Notes()->document()->find("y").charFormat().isAnchor());
  EXPECT_LT(changes, kLinks / 10);
}

// The notes take a Tab stop and show no cursor: with the keyboard their frame
// takes the highlight colour, which it loses when the keyboard moves on.
TEST_F(UpdateWindowTest, TheNotesShowWhenTheyHaveTheKeyboard) {
  ShowNotes("<p>Dates are faster.</p>");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window_->windowHandle(); }));
  const QColor highlight = Notes()->palette().color(QPalette::Highlight);
  const auto edge = [this] {
    const QImage shown = Notes()->grab().toImage();
    return shown.pixelColor(0, shown.height() / 2);
  };
  for (const bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "with the keyboard" : "after it");
    if (keyboard) Notes()->setFocus(Qt::TabFocusReason);
    else Offered()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Notes()->hasFocus(), keyboard);
    EXPECT_EQ(edge() == highlight, keyboard) << edge().name().toStdString();
  }
}

// Delivers the calls queued so far, those the window queued when a window was
// shown included.
void RunQueuedCalls() {
  const auto reached = std::make_shared<bool>(false);
  QMetaObject::invokeMethod(
      qApp, [reached] { *reached = true; }, Qt::QueuedConnection);
  ASSERT_TRUE(QTest::qWaitFor([&] { return *reached; }));
}

// At start the front window is the splash screen, then the main window shows
// over everything while the check runs: the window goes with the window in
// front, above it. No other window of the program (a message box) takes it
// along, nor a dialog in front, which awaits the user's answer and goes.
TEST_F(UpdateWindowTest, FollowsTheProgramsFrontWindowWhileShown) {
  QWidget splash, mainWindow, messageBox, dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  splash.show();
  front_ = splash.windowHandle();
  window_->ShowChecking();
  const auto owner = [this] { return window_->windowHandle()->transientParent(); };
  EXPECT_EQ(owner(), splash.windowHandle());

  splash.hide();
  mainWindow.show();
  front_ = mainWindow.windowHandle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return owner() == mainWindow.windowHandle(); }));
  EXPECT_TRUE(window_->isVisible());

  const std::tuple<const char*, QWidget*, bool> later[] = {{"message box", &messageBox, false},
                                                           {"modal dialog in front", &dialog, true}};
  for (const auto& [name, shown, inFront] : later) {
    SCOPED_TRACE(name);
    shown->show();
    if (inFront) front_ = shown->windowHandle();
    RunQueuedCalls();
    EXPECT_EQ(owner(), mainWindow.windowHandle());
    shown->hide();
    front_ = mainWindow.windowHandle();
  }
}

// The check's outcome comes while the user answers a dialog: the window shows
// it without taking the keyboard from the dialog.
TEST_F(UpdateWindowTest, AnOutcomeLeavesTheKeyboardToADialogAwaitingAnswer) {
  QWidget mainWindow, dialog;
  mainWindow.show();
  front_ = mainWindow.windowHandle();
  window_->ShowChecking();
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  dialog.activateWindow();
  front_ = dialog.windowHandle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));

  window_->ShowNewest("1.0");
  RunQueuedCalls();
  EXPECT_EQ(QGuiApplication::focusWindow(), dialog.windowHandle());
  EXPECT_EQ(window_->windowHandle()->transientParent(), mainWindow.windowHandle());
  EXPECT_TRUE(window_->isVisible());
}

// Closed, the window gives the keyboard back to the window it belongs to, as
// no window manager would.
TEST_F(UpdateWindowTest, ClosedGivesTheKeyboardBackToItsOwner) {
  QWidget mainWindow;
  mainWindow.show();
  front_ = mainWindow.windowHandle();
  window_->ShowNewest("1.0");
  window_->BringForward();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window_->windowHandle(); }));

  QTest::keyClick(window_.get(), Qt::Key_Escape);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == mainWindow.windowHandle(); }));
}

// Notes of 1 MiB shaped to cost the layout most, as HTML or Markdown: the
// window shows a part of them, within the bound.
TEST_F(UpdateWindowTest, HostileNotesShowAPartWithinTheBound) {
  constexpr int kSize = 1024 * 1024;
  const auto repeated = [](const QString& piece) { return piece.repeated(kSize / piece.size()); };
  struct Shape {
    const char* name;
    QString notes;
    NotesFormat format = NotesFormat::Unmarked;
  };
  const Shape shapes[] = {
      {"NestedElements", repeated("<div><b>")},
      {"NestedTables", repeated("<table><tr><td>x")},
      {"OneWordInAParagraph", "<p>" + QString(kSize, u'x')},
      {"UnclosedStyles", repeated("<style>")},
      {"ManyListItems", repeated("<li>a")},
      {"OpenTags", repeated("<p")},
      {"NestedQuotes", repeated(">"), NotesFormat::Markdown},
      {"NestedLists", repeated("- "), NotesFormat::Markdown},
      {"OpenBrackets", repeated("[a"), NotesFormat::Markdown},
      {"OpenEmphasis", repeated("*a_"), NotesFormat::Markdown},
      {"ManyTableCells", "a|b\n-|-\n" + repeated("|"), NotesFormat::Markdown},
  };
  for (const auto& [name, notes, format] : shapes) {
    SCOPED_TRACE(name);
    ShowNotes(notes, format);
    Notes()->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    EXPECT_LE(Notes()->toPlainText().size(), UpdateWindow::kMaxNotesShown + 200);
  }
}
}  // namespace
