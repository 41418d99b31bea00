#pragma once
// The order in which the X server stacks the program's windows, as the user
// sees them overlap, for the tests that run on one (scripts/run-on-x-server.sh).
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QWidget;

// The names of those of `windows` on the screen, from the bottom of the stack
// to its top. With a window manager, each window stands where its frame does.
QStringList StackingOrder(const std::vector<std::pair<const QWidget*, QString>>& windows);
