#pragma once
// A single-line text field. TextChange is raised, synchronously, for every change
// of the text, also one written by code, and also when code writes the text it
// already holds.
#include <optional>
#include "platform/RectControl.h"
#include "platform/TextAlignment.h"

class QLineEdit;

class TextField : public RectControl {
public:
  TextField();
  String Text() const;
  void SetText(const String& text);
  void SetAlignment(TextAlignment alignment);
  // The selection lives in the widget: these make it (with its window).
  int SelStart() const;
  void SetSelStart(int position);
  int SelLength() const;
  void SetSelLength(int length);
  String SelText() const;
  void SelectAll();
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  void SetBackColor(const Color& color);
  // The longest text the field takes; 0 gives the longest there is.
  void SetLimitText(int limit);
  void SetBorder(bool border);
  void SetPassword(bool password);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_TextChange() { TextChange.Raise(); }
  Event<> TextChange;

protected:
  QWidget* MakeWidget() override;

private:
  // The field's widget if made, else null; Field() makes it.
  QLineEdit* MadeField() const;
  QLineEdit* Field() const;
  void ShowAlignment(QLineEdit* field) const;

  // Until the widget is made, as the widget will hold them.
  String text_;
  TextAlignment alignment_ = TextAlignment::Default;
  bool readOnly_ = false;
  int maxLength_ = kLongestText;
  bool border_ = true;
  bool password_ = false;
  std::optional<Color> backColor_;

  static constexpr int kLongestText = 32767;
};
