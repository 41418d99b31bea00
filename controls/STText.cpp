/*
 * Wraps one label that sizes itself to its text. Each SetText measures the text in the label's
 * font and fits the control around the label with a margin. The other setters only restyle the
 * label.
 */
#include "controls/STText.h"

#include "controls/ZIRGlobals.h"
#include "platform/NumberText.h"

namespace {
// The control's own place where a host gives it none of its own.
constexpr int kLeft = 32, kTop = 32, kWidth = 147, kHeight = 20;
// The text size Event_Open sets.
constexpr int32_t kOpenTextSize = 12;
// Bold text gets this share of the line height on top of its measured width.
constexpr double kBoldAllowance = 0.3;

// The label starts at the container's corner with no text.
const ControlRecord kST = {"ST",
                           Make<Label>,
                           0,
                           0,
                           135,
                           20,
                           0,
                           {{"LockLeft", true},
                            {"LockTop", true},
                            {"Text", ""},
                            {"TextAlign", TextAlignment::Left},
                            {"TextColor", 0x000000},
                            {"TextFont", "System"},
                            {"Bold", false},
                            {"Italic", false},
                            {"Underline", false},
                            {"Multiline", false},
                            {"Selectable", false},
                            {"Transparent", false},
                            {"Enabled", true},
                            {"Visible", true}}};
}  // namespace

STText::STText() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  AddControl(kST);
  ST().Open.Bind([this] { ST_Open(); });
}

// When the label opens, the margin drops from its starting 1 to 0.
void STText::ST_Open() { Margin = 0; }

// Restyles only: the control keeps the size its host gave it until the first
// SetText.
void STText::Event_Open() {
  SetTextMargin(0);
  SetTextAlign(TextAlignment::Left);
  SetTextColor(Color(0x000000));
  SetTextFont("System");
  SetTextSize(kOpenTextSize);
  SetTextBold(false);
  SetTextItalic(false);
  SetTextUnderline(false);
  // The label is made transparent on open, although its record starts opaque.
  SetTextTransparent(true);
}

void STText::SetText(const String& text) {
  ST().SetText(text);
  Resize();
}

// The font is applied before SetText, so the measurement uses the new font.
void STText::SetText(const String& text, const TFont& font) {
  SetTextFont(font);
  SetText(text);
}

// The control keeps its old size even when the new text is longer or shorter.
void STText::ReSetText(const String& text) { ST().SetText(text); }
void STText::SetTextFont(const TFont& font) { font.ApplyTo(*this); }
void STText::SetTextMargin(int32_t margin) { Margin = margin; }
void STText::SetTextBold(bool bold) { SetBold(bold); }
void STText::SetTextItalic(bool italic) { SetItalic(italic); }
void STText::SetTextUnderline(bool underline) { SetUnderline(underline); }
void STText::SetTextAlign(TextAlignment align) { ST().SetTextAlign(align); }
void STText::SetTextTransparent(bool transparent) { ST().SetTransparent(transparent); }

// An empty text makes the label 0 wide and leaves its height.
void STText::Resize() {
  // Skips measuring an empty text; the label's height stays as it was.
  if (!ST().Text().isEmpty()) SetSTWhidth();
  else ST().SetWidth(0);
  FitToLabel();
  ST().SetLeft(Margin);
  ST().SetTop(Margin);
}

// The label is one text line high and as wide as the measured text. Bold adds 0.3 of the height: a
// bold text measured at 100 wide with a height of 20 gets a width of 106.
void STText::SetSTWhidth() {
  const Graphics g = MeasuringGraphics(ST());
  ST().SetHeight(g.TextHeight());
  double w = g.StringWidth(ST().Text());
  if (g.Bold) w += kBoldAllowance * ST().Height();
  ST().SetWidth(ToInteger(w));
}

void STText::FitToLabel() {
  // With a margin of 1, a label of 106 by 20 makes the control 108 by 22.
  SetWidth(ST().Width() + 2 * Margin);
  SetHeight(ST().Height() + 2 * Margin);
}

void STText::CheckVersion() { ZIRGlobals::CheckVersion("STText", kVersion, ZIRGlobals::kControlSetVersion); }
