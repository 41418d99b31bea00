#pragma once
// A multi-line text field; TextChange follows every change of the text.
#include "platform/RectControl.h"

class QPlainTextEdit;

class TextArea : public RectControl {
public:
  TextArea();
  String Text() const;
  void SetText(const String& text);
  void AppendText(const String& text);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetBackColor(const Color& color);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_TextChange() { TextChange.Raise(); }
  Event<> TextChange;

private:
  QPlainTextEdit* area_;
};
