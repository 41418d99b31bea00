#pragma once
// The language pass: every interface text of every window for the language in
// force. It sits at the application's level because it reaches every window.
namespace RiredBasic {
// Assigns the interface texts, the menu texts, the texts the windows hold and
// the other modules' texts, and refreshes the main window.
void SetLangage();
}  // namespace RiredBasic
