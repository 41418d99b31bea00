/*
 * Maps a unit row to a pointer into TimeCalc's strings, so each call returns the text of the
 * language assigned at that moment.
 */
#include "calculator/TimeUnitText.h"

#include "calculator/TimeCalc.h"
#include "calculator/TimeUnit.h"

namespace TimeUnit {
namespace {
const String* const kText[kCount] = {&TimeCalc::StrSec,  &TimeCalc::StrMinute, &TimeCalc::StrHour, &TimeCalc::StrDay,
                                     &TimeCalc::StrWeek, &TimeCalc::StrMonthx, &TimeCalc::StrYearx};
}  // namespace

String RowText(int row) { return IsRow(row) ? *kText[row] : String(); }
}  // namespace TimeUnit
