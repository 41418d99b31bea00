#pragma once
// The numeric entry field: one text field inside a margin, in integer or real
// mode. Every change of its text is scanned; the first character that cannot
// continue a number is removed with a beep, a value outside the limits shows a
// message once and turns the text red. Each change the field validates ends
// with the routine the program sets (the main window's match indicator).
#include <cstdint>
#include <functional>
#include "controls/NumberScanner.h"
#include "controls/TFont.h"
#include "platform/ContainerControl.h"
#include "platform/TextField.h"

class CEditNum : public ContainerControl {
public:
  CEditNum();

  TextField& EF() const { return Find<TextField>("EF"); }

  // The one routine every field calls at the end of each change it validates,
  // accepted or not; empty: nothing more happens.
  static void SetAfterValidatedChange(std::function<void()> routine);

  // Handlers.
  void EF_TextChange();
  void EF_Open();
  void Event_Open() override;
  void Event_Activate() override;

  // Writes a value without validating it: real mode for a Double, integer mode
  // for an Integer. No range message, no ValueChanged, no indicator update.
  // A 64-bit integer is shown whole (a year far from the epoch).
  void SetValue(double v);
  void SetValue(int32_t v);
  void SetValue(int64_t v);
  void SetMaxValue(int32_t v);
  void SetMaxValue(double v);
  void SetMinValue(int32_t v);
  void SetMinValue(double v);
  // The range messages of the interface language.
  void SetLangage();
  void SetStep(double step);
  void SetStep(int32_t step);
  // One step up or down from the current text, clamped to the limits; the text
  // written goes through the validation like typed text. A step to a value that
  // is not finite is refused with a beep.
  void Increase();
  void Decrease();
  // The text field `width` wide and one and a half lines high, inside a margin of
  // at least 5; the container follows.
  void Resize(int32_t margin, int32_t width);
  double GetValue() const { return Value; }

  // Text style: the inner field's (TextFont, TextSize, TextColor, Bold, Italic
  // and Underline of the field are those of the inner field); none of them
  // resizes.
  using RectControl::SetTextFont;
  void SetBackColor(const Color& color);
  void SetTextBold(bool bold);
  void SetTextItalic(bool italic);
  void SetTextUnderline(bool underline);
  void SetTextAlign(TextAlignment alignment);
  void SetTextFont(const TFont& font);

  void Apply(const String& property, const QVariant& value) override;

  Event<double> ValueChanged;

  int32_t Margin = 0;
  double DPas = 0.0;
  String AFormat;
  int32_t IPas = 0;

  // The version self-check: warns when this class is older than the control
  // set. Its version and the set's are equal, so it never warns; no operation
  // of the program calls it.
  static constexpr const char* kVersion = "2.0.5";
  static void CheckVersion();

protected:
  const RectControl& TextStyleHolder() const override { return EF(); }

private:
  bool EntryIsOk(const String& text);
  void RemoveCharacter(const String& text, int at, int length);
  void WriteText(const String& text);
  void ShowRangeMessage(const NumberScanner::Verdict& verdict);
  void Step(int direction);
  void ApplyDefaultStyle();
  void FitToField();

  double Value = 0.0;
  bool TextCanChange = false;
  int32_t Type = NumberScanner::kIntegerType;
  NumberScanner::Limits Limits;
  String StrMin;
  String StrMax;
  // Set while a change is being validated: the range message is modal and opens
  // inside the change, so a change reaching the field meanwhile is not handled.
  bool Validating = false;
  double LastValue = -0.123456;
};
