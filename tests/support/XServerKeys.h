#pragma once
// Keys pressed through a real X server, as another program would press them
// (xdotool), for the tests that run on one (scripts/run-on-x-server.sh).
#include <QString>
#include <QStringList>

class QWidget;

// Whether the tests run on an X server; elsewhere they skip.
bool OnXServer();

// Runs xdotool with `arguments`; fails the test when it fails. Gives back what
// it printed.
QString Xdotool(const QStringList& arguments);

// A key pressed and released on the X server, delivered to the window the
// server gives the keyboard to.
void PressKey(const QString& key);

// Moves the pointer away from every window: with no window manager, a server
// whose focus went back to the screen would give the keys to the window under
// the pointer.
void MovePointerAway();

// The window the user is in, in the program and on the server.
void ExpectKeyboardIn(const QWidget* frame, const char* which);
