#pragma once
// A window's layout record, applied when the window is built.
#include "platform/Color.h"
#include "platform/String.h"

struct WindowRecord {
  // 0 document window, 1 movable modal, 2 modal, 3 floating, 4 plain box (no title
  // bar), 7 global floating (a palette above every window of the application).
  int Frame = 0;
  // 0 default, 1 parent window, 2 centred on the main screen, 3 parent window's screen.
  int Placement = 0;
  int Width = 300, Height = 300;
  int MinWidth = 64, MinHeight = 64, MaxWidth = 32000, MaxHeight = 32000;
  String Title = {};
  bool Visible = true;
  bool Resizeable = false;
  bool CloseButton = true, MinimizeButton = false, MaximizeButton = false;
  bool HasBackColor = false;
  Color BackColor = Color(0xFFFFFF);
};
