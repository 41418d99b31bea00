#pragma once
// The boxes an X11 window manager draws on a window's frame. Qt cannot ask for
// a titled frame without any box (it then lets the window manager offer every
// function), so on X11 the frame's hints are written on the native window.
#include "platform/WindowRecord.h"

class QWidget;

// Writes the frame hints of that record on the frame's native window: moving,
// resizing when the record allows it, and exactly the boxes the record lists,
// never minimise on a modal window. Does nothing off X11 or for a plain box.
void ApplyFrameHints(QWidget& frame, const WindowRecord& record, bool modal);
