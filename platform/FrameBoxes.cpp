/*
 * Turns a window record into the boxes its frame offers, and those boxes into Qt window flags.
 * FrameBoxesOf decides once, and both WindowFlagsOf and the X11 hints read its result.
 */
#include "platform/FrameBoxes.h"

FrameBoxes FrameBoxesOf(const WindowRecord& record, bool modal) {
  if (record.Frame == WindowKind::PlainBox) return {};
  return {.Framed = true,
          .Close = record.CloseButton,
          .Minimize = record.MinimizeButton && !modal,
          .Maximize = record.MaximizeButton,
          .Resize = record.Resizeable};
}

Qt::WindowFlags WindowFlagsOf(WindowKind kind, const FrameBoxes& boxes) {
  if (!boxes.Framed) return Qt::Window | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::Window;
  if (IsDialog(kind)) flags = Qt::Dialog;
  if (kind == WindowKind::Floating || kind == WindowKind::GlobalFloating) flags = Qt::Tool;
  // CustomizeWindowHint makes Qt show only the buttons hinted here, so a box the record leaves out
  // stays off the frame.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (boxes.Close) flags |= Qt::WindowCloseButtonHint;
  if (boxes.Minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (boxes.Maximize) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}
