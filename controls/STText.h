#pragma once
// A one-line text label that sizes itself to its text: each SetText measures the
// text in the label's font and makes the label exactly as wide and one line high,
// and the control as large as the label plus a margin on every side. The other
// setters only restyle.
#include <cstdint>
#include "controls/TFont.h"
#include "platform/ContainerControl.h"
#include "platform/Label.h"

class STText : public ContainerControl {
public:
  STText();

  Label& ST() const { return Find<Label>("ST"); }

  // Handlers.
  void ST_Open();
  void Event_Open() override;

  void SetText(const String& text);
  void SetText(const String& text, const TFont& font);
  // Sets the text without measuring it again.
  void ReSetText(const String& text);
  // Text style: the label's (TextFont, TextSize, TextColor, Bold, Italic and
  // Underline are those of the label).
  using RectControl::SetTextFont;
  void SetTextFont(const TFont& font);
  void SetTextMargin(int32_t margin);
  void SetTextBold(bool bold);
  void SetTextItalic(bool italic);
  void SetTextUnderline(bool underline);
  void SetTextAlign(TextAlignment align);
  void SetTextTransparent(bool transparent);

  // The version self-check: warns when this class is older than the control
  // set. Its version and the set's are equal, so it never warns; no operation
  // of the program calls it.
  static constexpr const char* kVersion = "2.0.5";
  static void CheckVersion();

protected:
  const RectControl& TextStyleHolder() const override { return ST(); }

private:
  void Resize();
  void SetSTWhidth();
  void FitToLabel();

  int32_t Margin = 1;
};
