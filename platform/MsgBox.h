#pragma once
// Modal message boxes. Style = buttons + icon: 0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel; + 16 stop, 32 question, 48 caution,
// 64 note. The result is the pressed button: 1 OK, 2 Cancel, 3 Abort, 4 Retry,
// 5 Ignore, 6 Yes, 7 No. The text is always shown as plain text.
#include "platform/String.h"

int MsgBox(const String& text, int style = 0, const String& title = String());

// The system alert sound.
void Beep();

// Hands a web ("https:", "http:") or "mailto:" address to the desktop and
// returns at once: true when the desktop took it. Any other kind of address
// (a file, a program's own scheme) is refused, so that a link never runs or
// opens something on this computer.
bool ShowURL(const String& url);

namespace System {
// One line of the system's debug log.
void DebugLog(const String& message);
}  // namespace System
