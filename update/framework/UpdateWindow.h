#pragma once
// The updater's own window, shown by an interactive check: first that the
// check runs, with what it reads and a way to cancel it, then its outcome: the
// newest version in hand, a newer version with its notes and a button to where
// the feed sends the user for it, or why the check failed. Escape closes it
// (and cancels a running check); Quit reaches the program from it. It belongs
// to the program's front window, above which it stays; a window awaiting the
// user's answer (a dialog, a message box) stays above it. Its property "outcome"
// names what it shows: "checking", "newest", "newer", "failed" or "noaddress",
// whatever the language.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QTextBrowser;
class QWindow;
class QProgressBar;
class QPushButton;
struct AppcastItem;
struct UpdateTexts;
enum class CheckFailure;
enum class NotesFormat : std::uint8_t;

struct UpdateWindowActions {
  // Opens a web page in the browser; false when the system could not.
  std::function<bool(const QString&)> openPage;
  // The user stopped the running check.
  std::function<void()> cancel;
  // The program's Quit command.
  std::function<void()> quit;
  // The program's front window, to open over and stay above; null when none
  // is on show.
  std::function<QWindow*()> programWindow;
};

// Where a newer version's button sends the user, and the address it opens.
enum class UpdateDestination { DownloadPage, ReleaseNotes, Download, None };
struct UpdateOffer {
  UpdateDestination destination = UpdateDestination::None;
  QString address;
};

class UpdateWindow : public QWidget {
public:
  // The most characters of a release's notes shown (of the markup, for HTML
  // notes), so that a feed of one huge word cannot freeze the window while it
  // lays the notes out.
  static constexpr int kMaxNotesShown = 20000;

  // Where the window sends the user for a newer version, by preference: its
  // download page, its release notes' page, its archive to download in the
  // browser; only complete https: addresses count.
  static UpdateOffer OfferFor(const AppcastItem& item);

  UpdateWindow(const UpdateTexts& texts, UpdateWindowActions actions);

  // The texts of another language, also for what the window shows now (a
  // newer version's notes and its page of them included).
  void SetTexts(const UpdateTexts& texts);

  void ShowChecking();
  // What the running check reads now, if the window shows it.
  void ShowReading(const QString& address);
  // How much of the feed has come (`total` -1 while its size is unknown).
  void ShowProgress(long long received, long long total);
  void ShowNewest(const QString& ownVersion);
  void ShowNewer(const AppcastItem& item, const QString& ownVersion);
  void ShowFailure(CheckFailure failure, const QString& detail);
  // The bundle gives no update address: `settingsPath` is where it would go.
  void ShowNoAddress(const QString& settingsPath);
  // Shows the window, over the program's window the first time, and in front
  // with the keyboard, unless a window awaits the user's answer.
  void BringForward();
  bool Checking() const;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Watches the program's windows being shown, to stay above its front one.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ApplyTexts();
  void Present(const char* outcome, std::function<void()> render);
  void Render(const QString& headline, const QString& detail);
  void ShowOffer(const UpdateOffer& offer);
  void ShowNotes(const QString& notes, NotesFormat format);
  void MoveCentreTo(const QPoint& centre);
  void BelongTo(QWindow* front);
  void StayAboveFront(QWindow* shown);
  void OpenPage(const QString& address);

  const UpdateTexts* texts_;
  UpdateWindowActions actions_;
  std::function<void()> render_;  // fills the texts of what is shown, in the current language
  QLabel* headline_;
  QLabel* detail_;
  QProgressBar* progress_;
  QTextBrowser* notes_;
  QPushButton* openPage_;
  QPushButton* cancel_;
  QPushButton* close_;
  UpdateOffer offer_;
  QString notesText_;  // what the notes show, as given
  bool notesHtml_ = false;
  QString notesInWidget_;  // what the notes widget was given last
  bool placed_ = false;
  bool reowning_ = false;         // put on the screen anew for a new owner, not closed
  std::optional<QPoint> centre_;  // over the program's window, where it was placed
};
