/*
 * A label's settings live in fields until its widget exists, so each setter may be called at any
 * time, and each mouse event has a virtual handler that raises the matching Event.
 */
#pragma once
// A text label; always plain text.
#include "platform/RectControl.h"
#include "platform/TextAlignment.h"

class QLabel;

class Label : public RectControl {
public:
  Label();
  String Text() const { return text_; }
  void SetText(const String& text);
  TextAlignment TextAlign() const { return textAlign_; }
  void SetTextAlign(TextAlignment align);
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

protected:
  QWidget* MakeWidget() override;

private:
  QLabel* TheLabel() const;
  void ShowAlignment(QLabel* label) const;

  String text_;
  TextAlignment textAlign_ = TextAlignment::Default;
  // Off by default: a single line, centred vertically and shrunk when too wide.
  bool multiline_ = false;
  // On by default, so the label fills no background of its own.
  bool transparent_ = true;
};
