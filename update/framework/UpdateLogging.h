#pragma once
// The updater's own log: its refusals and failed checks, by Qt's logging
// rules ("orvalis.update.debug=true" shows the details a developer needs;
// warnings show by default).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
