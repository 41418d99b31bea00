#pragma once
// What a fuzz target needs before its first input: the program started as main
// does, on the offscreen platform, with the bundle of the build, a preferences
// folder of its own, and message boxes recorded instead of shown.
#include <vector>

#include "platform/Seams.h"
#include "platform/String.h"

namespace Fuzz {
// Call once, from LLVMFuzzerInitialize.
void StartProgram(int* argc, char*** argv);
// The message boxes shown since the last ForgetMessages.
const std::vector<MsgBoxCall>& Messages();
void ForgetMessages();
// Reports a broken property with what was being checked, and stops the run so
// that the fuzzer keeps the input.
[[noreturn]] void Broken(const char* property, const String& detail = String());
}  // namespace Fuzz
