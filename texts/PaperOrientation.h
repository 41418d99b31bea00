#pragma once
// The paper's orientations as the preferences file stores them, and the unit
// the preferences dialog and the page setup both convert lengths with.
namespace PaperOrientation {
constexpr int kPortrait = 1;
constexpr int kLandscape = 2;

constexpr double kMillimetresPerInch = 25.4;
}  // namespace PaperOrientation
