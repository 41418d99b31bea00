#pragma once
// A titled frame. The controls drawn inside it are the window's own, created
// after it, and keep window coordinates.
#include "platform/RectControl.h"

class QGroupBox;

class GroupBox : public RectControl {
public:
  GroupBox();
  String Caption() const { return caption_; }
  void SetCaption(const String& caption);

  void Apply(const String& property, const QVariant& value) override;

protected:
  QWidget* MakeWidget() override;

private:
  String caption_;
};
