#include "controls/TFont.h"

void TFont::Init() {
  Name = "System";
  Size = 0;
  Bold = false;
  Italic = false;
  UnderLine = false;
  Colour = Color(0x000000);
}
