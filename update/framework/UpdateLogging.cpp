/*
 * Defines the updater's log category; only warnings and above show by default.
 */
#include "update/framework/UpdateLogging.h"

Q_LOGGING_CATEGORY(lcUpdate, "orvalis.update", QtWarningMsg)
