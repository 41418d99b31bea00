#pragma once
// The calendar words of the interface in the language in force: month and
// weekday names, the long date, and the texts of the date picker and of its
// month-or-year chooser.
#include <cstdint>
#include "platform/String.h"

namespace RiredDate {
// Texts of the picker and the chooser, assigned by SetLangageDate.
extern String StrOkDate;
extern String StrCancelDate;
extern String StrCalandarTitle;
extern String StrYearChoice;
extern String StrMonthChoice;
extern String StrYear;
extern String StrMonth;
extern int PBHeightDate;        // height of the chooser's buttons
extern String StrInitialValue;  // column headings of the month grid: a letter and a tab per weekday
extern String StrFormat;
extern String StrGoToDate;
extern String StrCopyTag, StrPasteTag;  // the help tags of the picker's copy and paste buttons

// 1 = January ... 12 = December; empty for any other number or language.
String GetMonthStr(int month);
// 1 = Sunday ... 7 = Saturday; empty for any other number or language.
String GetDayStr(int dayOfWeek);
// "Tuesday, November 5, 2024", "Mardi 5 Novembre 2024", "Dienstag 5 November, 2024";
// the separators stay when a name is empty; empty for any other language.
String GetLongDate(int day, int dayOfWeek, int month, int64_t year);
// Assigns the picker's and the chooser's texts for the language in force (an
// unknown language keeps them), then the chooser's button height.
void SetLangageDate();
}  // namespace RiredDate
