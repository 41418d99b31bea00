#pragma once
// A text label; always plain text. TextAlign 0 left, 1 centred, 2 right.
#include "platform/RectControl.h"

class QLabel;

class Label : public RectControl {
public:
  Label();
  String Text() const;
  void SetText(const String& text);
  int TextAlign() const { return textAlign_; }
  void SetTextAlign(int align);
  void SetMultiline(bool multiline);
  void SetTransparent(bool transparent);

  void Apply(const String& property, const QVariant& value) override;

  // Mouse events of the label (links act on the press).
  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseEnter() { MouseEnter.Raise(); }
  virtual void Event_MouseExit() { MouseExit.Raise(); }
  Event<int, int> MouseDown;
  Event<> MouseEnter;
  Event<> MouseExit;

private:
  QLabel* label_;
  int textAlign_ = 0;
  bool multiline_ = false;
};
