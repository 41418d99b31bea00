#pragma once
// A multi-line text field; TextChange follows every change of the text.
#include <optional>
#include "platform/RectControl.h"

class QPlainTextEdit;

class TextArea : public RectControl {
public:
  TextArea();
  String Text() const;
  void SetText(const String& text);
  void AppendText(const String& text);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  void SetBackColor(const Color& color);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_TextChange() { TextChange.Raise(); }
  Event<> TextChange;

protected:
  QWidget* MakeWidget() override;

private:
  QPlainTextEdit* Area() const;
  void ShowScrollBars(QPlainTextEdit* area) const;

  // Until the widget is made.
  String text_;
  bool readOnly_ = false;
  std::optional<Color> backColor_;
  bool horizontalScrollBar_ = true;
  bool verticalScrollBar_ = true;
  bool border_ = true;
  bool tabChangesFocus_ = false;
};
