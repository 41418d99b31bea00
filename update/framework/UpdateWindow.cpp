#include "update/framework/UpdateWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"

namespace {
constexpr int kWidth = 460;
constexpr int kNotesHeight = 160;
constexpr double kHeadlineScale = 1.2;

// Only a web page reached through TLS is offered to the browser.
QString DownloadPage(const AppcastItem& item) {
  for (const QString& address : {item.link, item.fileURL}) {
    if (QUrl(address).scheme() == u"https") return address;
  }
  return {};
}
}  // namespace

UpdateWindow::UpdateWindow(const UpdateTexts& texts, std::function<void(const QString&)> openPage)
    : QWidget(nullptr, Qt::Window), texts_(texts) {
  setObjectName(QStringLiteral("UpdaterWindow"));
  setWindowTitle(QString::fromUtf8(texts.windowTitle));
  setMinimumWidth(kWidth);

  headline_ = new QLabel(this);
  headline_->setObjectName(QStringLiteral("Headline"));
  QFont bold = headline_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * kHeadlineScale);
  headline_->setFont(bold);
  headline_->setWordWrap(true);
  detail_ = new QLabel(this);
  detail_->setObjectName(QStringLiteral("Detail"));
  detail_->setWordWrap(true);
  detail_->setTextFormat(Qt::PlainText);
  headline_->setTextFormat(Qt::PlainText);
  notes_ = new QPlainTextEdit(this);
  notes_->setObjectName(QStringLiteral("Notes"));
  notes_->setReadOnly(true);
  notes_->setMinimumHeight(kNotesHeight);

  openPage_ = new QPushButton(QString::fromUtf8(texts.openPage), this);
  openPage_->setObjectName(QStringLiteral("OpenPage"));
  connect(openPage_, &QPushButton::clicked, this, [this, openPage = std::move(openPage)] {
    if (!pageURL_.isEmpty()) openPage(pageURL_);
  });
  auto* close = new QPushButton(QString::fromUtf8(texts.close), this);
  close->setObjectName(QStringLiteral("Close"));
  connect(close, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(openPage_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(headline_);
  layout->addWidget(detail_);
  layout->addWidget(notes_, 1);
  layout->addLayout(buttons);
}

void UpdateWindow::ShowChecking() {
  setProperty("outcome", "checking");
  pageURL_.clear();
  notes_->clear();
  Present(QString::fromUtf8(texts_.checking), QString());
}

void UpdateWindow::ShowNewest(const QString& ownVersion) {
  setProperty("outcome", "newest");
  pageURL_.clear();
  notes_->clear();
  Present(QString::fromUtf8(texts_.newestHeadline), QString::fromUtf8(texts_.newestDetail).arg(ownVersion));
}

void UpdateWindow::ShowNewer(const AppcastItem& item, const QString& ownVersion) {
  setProperty("outcome", "newer");
  pageURL_ = DownloadPage(item);
  notes_->setPlainText(item.description);
  Present(QString::fromUtf8(texts_.newerHeadline),
          QString::fromUtf8(texts_.newerDetail).arg(item.DisplayVersion(), ownVersion));
}

void UpdateWindow::ShowFailure(CheckFailure failure, const QString& detail) {
  setProperty("outcome", "failed");
  pageURL_.clear();
  notes_->clear();
  const QString reason = texts_.Failure(failure);
  Present(QString::fromUtf8(texts_.failedHeadline), detail.isEmpty() ? reason : reason + u'\n' + detail);
}

void UpdateWindow::Present(const QString& headline, const QString& detail) {
  headline_->setText(headline);
  detail_->setText(detail);
  detail_->setVisible(!detail.isEmpty());
  notes_->setVisible(!notes_->toPlainText().isEmpty());
  openPage_->setVisible(!pageURL_.isEmpty());
  adjustSize();
  show();
  raise();
  activateWindow();
}
