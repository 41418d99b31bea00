/*
 * Exports the loader's entry point, returning one static table that carries
 * kTrustedFixtureVersion.
 */
#include "platform/TrustedLibraryFixture.h"

extern "C" const TrustedFixtureInterface* TrustedFixtureEntry(void) {
  static const TrustedFixtureInterface kTable = {kTrustedFixtureVersion};
  return &kTable;
}
