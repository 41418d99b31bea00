#pragma once
// The network library's own log: why a fetch failed, for a developer
// (QT_LOGGING_RULES="orvalis.network.debug=true"); the host hears the reason
// either way.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
