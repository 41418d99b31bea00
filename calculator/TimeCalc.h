#pragma once
// The main window's texts and the digit grouping of its numbers.
namespace TimeCalc {
// Assigns the main window's texts for the interface language and refreshes it.
void SetTimeLangage();
}  // namespace TimeCalc
