/*
 * Resets a font description to starting values and checks this class's version.
 */
#include "controls/TFont.h"

#include "controls/ZIRGlobals.h"

void TFont::Init() {
  Name = "System";
  Size = 0;
  Bold = false;
  Italic = false;
  UnderLine = false;
  Colour = Color(0x000000);
}

void TFont::CheckVersion() { ZIRGlobals::CheckVersion("TFont", kVersion, ZIRGlobals::kControlSetVersion); }
