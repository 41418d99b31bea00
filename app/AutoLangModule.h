#pragma once
// The interface language taken from the system's preferred language.
namespace AutoLangModule {
// True when the language index comes from the system.
extern bool Automatic;
// The index last computed by GetAutomaticLangage.
extern int AutoLangage;

// The language index for the system's preferred language; sets Automatic.
int GetAutomaticLangage();
}  // namespace AutoLangModule
