#pragma once
// A font description (name, size, styles, colour) that the font setters of the
// numeric fields and the label accept as one argument.
#include <cstdint>
#include "platform/Color.h"
#include "platform/String.h"

class TFont {
public:
  // The system font at its default size, plain, black.
  void Init();
  // Hands each field to the matching text-style setter of `target`, in this
  // order: font name, size, colour, bold, italic, underline.
  template <class Target>
  void ApplyTo(Target& target) const {
    target.SetTextFont(Name);
    target.SetTextSize(Size);
    target.SetTextColor(Colour);
    target.SetTextBold(Bold);
    target.SetTextItalic(Italic);
    target.SetTextUnderline(UnderLine);
  }

  // The version self-check: warns when this class is older than the control
  // set. Its version and the set's are equal, so it never warns; no operation
  // of the program calls it.
  static constexpr const char* kVersion = "2.0.5";
  static void CheckVersion();

  String Name;
  int32_t Size = 0;
  bool Bold = false;
  bool Italic = false;
  bool UnderLine = false;
  Color Colour;
};
