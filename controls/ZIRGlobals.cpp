/*
 * Turns "a.b.c" version strings into comparable integers and warns when a class's version is older
 * than the control set's.
 */
#include "controls/ZIRGlobals.h"

#include "platform/MsgBox.h"
#include "platform/NumberText.h"

namespace ZIRGlobals {
namespace {
constexpr int kFields = 3;
}  // namespace

int32_t GetZIRVersion(const String& version) {
  if (CountFields(version, ".") != kFields) {
    MsgBox("This version string: " + version + " is not correctly formated", MsgBoxIcon::Note, String());
    return 0;
  }
  const double a = Val(NthField(version, ".", 1));
  const double b = Val(NthField(version, ".", 2));
  const double c = Val(NthField(version, ".", 3));
  // For example, "2.0.5" gives 200 + 0 + 5 = 205.
  return ToInteger((a * 100.0 + b * 10.0) + c);
}

void CheckVersion(const String& className, const String& ownVersion, const String& currentVersion) {
  const int32_t own = GetZIRVersion(ownVersion);
  const int32_t current = GetZIRVersion(currentVersion);
  // Equal versions do not warn; only an own version below the current one shows the note.
  if (own >= current) return;
  MsgBox("Warning !" + EndOfLine + className + " version: (" + ownVersion + ") is not current version: (" +
             currentVersion + ").",
         MsgBoxIcon::Note, String());
}
}  // namespace ZIRGlobals
