#pragma once
// The application's style, as the system gives it, except that the menu bar's
// overflow arrow is read from the style's pictures only when it is first drawn.
// Every menu bar asks for that arrow when it is made, and reading it makes Qt
// try each picture format it knows, before the program's first window shows;
// the arrow itself appears only when a window is too narrow for its menus.

// Puts the style in place for the rest of the run; once is enough.
void InstallDeferredIconStyle();
