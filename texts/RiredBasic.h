#pragma once
// The interface texts of the program, re-assigned together for the interface
// language by the language pass (RiredBasic::SetLangage, at the application's
// level), and a few interface constants.
#include "platform/LanguageText.h"
#include "platform/MsgBox.h"
#include "platform/String.h"

namespace RiredBasic {
// The product's name, in titles, on the maker's site and in the help's name.
constexpr const char* kProductName = "Orvalis";

// Interface language: 0 English, 1 French, 2 German. For any other value the
// language routines assign no text.
extern int Langage;
// Whether Langage is one of the interface languages.
inline bool KnownLangage() { return IsInterfaceLanguage(Langage); }

// Control heights, 20 from the start of the run.
extern int PBHeight;
extern int ProgBarHeight;

// The main window's position read from the preferences file; nothing places
// the window there.
extern int MWTop, MWLeft;

// The screen-calibration controls of the preferences dialog are shown only when
// this is set; it never is.
extern bool PaperScaling;

// The message box's answers, by the program's names.
constexpr MsgBoxResult OKPressed = MsgBoxResult::OK, CancelPressed = MsgBoxResult::Cancel,
                       AbortPressed = MsgBoxResult::Abort, RetryPressed = MsgBoxResult::Retry,
                       IgnorePressed = MsgBoxResult::Ignore, YesPressed = MsgBoxResult::Yes,
                       NoPressed = MsgBoxResult::No;

// Links and names that do not depend on the language.
extern String WebFolder;         // the product's folder on the maker's site
extern String KestrineSiteURL;   // the maker's home page
extern String KestrineSiteMail;  // "mailto:" link of the contact
extern String STCopyrightText;

// The help document: its file name in the bundle and its copy on the web.
extern String HelpFileName;
extern String URLHelpFileName;

// Preferences dialog.
extern String PrefsDlgTitle, STLangageText, AutomaticLangage, EnglishLangage, FrenchLangage, GermanLangage;
extern String StrOk, StrCancel;
extern String GBScalingCaption, STAskLenghtText, InMMUnits, InInchesUnits, MMUnits, InchesUnits;
extern String STOrientationText, CBOrientationPortrait, CBOrientationLandscape;

// About box.
extern String AboutDlgTitle, STVersionText, STLocalIPText, STUpdateText, AboutStr;

// Messages and words.
extern String Warning;
extern String StrDestDoesNotExistError, StrFileNotFound, StrAccessDenied, StrNotEnoughMemory, StrFileInUse,
    StrInvalidName, StrIOError, UnKnownError, ReadFileError;
extern String UnableToOpenFile, LookFileOnTheWeb;
// Before an address that the system could not open.
extern String StrCannotOpenAddress;
// Before the preferences folder that could not be made, and why.
extern String StrPrefsFolderNotMade;
extern String StrWelcome, StrToStart, StrVeryBadError;

// Assigns this module's texts and the menu items' for the language in force,
// with the links and names of the build's settings, and Qt's own translation.
void AssignTexts();
// The product's folder on the maker's site, ending in "/".
String SiteFolderURL();

// Called around the preferences dialog; has no effect.
void ShowTools(bool show);
}  // namespace RiredBasic
