#pragma once
// The modifier keys as the program last heard them: read while a key is being
// handled, what was held down with it.
namespace Keyboard {
// Whether Control (the design's Command key) is held down.
bool ControlKey();
}  // namespace Keyboard
