/*
 * Builds the window manager's hint record from a frame's boxes and writes it onto the native X11
 * window. MotifHintsOf only computes the five words. ApplyFrameHints interns the hint atom on the
 * X connection, replaces the property with those words, and flushes so the request is sent at
 * once.
 */
#include "platform/FrameHints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {
// The window manager's hint record: which fields count, then the functions it
// offers and the decorations it draws.
constexpr uint32_t kHintFunctions = 1u << 0;
constexpr uint32_t kHintDecorations = 1u << 1;
constexpr uint32_t kFunctionResize = 1u << 1;
constexpr uint32_t kFunctionMove = 1u << 2;
constexpr uint32_t kFunctionMinimize = 1u << 3;
constexpr uint32_t kFunctionMaximize = 1u << 4;
constexpr uint32_t kFunctionClose = 1u << 5;
constexpr uint32_t kDecorationBorder = 1u << 1;
constexpr uint32_t kDecorationResizeHandle = 1u << 2;
constexpr uint32_t kDecorationTitle = 1u << 3;
constexpr uint32_t kDecorationMinimize = 1u << 5;
constexpr uint32_t kDecorationMaximize = 1u << 6;
constexpr const char kHintsAtom[] = "_MOTIF_WM_HINTS";
}  // namespace

MotifHints MotifHintsOf(const FrameBoxes& boxes) {
  // Moving, a border and a title are always given, and the boxes only add to them. For example,
  // Close alone gives functions Move|Close and decorations Border|Title, with no decoration bit
  // for closing.
  uint32_t functions = kFunctionMove;
  uint32_t decorations = kDecorationBorder | kDecorationTitle;
  if (boxes.Resize) {
    functions |= kFunctionResize;
    decorations |= kDecorationResizeHandle;
  }
  if (boxes.Close) functions |= kFunctionClose;
  if (boxes.Minimize) {
    functions |= kFunctionMinimize;
    decorations |= kDecorationMinimize;
  }
  if (boxes.Maximize) {
    functions |= kFunctionMaximize;
    decorations |= kDecorationMaximize;
  }
  // The first word marks only functions and decorations as meaningful, and the input mode and
  // status words stay 0.
  return {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
}

void ApplyFrameHints(QWidget& frame, const FrameBoxes& boxes) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !boxes.Framed) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  // winId creates the native window when there is none yet, so the property always has a window to
  // land on.
  const auto window = static_cast<xcb_window_t>(frame.winId());
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(kHintsAtom), kHintsAtom), nullptr);
  if (!atom) return;
  const MotifHints hints = MotifHintsOf(boxes);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32,
                      static_cast<uint32_t>(hints.size()), hints.data());
  // The atom reply is allocated by xcb, and the caller must free it.
  std::free(atom);
  xcb_flush(connection);
}
