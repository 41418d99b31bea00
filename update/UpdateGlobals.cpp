/*
 * Passes the string unchanged to ZIRGlobals::GetZIRVersion, so both read versions alike.
 */
#include "update/UpdateGlobals.h"

#include "controls/ZIRGlobals.h"

namespace UpdateGlobals {
int32_t GetUpdateVersion(const String& version) { return ZIRGlobals::GetZIRVersion(version); }
}  // namespace UpdateGlobals
