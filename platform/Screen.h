#pragma once
// The screens and their available areas (without panels and docks).
struct ScreenInfo {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
  int Depth = 32;
};

// Screen 0 is the main screen; tests may replace what it reports.
ScreenInfo Screen(int index = 0);
void SetScreenForTesting(const ScreenInfo* screen);  // null: the real screens
