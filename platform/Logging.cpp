/*
 * Defines the print layer's log category; warnings and above show by default.
 */
#include "platform/Logging.h"

Q_LOGGING_CATEGORY(lcPrint, "orvalis.print", QtWarningMsg)
