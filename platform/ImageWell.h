/*
 * The picture is shared: Image returns the pointer SetImage was given, and a null one shows an
 * empty label.
 */
#pragma once
// Shows a picture, centred in the control.
#include <memory>
#include "platform/RectControl.h"

class Picture;
class QLabel;

class ImageWell : public RectControl {
public:
  ImageWell();
  std::shared_ptr<Picture> Image() const { return image_; }
  void SetImage(std::shared_ptr<Picture> image);

protected:
  QWidget* MakeWidget() override;

private:
  void ShowImage(QLabel* label) const;

  std::shared_ptr<Picture> image_;
};
