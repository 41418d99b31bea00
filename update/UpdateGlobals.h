#pragma once
// The update feature's version strings: "a.b.c" as one comparable Integer, the
// same reading as the control set's (ZIRGlobals).
#include <cstdint>
#include "platform/String.h"

namespace UpdateGlobals {
// 100 x a + 10 x b + c for exactly three "."-separated fields; any other count
// shows a note and gives 0.
int32_t GetUpdateVersion(const String& version);
}  // namespace UpdateGlobals
