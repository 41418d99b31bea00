#include "platform/network/NetworkLogging.h"

Q_LOGGING_CATEGORY(lcNetwork, "orvalis.network", QtWarningMsg)
