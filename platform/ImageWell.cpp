/*
 * Keeps the picture in image_ and copies it into a centred QLabel, both when the widget is made
 * and on each SetImage after that.
 */
#include "platform/ImageWell.h"

#include <QLabel>
#include <QPixmap>

#include "platform/Picture.h"

ImageWell::ImageWell() = default;

QWidget* ImageWell::MakeWidget() {
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignCenter);
  ShowImage(label);
  return label;
}

void ImageWell::SetImage(std::shared_ptr<Picture> image) {
  image_ = std::move(image);
  // Before the widget is made there is no label to update, so only image_ changes and MakeWidget
  // shows it later.
  if (auto* label = static_cast<QLabel*>(MadeWidget())) ShowImage(label);
}

void ImageWell::ShowImage(QLabel* label) const {
  label->setPixmap(image_ ? QPixmap::fromImage(image_->Image()) : QPixmap());
}
