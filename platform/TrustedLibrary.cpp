#include "platform/TrustedLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include <QLoggingCategory>

namespace TrustedLibrary {
namespace {
// The loader's refusals, for a developer: QT_LOGGING_RULES="orvalis.loader.debug=true".
Q_LOGGING_CATEGORY(lcLoader, "orvalis.loader", QtWarningMsg)

Result Refused(const std::string& reason) {
  qCDebug(lcLoader, "Refused: %s", reason.c_str());
  return {nullptr, nullptr, reason};
}

// The folder a bundle keeps its parts in; the bundle is the folder above it.
constexpr const char* kBundleContents = "Contents";

// Refuses what another user could have replaced: anything writable by group or
// others, or owned by someone other than the user or root.
std::string Untrusted(const struct stat& info, const std::string& path) {
  if (info.st_mode & (S_IWGRP | S_IWOTH)) return path + " may be written by others";
  if (info.st_uid != getuid() && info.st_uid != 0) return path + " belongs to another user";
  return {};
}

// lstat on a path without a trailing "/": a symbolic link is neither a real
// folder nor a regular file.
std::string CheckItem(const std::string& path, bool folder) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return path + " is missing";
  if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
    return path + (folder ? " is not a folder" : " is not a regular file");
  return Untrusted(info, path);
}

// The names of an absolute path, from the root down.
std::vector<std::string> NamesOf(const std::string& path) {
  std::vector<std::string> names;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The path made of the first `count` names.
std::string PathOf(const std::vector<std::string>& names, std::size_t count) {
  if (count == 0) return "/";
  std::string path;
  for (std::size_t i = 0; i < count; ++i) path += "/" + names[i];
  return path;
}

// How many names the bundle's path has: the bundle holds the last `Contents`
// above the library; none when the library is not inside a bundle.
std::optional<std::size_t> BundleLength(const std::vector<std::string>& names) {
  std::optional<std::size_t> bundle;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (names[i] == kBundleContents) bundle = i;
  }
  return bundle;
}

// Checks the bundle, each folder below it on the way, then the library file at
// `names`; the first fault is the reason.
std::string CheckWay(const std::vector<std::string>& names) {
  const std::string path = PathOf(names, names.size());
  if (std::any_of(names.begin(), names.end(), [](const std::string& name) { return name == "." || name == ".."; }))
    return path + " is not a plain path";
  const std::optional<std::size_t> bundle = BundleLength(names);
  if (!bundle) return path + " is not inside an application bundle";
  for (std::size_t count = *bundle; count <= names.size(); ++count) {
    if (std::string refusal = CheckItem(PathOf(names, count), count < names.size()); !refusal.empty()) return refusal;
  }
  return {};
}
}  // namespace

Result Load(const std::string& folder, const std::string& fileName, const char* entrySymbol) {
  if (folder.empty() || folder.front() != '/') return Refused(folder + " is not an absolute path");
  const std::vector<std::string> names = NamesOf(folder + "/" + fileName);
  if (std::string refusal = CheckWay(names); !refusal.empty()) return Refused(refusal);
  const std::string path = PathOf(names, names.size());
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* error = dlerror();
    return Refused(path + " cannot be loaded: " + (error ? error : "unknown error"));
  }
  void* entry = dlsym(library, entrySymbol);
  if (!entry) {
    dlclose(library);
    return Refused(path + " is not the expected library");
  }
  return {entry, library, {}};
}

std::string RefuseInterface(const Result& loaded, const std::string& folder, const std::string& fileName) {
  Unload(loaded);
  return Refused(folder + "/" + fileName + " speaks another interface").reason;
}

void Unload(const Result& loaded) {
  if (loaded.library) dlclose(loaded.library);
}
}  // namespace TrustedLibrary
