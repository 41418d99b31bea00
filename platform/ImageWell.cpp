#include "platform/ImageWell.h"

#include <QLabel>
#include <QPixmap>

#include "platform/Picture.h"

ImageWell::ImageWell() : RectControl(new QLabel), label_(static_cast<QLabel*>(Widget())) {
  label_->setAlignment(Qt::AlignCenter);
}

void ImageWell::SetImage(std::shared_ptr<Picture> image) {
  image_ = std::move(image);
  label_->setPixmap(image_ ? QPixmap::fromImage(image_->Image()) : QPixmap());
}
