#include "windows/PrefsDlg.h"

#include "app/Pictures.h"

namespace {
constexpr int kTextSize = 11;

const WindowRecord kRecord = {
    .Frame = 1,
    .Placement = 0,
    .Width = 539,
    .Height = 282,
    .Title = "Preferences",
    .Visible = false,
    .Resizeable = false,
    .CloseButton = false,
    .MinimizeButton = false,
    .MaximizeButton = false,
    .HasBackColor = true,
    .BackColor = Color(0xFFD698),
};

const ControlRecord kControls[] = {
    {"GBScaling", Make<GroupBox>, 14, 149, 512, 81, 1, {{"Caption", "Scaling"}}},
    {"RBInch", Make<RadioButton>, 158, 204, 100, 20, 4, {{"Value", true}, {"Caption", "Pouces"}}},
    {"RBmm", Make<RadioButton>, 304, 204, 60, 20, 5, {{"Value", false}, {"Caption", "mm"}}},
    {"Line1", Make<Line>, 20, 200, 500, 0, 0,
     {{"X1", 20}, {"Y1", 200}, {"X2", 520}, {"Y2", 200}, {"BorderWidth", 1}, {"LineColor", 0xFF0000}}},
    {"PBOk", Make<PushButton>, 132, 242, 80, 20, 2, {{"Default", true}, {"Caption", "OK"}}},
    {"PBCancel", Make<PushButton>, 308, 242, 80, 20, 3, {{"Cancel", true}, {"Caption", "Cancel"}}},
    {"PPLangage", Make<PopupMenu>, 245, 68, 80, 20, 4, {{"ListIndex", 0}}},
    {"STLangage", Make<Label>, 214, 44, 143, 20, 5, {{"TextAlign", 1}, {"Text", "Langage"}}},
    {"STOrientation", Make<Label>, 35, 44, 132, 20, 6, {{"TextAlign", 1}, {"Text", "Orientation"}}},
    {"CBPortrait", Make<CheckBox>, 51, 68, 100, 20, 7, {{"Value", false}, {"Caption", "Portrait"}}},
    {"CBLandscape", Make<CheckBox>, 51, 93, 100, 20, 8, {{"Value", false}, {"Caption", "Landscape"}}},
    {"ImageWell1", Make<ImageWell>, 376, 14, 128, 128, 9, {}},
    {"NEditA", Make<CombiEditNumStd>, 105, 88, 252, 55, 10,
     {{"HasBackColor", false}, {"BackColor", 0xFFFFFF}, {"EraseBackground", true}, {"UseFocusRing", false},
      {"AcceptFocus", false}, {"AcceptTabs", false}, {"DispoLeg", 0}, {"DispoArrow", 0}}},
    {"CBUpdAtStart", Make<CheckBox>, 45, 14, 306, 20, 11, {{"Value", false}, {"Caption", "Check at start"}}},
};

bool TakesTextSize(const String& name) { return name != "CBUpdAtStart" && name != "Line1" && name != "ImageWell1"; }
}  // namespace

class PrefsDlg& PrefsDlg() { return ImplicitInstance<class PrefsDlg>(); }

void PrefsDlg::Layout() { ApplyRecord(kRecord); }

void PrefsDlg::CreateControls() {
  for (const ControlRecord& record : kControls) {
    Control& control = AddControl(record);
    if (auto* rect = dynamic_cast<RectControl*>(&control); rect && TakesTextSize(record.Name))
      rect->SetTextSize(kTextSize);
  }
  ImageWell1().SetImage(Icon128());
  PBOk().Action.Bind([this] { PBOk_Action(); });
  PBCancel().Action.Bind([this] { PBCancel_Action(); });
}

void PrefsDlg::PBOk_Action() {
  Ok = true;
  Hide();
}

void PrefsDlg::PBCancel_Action() {
  Ok = false;
  Hide();
}
