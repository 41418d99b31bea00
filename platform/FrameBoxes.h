#pragma once
// The boxes a window's frame offers, decided once from its record. Two places
// ask for them: the window's Qt flags, and on X11 the window manager's hints
// (FrameHints), which Qt cannot write for a titled frame without any box.
#include <Qt>
#include "platform/WindowRecord.h"

struct FrameBoxes {
  bool Framed = false;  // a title bar and a border; a plain box has neither
  bool Close = false;
  bool Minimize = false;
  bool Maximize = false;
  bool Resize = false;
};

// Exactly the boxes the record lists, and resizing when the record allows it,
// but never a minimise box on a modal window: the program would wait on a
// window the user no longer sees. A plain box offers none.
FrameBoxes FrameBoxesOf(const WindowRecord& record, bool modal);

// The Qt flags of a frame of that kind with those boxes. Qt has no flag for
// resizing: the window's size limits decide it.
Qt::WindowFlags WindowFlagsOf(WindowKind kind, const FrameBoxes& boxes);
