#pragma once
// Text for a log line on a terminal, shown without being acted on: some of
// what the program logs comes from outside (a feed's titles, an encoding's
// name, a server's reason phrase), and a control character in it could set
// the terminal's colours or its window's title, or break the line in two.
// Each control character is written as a visible escape ("\x1b"). The layer's
// debug log and the updater framework's log both use it: a small library of
// its own, as the framework may see nothing else of the program.
#include <QString>
#include <QStringView>

QString PrintableText(QStringView text);
