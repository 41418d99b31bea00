/*
 * Builds the event-log window from a window record and a single list control. Layout applies the
 * record. CreateControls makes a Listbox, sets its text size and adds it under the list record,
 * whose name "List" is the one List() looks up. The window starts hidden and can be resized from
 * 500 by 180 up to 32000 on each side. The list is locked on all four sides, so it grows with the
 * window. CheckVersion passes this window's version strings to the control set's check.
 */
#include "update/WEventLog.h"

#include "controls/ZIRGlobals.h"

namespace {
constexpr int kListTextSize = 10;
constexpr const char* kOwnVersion = "2.0.0";
constexpr const char* kCurrentVersion = "2.0.0";

const WindowRecord kRecord = {
    .Frame = WindowKind::Document,
    .Placement = WindowPlacement::Default,
    .Width = 500,
    .Height = 180,
    .MinWidth = 500,
    .MinHeight = 180,
    .MaxWidth = 32000,
    .MaxHeight = 32000,
    .Title = "Eventlog",
    .Visible = false,
    .Resizeable = true,
    .CloseButton = true,
    .MinimizeButton = true,
    .MaximizeButton = false,
    .HasBackColor = false,
};

const ControlRecord kList = {"List",
                             Make<Listbox>,
                             20,
                             14,
                             460,
                             146,
                             0,
                             {{"ColumnCount", 1},
                              {"HasHeading", false},
                              {"InitialValue", ""},
                              {"ScrollBarVertical", true},
                              {"ScrollbarHorizontal", false},
                              {"AutoHideScrollbars", true},
                              {"GridLinesHorizontal", 0},
                              {"TextFont", "System"},
                              {"SelectionType", 0},
                              {"EnableDrag", false},
                              {"Hierarchical", false},
                              {"Border", true},
                              {"UseFocusRing", true},
                              {"LockLeft", true},
                              {"LockTop", true},
                              {"LockRight", true},
                              {"LockBottom", true}}};
}  // namespace

class WEventLog& WEventLog() {
  return ImplicitInstance<class WEventLog>();
}

void WEventLog::Layout() { ApplyRecord(kRecord); }

void WEventLog::CreateControls() {
  auto list = Make<Listbox>();
  // The text size is set on the new control before it is moved into AddControl; list is not used
  // after that move.
  static_cast<Listbox&>(*list).SetTextSize(kListTextSize);
  AddControl(std::move(list), kList);
}

void WEventLog::CheckVersion() { ZIRGlobals::CheckVersion("WEventLog", kOwnVersion, kCurrentVersion); }
