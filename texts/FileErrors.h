#pragma once
// The messages for the error codes that file operations leave (FolderItem's
// LastErrorCode), in the interface language.
#include <cerrno>
#include "platform/String.h"

namespace FileErrors {
// The code reported for a write that failed without the file item telling why,
// the way the system's own file errors are negative.
constexpr int kInputOutputError = -EIO;

// The text for `code` about the file named `displayName`: its own message for
// the codes 100 to 105, an input/output message with the code for any other.
String Message(const String& displayName, int code);

// Shows `text` in a caution box titled with the word for "Warning".
void ShowCaution(const String& text);
}  // namespace FileErrors
