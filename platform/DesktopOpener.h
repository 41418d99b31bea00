#pragma once
// Hands an address to the desktop's opener. With xdg-open on the PATH the
// opener runs as a child the program watches, so that an opener that starts but
// finds nothing to open the address with (no browser, no viewer for the file)
// is heard of; elsewhere the toolkit's desktop services open it, and only a
// refusal at once is known.
#include <QUrl>
#include <functional>

// Returns at once: false when the opener could not be started or refused the
// address. Later, when the opener ends with a failure status, `onLateFailure`
// runs on the event loop (through Dispatch). An opener stopped from outside (a
// signal, the program ending) had already been handed the address and is no
// failure.
bool OpenWithDesktop(const QUrl& address, std::function<void()> onLateFailure);
