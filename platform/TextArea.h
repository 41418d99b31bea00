#pragma once
// A multi-line text field; TextChange follows every change of the text.
#include <optional>
#include "platform/RectControl.h"

class TextAreaWidget;

class TextArea : public RectControl {
public:
  TextArea();
  String Text() const;
  void SetText(const String& text);
  void AppendText(const String& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  void SetBackColor(const Color& color);
  void SetScrollbarHorizontal(bool shown);
  void SetScrollbarVertical(bool shown);
  void SetBorder(bool border);
  // Whether Tab types a tab character instead of moving the focus.
  void SetAcceptTabs(bool accept);
  // Whether the selection disappears while the area is without the focus; else
  // it stays on show in the inactive highlight.
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hide);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_TextChange() { TextChange.Raise(); }
  Event<> TextChange;

protected:
  QWidget* MakeWidget() override;

private:
  TextAreaWidget* Area() const;
  void ShowScrollBars(TextAreaWidget* area) const;

  // Until the widget is made.
  String text_;
  bool readOnly_ = false;
  std::optional<Color> backColor_;
  bool horizontalScrollBar_ = true;
  bool verticalScrollBar_ = true;
  bool border_ = true;
  bool tabChangesFocus_ = false;
  bool hideSelection_ = false;
};
