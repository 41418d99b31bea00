#pragma once
// The start-up chain, run once by main before the application's Open event:
// the application object and its menu bar, the menu command bindings, then the
// main window, created hidden. The application object goes to the caller's
// `owner` first, so that an exception in the rest of the chain reaches it.
#include <memory>

class App;

void Startup(std::unique_ptr<class App>& owner);

// Delivers the application's Open event. An exception that ends it before the
// splash screen is shown would leave no window to go on with or to quit from, so
// the main window is then shown at once. False when even that leaves no window
// on show (and the application has not quit): the program cannot go on.
bool OpenApplication();
