/*
 * Declares Oval's setters and its fill getter. OvalWidget is a friend so that its paint can read
 * the private fields directly. A new oval has a white fill and a border width of 1.
 */
#pragma once
// A filled oval with an optional border.
#include "platform/RectControl.h"

class Oval : public RectControl {
public:
  Oval();
  Color FillColor() const { return fillColor_; }
  void SetFillColor(const Color& color);
  void SetBorderWidth(int width);
  void SetBorderColor(const Color& color);

  void Apply(const String& property, const QVariant& value) override;

protected:
  QWidget* MakeWidget() override;

private:
  friend class OvalWidget;
  Color fillColor_ = Color(0xFFFFFF);
  Color borderColor_;
  int borderWidth_ = 1;
};
