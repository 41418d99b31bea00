#pragma once
// The keyboard goes back to the window a modal window or a message box was
// opened over, once that one closes, with or without a window manager. A window
// manager gives it back itself; without one the X server hands the focus of a
// closed window to no window of the program, and every key the user types next
// would be lost until a click.
#include <QPointer>

class QWidget;

class KeyboardReturn {
public:
  // Notes the window the user is typing in (the active one, else the program's
  // window in front) and the widget in it that has the keyboard.
  KeyboardReturn();
  // That window becomes active again, if it is still on show and no other modal
  // window holds the keyboard, and that widget takes the keyboard back.
  ~KeyboardReturn();
  KeyboardReturn(const KeyboardReturn&) = delete;
  KeyboardReturn& operator=(const KeyboardReturn&) = delete;

private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};
