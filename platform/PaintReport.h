#pragma once
// For the start-up benchmark: when the environment names a report file
// (ORVALIS_PAINT_REPORT), the first paint of every top-level window appends
// one line to it, once that paint has reached the window system:
//   <seconds since the epoch> <peak resident KiB> <resident KiB>
//   <processor milliseconds, user and system> <window title>
// Without the variable nothing is installed and nothing is read.
// Call once, right after the QApplication is made.
void InstallPaintReport();
