/*
 * Reports a screen's whole and available rectangles and its colour depth from Qt; a test override,
 * kept in a function-local static, answers for every index until it is cleared.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace {
std::optional<ScreenInfo>& ScreenOverride() {
  static std::optional<ScreenInfo> screen;
  return screen;
}
}  // namespace

ScreenInfo Screen(int index) {
  if (ScreenOverride()) return *ScreenOverride();
  const auto screens = QGuiApplication::screens();
  // An out-of-range index, such as 3 with two screens, falls back to the primary screen; with no
  // screen at all the zeroed defaults are returned.
  QScreen* screen = index >= 0 && index < screens.size() ? screens[index] : QGuiApplication::primaryScreen();
  ScreenInfo info;
  if (!screen) return info;
  const QRect whole = screen->geometry();
  const QRect available = screen->availableGeometry();
  info.Left = whole.left();
  info.Top = whole.top();
  info.Width = whole.width();
  info.Height = whole.height();
  info.AvailableLeft = available.left();
  info.AvailableTop = available.top();
  info.AvailableWidth = available.width();
  info.AvailableHeight = available.height();
  info.Depth = screen->depth();
  return info;
}

void SetScreenForTesting(const ScreenInfo* screen) {
  if (screen) ScreenOverride() = *screen;
  else ScreenOverride().reset();
}
