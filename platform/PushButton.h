#pragma once
// A push button. The default button answers Return, the cancel button Escape.
#include "platform/RectControl.h"

class QPushButton;

class PushButton : public RectControl {
public:
  PushButton();
  String Caption() const { return caption_; }
  void SetCaption(const String& caption);
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  // Clicks the button as the user does.
  void Push();

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_Action() { Action.Raise(); }
  Event<> Action;

protected:
  QWidget* MakeWidget() override;

private:
  QPushButton* Button() const;

  String caption_;
  bool default_ = false, cancel_ = false;
};
