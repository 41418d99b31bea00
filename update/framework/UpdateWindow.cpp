#include "update/framework/UpdateWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "update/framework/Appcast.h"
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

// Only a complete web address reached through TLS is offered to the browser:
// https://host/..., never the enclosure's archive, which the updater does not
// download.
QString DownloadPage(const AppcastItem& item) {
  const QUrl page(item.link, QUrl::StrictMode);
  const bool complete = page.isValid() && page.scheme() == u"https" && !page.host().isEmpty() &&
                        item.link.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
  return complete ? item.link : QString();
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
}  // namespace

UpdateWindow::UpdateWindow(const UpdateTexts& texts, UpdateWindowActions actions)
    : QWidget(nullptr, Qt::Window), texts_(&texts), actions_(std::move(actions)) {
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
  notes_ = new QPlainTextEdit(this);
  notes_->setObjectName(QStringLiteral("Notes"));
  notes_->setReadOnly(true);
  notes_->setMinimumHeight(kNotesHeight);
  notes_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

  openPage_ = new QPushButton(this);
  openPage_->setObjectName(QStringLiteral("OpenPage"));
  connect(openPage_, &QPushButton::clicked, this, [this] { OpenPage(); });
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

void UpdateWindow::SetTexts(const UpdateTexts& texts) {
  texts_ = &texts;
  ApplyTexts();
  if (render_) render_();
}

void UpdateWindow::ApplyTexts() {
  setWindowTitle(Text(texts_->windowTitle));
  openPage_->setText(Text(texts_->openPage));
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

void UpdateWindow::ShowNewer(const AppcastItem& item, const QString& ownVersion) {
  const QString version = item.DisplayVersion(), description = item.description;
  Present(
      "newer",
      [this, version, ownVersion, description] {
        notesText_ = description.left(kMaxNotesShown);
        if (description.size() > kMaxNotesShown)
          notesText_ += QStringLiteral("\n\n") + Text(texts_->notesCut).arg(kMaxNotesShown);
        Render(Text(texts_->newerHeadline), Text(texts_->newerDetail).arg(Breakable(version), ownVersion));
      },
      DownloadPage(item));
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
void UpdateWindow::Present(const char* outcome, std::function<void()> render, const QString& page) {
  setProperty("outcome", outcome);
  const bool checking = Checking();
  pageURL_ = page;
  notesText_.clear();
  openPage_->setVisible(!page.isEmpty());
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
  if (notes_->toPlainText() != notesText_) notes_->setPlainText(notesText_);
  notes_->setVisible(!notesText_.isEmpty());
  // A window placed over the program's keeps its centre as it fits its new
  // content.
  layout()->activate();
  adjustSize();
  if (centre_) MoveCentreTo(*centre_);
}

void UpdateWindow::MoveCentreTo(const QPoint& centre) { move(centre - QPoint(width() / 2, height() / 2)); }

void UpdateWindow::BringForward() {
  if (!placed_ && actions_.programWindow) {
    if (const std::optional<QRect> area = actions_.programWindow()) {
      centre_ = area->center();
      adjustSize();
      MoveCentreTo(*centre_);
    }
  }
  placed_ = true;
  show();
  raise();
  activateWindow();
  (Checking() ? cancel_ : close_)->setFocus();
}

void UpdateWindow::OpenPage() {
  if (pageURL_.isEmpty() || actions_.openPage(pageURL_)) return;
  auto* box = new QMessageBox(QMessageBox::Warning, Text(texts_->windowTitle),
                              Text(texts_->cannotOpenPage) + u'\n' + pageURL_, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("CannotOpenPage"));
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Where the user puts the window, it stays.
void UpdateWindow::moveEvent(QMoveEvent* event) {
  if (event->spontaneous() && centre_) centre_ = geometry().center();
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
