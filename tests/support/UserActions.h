#pragma once
// What the user does in the tests, on the real widgets: clicks, typing over a
// field's text, and an action that opens a modal window.
#include <functional>
#include <vector>
#include "platform/String.h"

class RectControl;
class TextField;
class Window;

// A left click in the middle of the control.
void Click(const RectControl& control);

// Replaces the field's text as the user does: select all, then type `text` key
// by key (an empty text: one Backspace).
void TypeOver(TextField& field, const String& text);

// Gives `start` the keyboard focus and presses Tab until the focus comes back
// to it; the names of the window's controls that held the focus in turn, from
// `start` on (a field inside a compound control counts as that control).
std::vector<String> TabWalk(const Window& window, const RectControl& start);

// Runs `open` (a click, a menu command) that shows `modal` modally, and runs
// `inside` from within the modal loop; `inside` must end by hiding the window.
// Fails the test if `open` returns while `inside` has not run, or if the window
// is still shown after `timeoutMs` (it is then hidden).
void RunOpening(Window& modal, const std::function<void()>& open, const std::function<void()>& inside,
                int timeoutMs = 5000);
