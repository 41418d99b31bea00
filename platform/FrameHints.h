#pragma once
// The boxes an X11 window manager draws on a window's frame. Qt cannot ask for
// a titled frame without any box (it then lets the window manager offer every
// function), so on X11 the frame's hints are written on the native window.
#include <array>
#include <cstdint>
#include "platform/FrameBoxes.h"

class QWidget;

// The _MOTIF_WM_HINTS record: which fields count, the functions the window
// manager offers, the decorations it draws, then the input mode and a status,
// which are not set.
using MotifHints = std::array<uint32_t, 5>;

// Moving, resizing when the boxes allow it, and exactly those boxes.
MotifHints MotifHintsOf(const FrameBoxes& boxes);

// Writes the hints of those boxes on the frame's native window. Does nothing
// off X11 or for a frame without a title bar.
void ApplyFrameHints(QWidget& frame, const FrameBoxes& boxes);
