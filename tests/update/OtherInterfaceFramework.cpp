// A framework library that speaks another interface than the program's.
#include "update/framework/UpdaterInterface.h"

namespace {
const OrvalisUpdaterInterface kOther = {ORVALIS_UPDATER_INTERFACE_VERSION + 1, nullptr, nullptr, nullptr, nullptr};
}

extern "C" const OrvalisUpdaterInterface* OrvalisUpdaterEntry(void) { return &kOther; }
