#pragma once
// The list of recent item paths kept in the preferences file and shown in the
// File menu's recent-items submenu.
namespace OpenRecentModule_200 {
// Empties the list and rebuilds the submenu.
void InitRecents();
}  // namespace OpenRecentModule_200
