#include "update/framework/UpdateWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/InertBrowser.h"
#include "update/framework/Appcast.h"
#include "update/framework/ReleaseNotes.h"
#include "update/framework/UpdateTexts.h"

namespace {
constexpr int kWidth = 460;
constexpr int kNotesHeight = 160;
constexpr double kHeadlineScale = 1.2;
// A label breaks its lines only between words: a run of characters longer than
// this gets an invisible break point, so that a long address wraps too.
constexpr int kLongestUnbroken = 40;
constexpr char16_t kBreakPoint = u'\u200B';
// The program's Quit command, which has these keys on every platform.
const QKeySequence kQuitKeys(Qt::CTRL | Qt::Key_Q);
constexpr int kProgressSteps = 100;
// The notes show no cursor: with the keyboard their frame takes the highlight
// colour, as a text field's does.
const char* const kNotesFocusFrame = "QTextBrowser:focus { border: 1px solid palette(highlight) }";

// Only a complete web address reached through TLS goes to the browser:
// https://host/...; any other counts as none.
bool IsWebAddress(const QString& address) {
  const QUrl page(address, QUrl::StrictMode);
  return page.isValid() && page.scheme() == u"https" && !page.host().isEmpty() &&
         address.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

// The address a click on a link of the notes gives the window.
QString LinkAddress(const QUrl& link) { return link.toString(QUrl::FullyEncoded); }

// A link the window will not open shows as the text it holds, not as a link
// that does nothing when clicked. The notes are restyled in one edit, laid out
// again once whatever the number of links.
void ShowUnopenableLinksAsText(QTextDocument* notes) {
  struct Span {
    int start, end;
    QTextCharFormat format;
  };
  std::vector<Span> unopenable;
  for (QTextBlock block = notes->begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      const QTextFragment fragment = piece.fragment();
      QTextCharFormat format = fragment.charFormat();
      const QString href = format.anchorHref();
      if (href.isEmpty() || IsWebAddress(LinkAddress(QUrl(href)))) continue;
      for (int look : {QTextFormat::IsAnchor, QTextFormat::AnchorHref, QTextFormat::ForegroundBrush,
                       QTextFormat::FontUnderline, QTextFormat::TextUnderlineStyle})
        format.clearProperty(look);
      unopenable.push_back({fragment.position(), fragment.position() + fragment.length(), format});
    }
  }
  QTextCursor cursor(notes);
  cursor.beginEditBlock();
  for (const Span& span : unopenable) {
    cursor.setPosition(span.start);
    cursor.setPosition(span.end, QTextCursor::KeepAnchor);
    cursor.setCharFormat(span.format);
  }
  cursor.endEditBlock();
}

QString Breakable(const QString& text) {
  QString shown;
  int run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kLongestUnbroken) {
      shown += kBreakPoint;
      run = 1;
    }
    shown += c;
  }
  return shown;
}

QString Text(const char* text) { return QString::fromUtf8(text); }

// A window that waits for the user's answer (a dialog, a message box) blocks
// the program's others until it closes: this window neither covers it nor
// belongs to it, since it goes when answered.
bool AwaitsAnswer(const QWindow* window) { return window && window->modality() != Qt::NonModal; }

// Brings the window awaiting the user's answer back above the others, if one
// shows; false when none does.
bool KeepAnswerInFront() {
  QWindow* awaiting = QGuiApplication::modalWindow();
  if (!awaiting) return false;
  awaiting->raise();
  return true;
}
}  // namespace

