#pragma once
// The interface texts of the program, re-assigned together for the interface
// language by SetLangage, and a few interface constants.
#include "platform/String.h"

namespace RiredBasic {
// Interface language: 0 English, 1 French, 2 German.
extern int Langage;

// Control heights, 20 from the start of the run.
extern int PBHeight;
extern int ProgBarHeight;

// The screen-calibration controls of the preferences dialog are shown only when
// this is set; it never is.
extern bool PaperScaling;

extern String Warning;
extern String StrWelcome;
extern String StrToStart;
extern String StrVeryBadError;

// Assigns every interface text for the language in force.
void SetLangage();
}  // namespace RiredBasic
