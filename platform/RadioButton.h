#pragma once
// A radio button; the buttons of one holder exclude each other.
#include "platform/RectControl.h"

class QRadioButton;

class RadioButton : public RectControl {
public:
  RadioButton();
  String Caption() const;
  void SetCaption(const String& caption);
  bool Value() const;
  void SetValue(bool value);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_Action() { Action.Raise(); }
  Event<> Action;

private:
  QRadioButton* button_;
};
