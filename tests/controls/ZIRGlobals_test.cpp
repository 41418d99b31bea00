// Version strings: the number of "a.b.c" and the warning of an older class.
#include "controls/ZIRGlobals.h"

#include <gtest/gtest.h>

#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "controls/STText.h"
#include "controls/TFont.h"
#include "picker/DlgAskDate.h"
#include "picker/DlgDate.h"
#include "picker/TCalendar.h"
#include "support/TestSupport.h"

namespace {
// The note shown for a malformed version string; %1 takes the string as it was given.
const char* const kMalformed = "This version string: %1 is not correctly formated";

// The three fields combine as a × 100 + b × 10 + c, so "2.10.0" gives 200 + 100 + 0 = 300, the
// same as "3.0.0". A field that is not a number counts as 0 with no message. Fewer or more than
// three fields give 0 and one untitled note box, and "1e300.0.0" saturates at the 32-bit maximum.
TEST(ZIRGlobals, ThreeFieldsMakeOneNumber) {
  struct Case {
    const char* version;
    int32_t number;
    bool malformed;
  } cases[] = {
      {"2.0.5", 205, false},
      {"1.2.3", 123, false},
      {"0.0.0", 0, false},
      {"2.10.0", 300, false},
      {"3.0.0", 300, false},
      {"a.b.c", 0, false},
      {"1.x.3", 103, false},
      {"1.2", 0, true},
      {"1.2.3.4", 0, true},
      {"", 0, true},
      {"1e300.0.0", 2147483647, false},
  };
  for (const auto& c : cases) {
    // A fresh recorder for each case keeps the box count to that case alone.
    MsgBoxRecorder boxes;
    EXPECT_EQ(ZIRGlobals::GetZIRVersion(c.version), c.number) << c.version;
    ASSERT_EQ(boxes.Count(), c.malformed ? 1 : 0) << c.version;
    if (!c.malformed) continue;
    EXPECT_EQ(boxes.Last().Text, String(kMalformed).arg(c.version));
    EXPECT_EQ(boxes.Last().Style, MsgBoxStyle(MsgBoxIcon::Note));
    EXPECT_EQ(boxes.Last().Title, "");
  }
}

TEST(ZIRGlobals, OnlyAnOlderClassIsWarnedOf) {
  MsgBoxRecorder boxes;
  // Equal or newer versions stay silent.
  ZIRGlobals::CheckVersion("STText", "2.0.5", "2.0.5");
  ZIRGlobals::CheckVersion("STText", "2.0.6", "2.0.5");
  EXPECT_EQ(boxes.Count(), 0);
  // "2.0" is malformed and reads as 0, which is older than 205. So two boxes show: first the
  // malformed note, then the warning naming the class and both strings.
  ZIRGlobals::CheckVersion("CEditNum", "2.0", "2.0.5");
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Calls()[0].Text, String(kMalformed).arg("2.0"));
  EXPECT_EQ(boxes.Calls()[1].Text, "Warning !\nCEditNum version: (2.0) is not current version: (2.0.5).");
  EXPECT_EQ(boxes.Calls()[1].Style, MsgBoxStyle(MsgBoxIcon::Note));
  EXPECT_EQ(boxes.Calls()[1].Title, "");
}

// Every class of the control set and of the date picker is as current as the
// set: its check is silent.
TEST(ZIRGlobals, EveryClassOfTheControlSetIsCurrent) {
  // Each class's own CheckVersion takes no arguments; no box means its version is not older than
  // the set's.
  const std::pair<const char*, void (*)()> classes[] = {
      {"CEditNum", &CEditNum::CheckVersion},    {"CombiEditNumStd", &CombiEditNumStd::CheckVersion},
      {"STText", &STText::CheckVersion},        {"TFont", &TFont::CheckVersion},
      {"DlgDate", &DlgDate::CheckVersion},      {"TCalendar", &TCalendar::CheckVersion},
      {"DlgAskDate", &DlgAskDate::CheckVersion}};
  for (const auto& [name, checkVersion] : classes) {
    SCOPED_TRACE(name);
    MsgBoxRecorder boxes;
    checkVersion();
    EXPECT_EQ(boxes.Count(), 0);
  }
}
}  // namespace
