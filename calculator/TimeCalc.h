#pragma once
// The main window's texts in the interface language, and the digit grouping of
// its whole-seconds line.
#include "platform/String.h"

namespace TimeCalc {
// Empty until the first language is set; an unknown language keeps them.
extern String StrDifDate;  // title of the difference lines
extern String StrNow;      // the Now buttons
extern String StrDateA;    // button and group of date A
extern String StrDateB;    // button and group of date B
extern String StrAdd;      // the add button
// Unit words: rows of the unit list and words of the difference lines.
extern String StrSec;
extern String StrMinute;
extern String StrHour;
extern String StrDay;
extern String StrWeek;
extern String StrMonthx;
extern String StrYearx;
extern String StrSwap;  // help tag of the swap button

// Assigns the texts for the interface language, then refreshes the main window.
void SetTimeLangage();
// Puts the texts into the main window (keeping the user's unit) and recomputes
// its difference.
void RefreshLangage();
// The same characters with a blank before each group of three counted from the
// right, except at the front: "1234567" gives "1 234 567".
String FormatInteger(const String& digits);
}  // namespace TimeCalc
