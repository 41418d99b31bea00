/*
 * Asks Qt for the modifiers it last saw and tests only Control.
 */
#include "platform/Keyboard.h"

#include <QGuiApplication>

bool Keyboard::ControlKey() { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); }
