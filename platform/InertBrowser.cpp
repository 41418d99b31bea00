/*
 * Links are neither followed nor opened, and every resource request is answered here, never passed
 * on.
 */
#include "platform/InertBrowser.h"

#include <QImage>
#include <QTextDocument>

InertBrowser::InertBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

QVariant InertBrowser::loadResource(int type, const QUrl&) {
  if (type != QTextDocument::ImageResource) return QByteArray();
  // Made once, on first use, and returned for every picture, whatever URL it names.
  static const QImage clear = [] {
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    return pixel;
  }();
  return clear;
}
