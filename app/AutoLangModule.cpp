/*
 * Holds whether the language follows the system, and its last index.
 */
#include "app/AutoLangModule.h"

namespace AutoLangModule {
bool Automatic = false;
int AutoLangage = 0;

int GetAutomaticLangage() {
  Automatic = true;
  AutoLangage = 0;
  return AutoLangage;
}
}  // namespace AutoLangModule
