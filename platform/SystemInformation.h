#pragma once
// The operating system's name and version, as the about box shows them.
#include "platform/String.h"

namespace SystemInformation {
// "Version " + the product version + " (" + the kernel and its version + ")".
String OSVersionString();
// The system's product name with its version, e.g. "Debian GNU/Linux 12 (bookworm)".
String OSName();
}  // namespace SystemInformation
