#include "platform/TrustedLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace TrustedLibrary {
namespace {
// Refuses what another user could have replaced: anything writable by group or
// others, or owned by someone other than the user or root.
std::string Untrusted(const struct stat& info, const std::string& path) {
  if (info.st_mode & (S_IWGRP | S_IWOTH)) return path + " may be written by others";
  if (info.st_uid != getuid() && info.st_uid != 0) return path + " belongs to another user";
  return {};
}

// lstat: a symbolic link is neither a real folder nor a regular file.
std::string CheckItem(const std::string& path, bool folder) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return path + " is missing";
  if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
    return path + (folder ? " is not a folder" : " is not a regular file");
  return Untrusted(info, path);
}
}  // namespace

Result Load(const std::string& folder, const std::string& fileName, const char* entrySymbol) {
  if (folder.empty() || folder.front() != '/') return {nullptr, folder + " is not an absolute path"};
  const std::string path = (folder.back() == '/' ? folder : folder + "/") + fileName;
  for (const auto& [item, isFolder] : {std::pair{folder, true}, std::pair{path, false}}) {
    if (std::string refusal = CheckItem(item, isFolder); !refusal.empty()) return {nullptr, refusal};
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* error = dlerror();
    return {nullptr, path + " cannot be loaded: " + (error ? error : "unknown error")};
  }
  void* entry = dlsym(handle, entrySymbol);
  if (!entry) {
    dlclose(handle);
    return {nullptr, path + " is not the expected library"};
  }
  return {entry, {}};
}
}  // namespace TrustedLibrary
