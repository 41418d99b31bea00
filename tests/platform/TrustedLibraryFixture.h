#pragma once
// A library of the tests' own for the trusted loader: its entry hands out a
// table that speaks interface kTrustedFixtureVersion.
struct TrustedFixtureInterface {
  int interfaceVersion;
};

constexpr int kTrustedFixtureVersion = 3;
constexpr const char* kTrustedFixtureEntry = "TrustedFixtureEntry";
