#pragma once
// The update check: its preference to check at start (two lines of the
// preferences file) and its texts.
#include <memory>
#include "platform/String.h"

class TSUUpdater;

namespace SparkleModule {
// Check for updates at start-up.
extern bool CheckAtStart;
// The updater framework is loaded and Sparkle made (see InitSparkle).
extern bool gSparkleOn;
// The one updater, made by InitSparkle; it lives as long as the application.
extern std::unique_ptr<TSUUpdater> Sparkle;
// Set false by the update dialog's version comparison; read by nothing.
extern bool AfficheSiUpToDate;

// The maker's site base address + "/Contents/" + the product's web folder + "/".
extern String StrUrlBase;
// The name of the downloaded setup, part of StrWarningDowload; never given.
extern String SetupName;

// The texts of the update feature, in the interface language.
extern String StrSparkleInitError, StrNotWebConnected, StrWarningForUpdate;
extern String StrYourApp, StrUptoDate, StrNewerVersion, StrOf, StrwWishUpdate, StrVersionNumbers, StrBadFormat, StrOr,
    StrErrorInCompression, StrWebPatient, StrDescriptionFile, StrNotFound, StrWarningDowload, StrTheSearch,
    StrNotASuccess, StrWasNotFound;
// The caption of the preferences dialog's update-at-start box, which the
// language pass puts there.
extern String StrCheckAtStart;

// Loads the updater framework beside the executable and makes the updater;
// checks at once when CheckAtStart is set. Shows why when it cannot.
void InitSparkle();
// After a notice, starts a check (interactive or not) when there is a network
// connection; says why not otherwise.
void CheckUpdate(bool interactive);
// The check-for-update command: an interactive check.
void VerifieMiseAJour();

// Sets the check-for-update item's text, StrCheckAtStart (which the language
// pass puts in the preferences dialog's box), the update dialog's title and
// button captions and the module's texts for the interface language, and
// hands the language to the updater framework's window.
void SetLangageSparkle();
}  // namespace SparkleModule
