#pragma once
// A numeric entry field with a caption and up/down arrows, optionally framed by
// a rounded outline. Entry, validation, limits and stepping are the inner
// field's; this control arranges the three parts (caption above, left, right or
// below), wires the arrows to the field's step and passes the field's value
// changes on. The parts stay hidden until the first Resize.
#include <cstdint>
#include "controls/CEditNum.h"
#include "controls/STText.h"
#include "controls/TFont.h"
#include "platform/ContainerControl.h"
#include "platform/UpDownArrows.h"

class CombiEditNumStd : public ContainerControl {
public:
  CombiEditNumStd();

  CEditNum& EditNumC() const { return Find<CEditNum>("EditNumC"); }
  STText& STTextC() const { return Find<STText>("STTextC"); }
  UpDownArrows& ArrowUDC() const { return Find<UpDownArrows>("ArrowUDC"); }

  // Handlers.
  void EditNumC_ValueChanged(double value);
  void ArrowUDC_Up();
  void ArrowUDC_Down();
  void Event_Activate() override;
  void Event_Open() override;
  void Event_Paint(Graphics& g) override;

  // Value, limits and step: those of the inner field.
  void SetValue(int32_t value);
  void SetValue(int64_t value);
  void SetValue(double value);
  // Writes the value in the format in force, then sets the format for the
  // field's next formatting.
  void SetValue(double value, const String& format);
  void SetMaxValue(int32_t value);
  void SetMaxValue(double value);
  void SetMinValue(int32_t value);
  void SetMinValue(double value);
  void SetStep(double step);
  void SetStep(int32_t step);
  double GetValue() const;
  // The caption's text; the parts are arranged again only by the next Resize.
  void SetText(const String& text);

  // Gives the field `width`, arranges the parts by DispoLeg and DispoArrow inside
  // `margin`, sizes the control around them and shows them; with a colour, a
  // rounded outline in it frames the control.
  void Resize(int32_t margin, int32_t width, const Color& outline);
  void Resize(int32_t margin, int32_t width);

  // Text style: one argument styles the field (TextFont, TextSize, TextColor,
  // Bold, Italic and Underline are the field's), two style the field and then
  // the caption. None of them re-arranges anything.
  using RectControl::SetTextColor;
  using RectControl::SetTextFont;
  using RectControl::SetTextSize;
  void SetTextBold(bool bold);
  void SetTextItalic(bool italic);
  void SetTextUnderline(bool underline);
  void SetTextFont(const TFont& font);
  void SetTextColor(const Color& field, const Color& caption);
  void SetTextFont(const String& field, const String& caption);
  void SetTextSize(int32_t field, int32_t caption);
  void SetTextBold(bool field, bool caption);
  void SetTextItalic(bool field, bool caption);
  void SetTextUnderline(bool field, bool caption);
  void SetTextFont(const TFont& field, const TFont& caption);
  void SetTextTransparent(bool transparent);

  void Apply(const String& property, const QVariant& value) override;

  Event<double> CValueChanged;

  int32_t DispoLeg = 0;
  int32_t DispoArrow = 0;

  // The version self-check: warns when this class is older than the control
  // set. Its version and the set's are equal, so it never warns; no operation
  // of the program calls it.
  static constexpr const char* kVersion = "2.0.5";
  static void CheckVersion();

protected:
  const RectControl& TextStyleHolder() const override { return EditNumC(); }

private:
  void Arrange(int32_t margin, int32_t width, bool outline, const Color& outlineColor, int32_t fieldMargin);
  void Dispose();
  void Setlangage();

  bool Outline = false;
  int32_t Margin = 0;
  Color OutlineColor;
};
