#pragma once
// A radio button; the buttons of one holder exclude each other.
#include <vector>
#include "platform/RectControl.h"

class QRadioButton;

class RadioButton : public RectControl {
public:
  RadioButton();
  String Caption() const { return caption_; }
  void SetCaption(const String& caption);
  bool Value() const;
  void SetValue(bool value);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_Action() { Action.Raise(); }
  Event<> Action;

protected:
  QWidget* MakeWidget() override;

private:
  QRadioButton* Button() const;
  // The other radio buttons of the same holder.
  std::vector<RadioButton*> Others() const;

  String caption_;
  bool value_ = false;
};
