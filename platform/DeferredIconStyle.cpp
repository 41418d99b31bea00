/*
 * A proxy style hands out, for the toolbar extension button alone, an icon whose engine asks the
 * base style for the real icon at its first paint or size query and then keeps it. Every other
 * icon passes straight to the base style. The style is installed once for the application.
 */
#include "platform/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

namespace {
// An icon of the base style, fetched at its first use.
class DeferredIconEngine : public QIconEngine {
public:
  DeferredIconEngine(QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // Copies the fetched flag and the cached icon too, so a copy made after first use does not fetch
  // again.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
  // Fetched at most once per engine; if the base style is gone by then, the icon stays empty and
  // is never asked for again.
  const QIcon& Icon() {
    if (!fetched_) {
      fetched_ = true;
      if (base_) icon_ = base_->standardIcon(which_);
    }
    return icon_;
  }

  // QPointer turns null if the base style is deleted.
  QPointer<QStyle> base_;
  QStyle::StandardPixmap which_;
  bool fetched_ = false;
  QIcon icon_;
};

class DeferredIconStyle : public QProxyStyle {
public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(which, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), which));
  }
};
}  // namespace

void InstallDeferredIconStyle() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // QApplication takes ownership of the style; later calls return before making another.
  QApplication::setStyle(new DeferredIconStyle);
}
