#pragma once
// Loads a shared library of the program's own (the updater framework, the
// network and print libraries) by absolute path, only when nothing on its way
// could have been changed by someone else. One rule for every library: the
// file and each folder from it up to the bundle (the folder that holds
// `Contents`) are what they claim (real folders and a regular file, no link),
// written only by their owner, and owned by the user running the program or
// by root.
#include <string>

namespace TrustedLibrary {
struct Result {
  void* entry = nullptr;    // the exported entry symbol; null when refused
  void* library = nullptr;  // the loaded library, for `Unload`; null when refused
  std::string reason;       // why it was refused
};

// Loads `folder`/`fileName` and looks up `entrySymbol`. Never loads anything
// when a check fails; a library once loaded stays loaded for the run.
Result Load(const std::string& folder, const std::string& fileName, const char* entrySymbol);

// Closes a library that was loaded but then refused, so that none of its code
// stays in the program.
void Unload(const Result& loaded);

// Closes a library whose table of functions speaks another interface; the
// reason it was refused.
std::string RefuseInterface(const Result& loaded, const std::string& folder, const std::string& fileName);

// A library's table of functions, returned by its entry, accepted only when it
// speaks the interface `version`; null with the reason otherwise.
template <class Interface>
struct Loaded {
  const Interface* functions = nullptr;
  std::string reason;
};

template <class Interface>
Loaded<Interface> LoadInterface(const std::string& folder, const std::string& fileName, const char* entrySymbol,
                                int version) {
  const Result loaded = Load(folder, fileName, entrySymbol);
  if (!loaded.entry) return {nullptr, loaded.reason};
  const Interface* functions = reinterpret_cast<const Interface* (*)()>(loaded.entry)();
  if (!functions || functions->interfaceVersion != version) return {nullptr, RefuseInterface(loaded, folder, fileName)};
  return {functions, {}};
}
}  // namespace TrustedLibrary
