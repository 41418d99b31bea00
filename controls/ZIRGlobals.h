#pragma once
// Version strings of the control set: "a.b.c" as one comparable Integer, and the
// check that warns when a class is older than the control set.
#include <cstdint>
#include "platform/String.h"

namespace ZIRGlobals {
// The current version of the control set, which each class's own is held to.
constexpr const char* kControlSetVersion = "2.0.5";

// 100 x a + 10 x b + c for exactly three "."-separated fields, each read as a
// number; any other count of fields shows a note and gives 0.
int32_t GetZIRVersion(const String& version);

// Shows a note when `ownVersion` is older than `currentVersion`, naming
// `className` and quoting both strings; the version check of every class of the
// control set, of the date picker and of the update feature.
void CheckVersion(const String& className, const String& ownVersion, const String& currentVersion);
}  // namespace ZIRGlobals