UpdateWindow::UpdateWindow(const UpdateTexts& texts, UpdateWindowActions actions)
    : QWidget(nullptr, Qt::Dialog), texts_(&texts), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("UpdaterWindow"));
  setMinimumWidth(kWidth);

  headline_ = new QLabel(this);
  headline_->setObjectName(QStringLiteral("Headline"));
  QFont bold = headline_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * kHeadlineScale);
  headline_->setFont(bold);
  headline_->setWordWrap(true);
  headline_->setTextFormat(Qt::PlainText);
  detail_ = new QLabel(this);
  detail_->setObjectName(QStringLiteral("Detail"));
  detail_->setWordWrap(true);
  detail_->setTextFormat(Qt::PlainText);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("Progress"));
  progress_->setTextVisible(false);
  notes_ = new InertBrowser(this);
  notes_->setObjectName(QStringLiteral("Notes"));
  notes_->setMinimumHeight(kNotesHeight);
  notes_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  notes_->setStyleSheet(kNotesFocusFrame);
  // A link of the notes opens in the browser when it is a web address.
  connect(notes_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    const QString address = LinkAddress(link);
    if (IsWebAddress(address)) OpenPage(address);
  });

  openPage_ = new QPushButton(this);
  openPage_->setObjectName(QStringLiteral("OpenPage"));
  connect(openPage_, &QPushButton::clicked, this, [this] { OpenPage(offer_.address); });
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("Cancel"));
  connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("Close"));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* quit = new QShortcut(kQuitKeys, this);
  connect(quit, &QShortcut::activated, this, [this] { actions_.quit(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(openPage_);
  buttons->addWidget(cancel_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(headline_);
  layout->addWidget(detail_);
  layout->addWidget(progress_);
  layout->addWidget(notes_, 1);
  layout->addLayout(buttons);
  ApplyTexts();
}

UpdateOffer UpdateWindow::OfferFor(const AppcastItem& item) {
  const std::pair<UpdateDestination, const QString*> preferred[] = {
      {UpdateDestination::DownloadPage, &item.link},
      {UpdateDestination::ReleaseNotes, &item.releaseNotesLink},
      {UpdateDestination::Download, &item.fileURL}};
  for (const auto& [destination, address] : preferred)
    if (IsWebAddress(*address)) return {destination, *address};
  return {};
}

void UpdateWindow::SetTexts(const UpdateTexts& texts) {
  texts_ = &texts;
  ApplyTexts();
  if (render_) render_();
}

void UpdateWindow::ApplyTexts() {
  setWindowTitle(Text(texts_->windowTitle));
  cancel_->setText(Text(texts_->cancel));
  close_->setText(Text(texts_->close));
}

bool UpdateWindow::Checking() const { return property("outcome").toString() == u"checking"; }

void UpdateWindow::ShowChecking() {
  Present("checking", [this] { Render(Text(texts_->checking), QString()); });
}

void UpdateWindow::ShowReading(const QString& address) {
  if (!Checking()) return;
  render_ = [this, address] { Render(Text(texts_->checking), Text(texts_->reading).arg(Breakable(address))); };
  render_();
}

void UpdateWindow::ShowProgress(long long received, long long total) {
  if (!Checking() || total <= 0) return;
  progress_->setRange(0, kProgressSteps);
  progress_->setValue(static_cast<int>(std::min(received, total) * kProgressSteps / total));
}

void UpdateWindow::ShowNewest(const QString& ownVersion) {
  Present("newest",
          [this, ownVersion] { Render(Text(texts_->newestHeadline), Text(texts_->newestDetail).arg(ownVersion)); });
}

// The notes and the page of them are those of the window's language, chosen
// again when it changes.
void UpdateWindow::ShowNewer(const AppcastItem& item, const QString& ownVersion) {
  Present("newer", [this, item, ownVersion] {
    AppcastItem shown = item;
    shown.ChooseLanguage(QString::fromUtf8(texts_->language));
    ShowOffer(OfferFor(shown));
    ShowNotes(shown.description, shown.descriptionFormat);
    QString detail = Text(texts_->newerDetail).arg(Breakable(shown.DisplayVersion()), ownVersion);
    if (offer_.destination == UpdateDestination::None) {
      const bool anyAddress = !shown.link.isEmpty() || !shown.releaseNotesLink.isEmpty() || !shown.fileURL.isEmpty();
      detail += u'\n' + Text(anyAddress ? texts_->noWebDestination : texts_->noDestination);
    }
    Render(Text(texts_->newerHeadline), detail);
  });
}

void UpdateWindow::ShowOffer(const UpdateOffer& offer) {
  offer_ = offer;
  openPage_->setVisible(offer.destination != UpdateDestination::None);
  const char* offers[] = {texts_->openPage, texts_->readNotes, texts_->downloadUpdate};
  if (offer.destination != UpdateDestination::None)
    openPage_->setText(Text(offers[static_cast<int>(offer.destination)]));
}

// HTML and Markdown notes are laid out as a page, within the bound; plain ones
// as they are.
void UpdateWindow::ShowNotes(const QString& notes, NotesFormat format) {
  const QString cutNote = Text(texts_->notesCut).arg(kMaxNotesShown);
  const bool markdown = format == NotesFormat::Markdown;
  notesHtml_ = markdown || (format == NotesFormat::Unmarked && ReleaseNotes::IsHtml(notes));
  if (notesHtml_) {
    const ReleaseNotes::Markup shown =
        markdown ? ReleaseNotes::ShownMarkdown(notes, kMaxNotesShown) : ReleaseNotes::Shown(notes, kMaxNotesShown);
    notesText_ = shown.html;
    if (shown.cut) notesText_ += QStringLiteral("<p>") + cutNote.toHtmlEscaped() + QStringLiteral("</p>");
    return;
  }
  notesText_ = notes.left(kMaxNotesShown);
  if (notes.size() > kMaxNotesShown) notesText_ += QStringLiteral("\n\n") + cutNote;
}

void UpdateWindow::ShowFailure(CheckFailure failure, const QString& detail) {
  Present("failed", [this, failure, detail] {
    const QString reason = texts_->Failure(failure);
    const bool repeats = detail.isEmpty() || detail == reason || detail == Text(texts_->failedHeadline);
    Render(Text(texts_->failedHeadline), repeats ? reason : reason + u'\n' + Breakable(detail));
  });
}

void UpdateWindow::ShowNoAddress(const QString& settingsPath) {
  Present("noaddress", [this, settingsPath] {
    Render(Text(texts_->noAddressHeadline), Text(texts_->noAddressDetail).arg(Breakable(settingsPath)));
  });
}

// Sets what the window shows; the page button and the notes belong to a newer
// version only, the progress and Cancel to a running check only.
void UpdateWindow::Present(const char* outcome, std::function<void()> render) {
  setProperty("outcome", outcome);
  const bool checking = Checking();
  notesText_.clear();
  notesHtml_ = false;
  ApplyTexts();
  ShowOffer({});
  progress_->setVisible(checking);
  progress_->setRange(0, 0);  // under way, until the feed's size is known
  cancel_->setVisible(checking);
  close_->setVisible(!checking);
  (checking ? cancel_ : close_)->setDefault(true);
  render_ = std::move(render);
  render_();
  BringForward();
}

void UpdateWindow::Render(const QString& headline, const QString& detail) {
  headline_->setText(headline);
  detail_->setText(detail);
  detail_->setVisible(!detail.isEmpty());
  if (notesInWidget_ != notesText_) {
    if (notesHtml_) {
      notes_->setHtml(notesText_);
      ShowUnopenableLinksAsText(notes_->document());
    } else {
      notes_->setPlainText(notesText_);
    }
    notesInWidget_ = notesText_;
  }
  notes_->setVisible(!notesText_.isEmpty());
  // A window placed over the program's keeps its centre as it fits its new
  // content.
  layout()->activate();
  adjustSize();
  if (centre_) MoveCentreTo(*centre_);
}

// Places the frame, title bar and borders included once the desktop drew them.
void UpdateWindow::MoveCentreTo(const QPoint& centre) {
  const QSize frame = frameGeometry().size();
  move(centre - QPoint(frame.width() / 2, frame.height() / 2));
}

void UpdateWindow::BringForward() {
  QWindow* front = actions_.programWindow ? actions_.programWindow() : nullptr;
  if (!placed_ && front) {
    centre_ = front->frameGeometry().center();
    adjustSize();
    MoveCentreTo(*centre_);
  }
  placed_ = true;
  BelongTo(front);
  show();
  (Checking() ? cancel_ : close_)->setFocus();
  if (KeepAnswerInFront()) return;
  raise();
  activateWindow();
}

// Transient for the program's front window, as a dialog of it: a window
// manager keeps it above that window, and it goes where that window goes. The
// desktop learns whose it is when it is put on the screen, so a window on show
// that changes owner is put there anew.
void UpdateWindow::BelongTo(QWindow* front) {
  create();
  if (!front || AwaitsAnswer(front) || windowHandle()->transientParent() == front) return;
  windowHandle()->setTransientParent(front);
  if (isVisible()) {
    reowning_ = true;
    hide();
    show();
    reowning_ = false;
  }
}

// The program's front window was shown (the main window after the splash
// screen, at start): without a window manager the window shown last covers
// the others, so this one comes back above it. A dialog the user opened
// stays above this one instead.
void UpdateWindow::StayAboveFront(QWindow* shown) {
  QWindow* front = actions_.programWindow ? actions_.programWindow() : nullptr;
  if (!isVisible() || !front || front != shown || AwaitsAnswer(front)) return;
  BelongTo(front);
  raise();
  KeepAnswerInFront();
}

bool UpdateWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() && isVisible()) {
    auto* shown = static_cast<QWidget*>(watched);
    if (shown->isWindow() && shown != this && !isAncestorOf(shown)) {
      // Once the toolkit has put it on the screen.
      QMetaObject::invokeMethod(
          this, [this, handle = QPointer<QWindow>(shown->windowHandle())] { StayAboveFront(handle); },
          Qt::QueuedConnection);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpdateWindow::OpenPage(const QString& address) {
  if (address.isEmpty() || actions_.openPage(address)) return;
  auto* box = new QMessageBox(QMessageBox::Warning, Text(texts_->windowTitle),
                              Text(texts_->cannotOpenPage) + u'\n' + address, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("CannotOpenPage"));
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Without a window manager the X server hands the keyboard of the closed
  // message to no window: this one takes it back, where the user left it.
  connect(box, &QDialog::finished, this, [this, focus = QPointer<QWidget>(focusWidget())] {
    if (!isVisible()) return;
    activateWindow();
    if (focus && focus->isVisible()) focus->setFocus(Qt::ActiveWindowFocusReason);
  });
  box->open();
}

// The window keeps its centre over the program's window as it fits its
// content; a size the user gives it stays where the user has it.
void UpdateWindow::resizeEvent(QResizeEvent* event) {
  if (!event->spontaneous() && centre_) MoveCentreTo(*centre_);
  QWidget::resizeEvent(event);
}

// Where the user puts the window, it stays.
void UpdateWindow::moveEvent(QMoveEvent* event) {
  if (event->spontaneous() && centre_) centre_ = frameGeometry().center();
  QWidget::moveEvent(event);
}

void UpdateWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Closing the window while the check runs stops the check: nothing would be
// left to show its outcome.
void UpdateWindow::closeEvent(QCloseEvent* event) {
  if (Checking()) {
    setProperty("outcome", "cancelled");
    actions_.cancel();
  }
  QWidget::closeEvent(event);
}

// The program's windows are watched only while this one is on show. The
// button that has the keyboard is marked from the showing, as in the
// program's windows, not only once Tab has been pressed.
void UpdateWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setAttribute(Qt::WA_KeyboardFocusChange);
  qApp->installEventFilter(this);
}

// Without a window manager the X server hands the keyboard of a closed window
// to no window of the program: the window it belongs to takes it back. Put on
// the screen anew or minimised, it is still on show.
void UpdateWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!reowning_ && !isVisible()) qApp->removeEventFilter(this);
  QWindow* owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
  if (!reowning_ && owner && owner->isVisible()) owner->requestActivate();
}
