#include "platform/FrameHints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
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
constexpr int kHintFields = 5;
constexpr const char kHintsAtom[] = "_MOTIF_WM_HINTS";

std::array<uint32_t, kHintFields> HintsOf(const WindowRecord& record, bool modal) {
  uint32_t functions = kFunctionMove;
  uint32_t decorations = kDecorationBorder | kDecorationTitle;
  if (record.Resizeable) {
    functions |= kFunctionResize;
    decorations |= kDecorationResizeHandle;
  }
  if (record.CloseButton) functions |= kFunctionClose;
  if (record.MinimizeButton && !modal) {
    functions |= kFunctionMinimize;
    decorations |= kDecorationMinimize;
  }
  if (record.MaximizeButton) {
    functions |= kFunctionMaximize;
    decorations |= kDecorationMaximize;
  }
  return {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
}
}  // namespace

void ApplyFrameHints(QWidget& frame, const WindowRecord& record, bool modal) {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || record.Frame == WindowKind::PlainBox) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  const auto window = static_cast<xcb_window_t>(frame.winId());
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(kHintsAtom), kHintsAtom), nullptr);
  if (!atom) return;
  const std::array<uint32_t, kHintFields> hints = HintsOf(record, modal);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32, kHintFields, hints.data());
  std::free(atom);
  xcb_flush(connection);
}
