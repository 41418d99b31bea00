#pragma once
// Modal message boxes, their text always shown as plain text. The values of the
// enumerations are the program's codes: a box's style is the sum of its buttons
// and its icon.
#include <functional>

#include "platform/String.h"

// The buttons of a box, the first one the default.
enum class MsgBoxButtons : int {
  OK = 0,
  OKCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5
};

enum class MsgBoxIcon : int { None = 0, Stop = 16, Question = 32, Caution = 48, Note = 64 };

// The button the user pressed.
enum class MsgBoxResult : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MsgBoxStyle {
  constexpr MsgBoxStyle(MsgBoxButtons buttons = MsgBoxButtons::OK, MsgBoxIcon icon = MsgBoxIcon::None)
      : Buttons(buttons), Icon(icon) {}
  constexpr MsgBoxStyle(MsgBoxIcon icon) : Icon(icon) {}  // the OK button and an icon
  bool operator==(const MsgBoxStyle&) const = default;

  MsgBoxButtons Buttons = MsgBoxButtons::OK;
  MsgBoxIcon Icon = MsgBoxIcon::None;
};

// Shows the box and returns when the user has pressed one of its buttons.
MsgBoxResult MsgBox(const String& text, MsgBoxStyle style = {}, const String& title = String());

// The system alert sound.
void Beep();

// Hands a web ("https:", "http:") or "mailto:" address to the desktop and
// returns at once: true when the desktop took it. Any other kind of address
// (a file, a program's own scheme) is refused, so that a link never runs or
// opens something on this computer. When the desktop took the address but its
// opener then fails (no browser), `onLateFailure` runs later on the event loop
// (see OpenWithDesktop).
bool ShowURL(const String& url, std::function<void()> onLateFailure = {});

namespace System {
// One line of the system's debug log, its control characters written as
// escapes (see PrintableText).
void DebugLog(const String& message);
}  // namespace System
