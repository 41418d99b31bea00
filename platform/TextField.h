#pragma once
// A single-line text field. TextChange is raised, synchronously, for every change
// of the text, also one written by code, and also when code writes the text it
// already holds.
#include "platform/RectControl.h"
#include "platform/TextAlignment.h"

class QLineEdit;

class TextField : public RectControl {
public:
  TextField();
  String Text() const;
  void SetText(const String& text);
  void SetAlignment(TextAlignment alignment);
  int SelStart() const;
  void SetSelStart(int position);
  int SelLength() const;
  void SetSelLength(int length);
  String SelText() const;
  void SelectAll();
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetBackColor(const Color& color);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_TextChange() { TextChange.Raise(); }
  Event<> TextChange;

private:
  QLineEdit* field_;
};
