/*
 * Declares a RectControl with a caption and a true or false Value. Both can be set directly or by
 * name through Apply, as Caption and Value; subclasses may override Event_Action, which raises
 * Action.
 */
#pragma once
// A check box; Action follows every change of Value.
#include "platform/RectControl.h"

class QCheckBox;

class CheckBox : public RectControl {
public:
  CheckBox();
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
  QCheckBox* Box() const;

  String caption_;
  bool value_ = false;
};
