#pragma once
// Loads a shared library of the updater framework by absolute path, only when
// neither it nor its folder could have been changed by someone else: both must
// be what they claim (a real folder, a regular file), written only by their
// owner, and owned by the user running the program or by root.
#include <string>

namespace TrustedLibrary {
struct Result {
  void* entry = nullptr;  // the exported entry symbol; null when refused
  std::string reason;     // why it was refused
};

// Loads `folder`/`fileName` and looks up `entrySymbol`. Never loads anything
// when a check fails; a library once loaded stays loaded for the run.
Result Load(const std::string& folder, const std::string& fileName, const char* entrySymbol);
}  // namespace TrustedLibrary
