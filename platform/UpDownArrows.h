#pragma once
// A pair of small arrows stacked vertically; Up and Down repeat while held.
#include "platform/RectControl.h"

class QToolButton;

class UpDownArrows : public RectControl {
public:
  UpDownArrows();
  // Clicks one arrow as the user does.
  void ClickUp();
  void ClickDown();

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_Up() { Up.Raise(); }
  virtual void Event_Down() { Down.Raise(); }
  Event<> Up;
  Event<> Down;

protected:
  QWidget* MakeWidget() override;

private:
  void Click(QToolButton* arrow, void (UpDownArrows::*event)());

  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
};
