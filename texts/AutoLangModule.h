#pragma once
// The interface language taken from the system's preferred language, and the
// language list of the preferences dialog.
#include "platform/String.h"

class PopupMenu;

namespace AutoLangModule {
// True when the language index comes from the system.
extern bool Automatic;
// The index last computed by GetAutomaticLangage.
extern int AutoLangage;

// The localised constant holding, for the user's preferred language, the
// decimal text of the interface language to use ("0", "1" or "2").
String kAutoLangage();
// The language index that kAutoLangage gives (its leading number, 0 when none).
int SystemLangage();
// The language index for the system's preferred language; sets Automatic.
int GetAutomaticLangage();
// Refills the preferences dialog's language list in the current language and
// selects the row in force: "automatic", or the row of the language index.
void SetPrefsLangage(PopupMenu& list);
}  // namespace AutoLangModule
