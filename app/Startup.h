#pragma once
// The start-up chain, run once by main before the application's Open event:
// the application object and its menu bar, the menu command bindings, then the
// main window, created hidden.
void Startup();
