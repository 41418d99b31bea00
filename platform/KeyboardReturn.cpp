#include "platform/KeyboardReturn.h"

#include <QApplication>
#include <QWidget>

#include "platform/Window.h"

namespace {
// The window the user is typing in: the active one; when no window of the
// program is active (the user has not come back to it yet), the one in front.
QWidget* TypingWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  const Window* front = Window::Front();
  return front ? front->FrameWidget() : nullptr;
}
}  // namespace

KeyboardReturn::KeyboardReturn() : window_(TypingWindow()) {
  if (window_) focus_ = window_->focusWidget();
}

KeyboardReturn::~KeyboardReturn() {
  if (!window_ || !window_->isVisible()) return;
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != window_) return;
  window_->activateWindow();
  if (focus_ && focus_->isVisible() && focus_->window() == window_) focus_->setFocus(Qt::ActiveWindowFocusReason);
}
