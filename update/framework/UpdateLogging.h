#pragma once
// The updater's own log: its refusals and failed checks, by Qt's logging
// rules ("orvalis.update.debug=true" shows the details a developer needs;
// warnings show by default).
#include <QLoggingCategory>
#include <QString>
#include <QStringView>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

namespace UpdateLogging {
// `text` as a terminal shows it without acting on it: a feed or a server
// supplies some of what the log says (an encoding's name, a reason phrase),
// and a control character in it could set the terminal's colours or its
// window's title. Each is written as a visible escape ("\x1b").
QString Printable(QStringView text);
}  // namespace UpdateLogging
