#pragma once
// The layer's own log, for what only a developer needs to see: switched on by
// Qt's logging rules (QT_LOGGING_RULES="orvalis.print.debug=true"); its
// warnings show by default.
#include <QLoggingCategory>

// The print library's absence and the page of no printer.
Q_DECLARE_LOGGING_CATEGORY(lcPrint)
