/*
 * Builds the preferences dialog from a window record and a control table. On every opening or
 * activation, Init lays out the length entry, the language list and the update box. The length is
 * kept in Longueur in millimetres, and the entry shows it in the unit held in Unit; SelectUnit,
 * ConfigureEntry and KeepEntryLength convert between the two as the radio buttons change the unit.
 * Choosing a row in the language list sets the language and relabels the controls through
 * FixeLangage. OK stores the length and sets Ok, Cancel clears Ok, and both hide the dialog.
 */
#include "windows/PrefsDlg.h"

#include "controls/CombiArrangement.h"
#include "platform/NumberText.h"
#include "texts/AppServices.h"
#include "texts/AutoLangModule.h"
#include "texts/PaperOrientation.h"
#include "texts/Pictures.h"
#include "texts/RiredBasic.h"

using PaperOrientation::kLandscape;
using PaperOrientation::kMillimetresPerInch;
using PaperOrientation::kPortrait;

namespace {
constexpr int kTextSize = 11;

// These are the values of Unit; KeepEntryLength and SelectUnitButton do nothing for any other
// value.
constexpr int kMillimetres = 0;
constexpr int kInches = 1;
// Both bounds are in millimetres, and ConfigureEntry divides them by the factor of the unit shown.
constexpr double kShortestLength = 50.0;  // millimetres
constexpr double kLongestLength = 200.0;
// The millimetre format shows one decimal and the inch format shows two.
constexpr const char* kMillimetreFormat = "###.0";
constexpr const char* kInchFormat = "###.00";
// The arrows' step, counted in whatever unit the entry shows.
constexpr double kEntryStep = 0.5;
constexpr int kAutomaticRow = 0;

// Layout of the length entry (caption, field and arrows on one row).
constexpr int kEntryMargin = 3;
constexpr int kEntryFieldWidth = 50;
constexpr int kEntryTop = 165;
constexpr int kLanguageListWidth = 120;
constexpr int kUpdateBoxTop = 14;
constexpr int kBottomMargin = 20;

// Half a difference of positions, as the layout centres.
int Half(int difference) { return ToInteger(difference / 2.0); }

// The height here is only a first value, because Init sets it to the OK button's bottom plus 20.
// For example, 242 plus a 20-high button plus 20 gives 282.
const WindowRecord kRecord = {
    .Frame = WindowKind::MovableModal,
    .Placement = WindowPlacement::Default,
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
    {"Line1",
     Make<Line>,
     20,
     200,
     500,
     0,
     0,
     {{"X1", 20}, {"Y1", 200}, {"X2", 520}, {"Y2", 200}, {"BorderWidth", 1}, {"LineColor", 0xFF0000}}},
    {"PBOk", Make<PushButton>, 132, 242, 80, 20, 2, {{"Default", true}, {"Caption", "OK"}}},
    {"PBCancel", Make<PushButton>, 308, 242, 80, 20, 3, {{"Cancel", true}, {"Caption", "Cancel"}}},
    {"PPLangage", Make<PopupMenu>, 245, 68, 80, 20, 4, {{"ListIndex", 0}}},
    {"STLangage", Make<Label>, 214, 44, 143, 20, 5, {{"TextAlign", TextAlignment::Centre}, {"Text", "Langage"}}},
    {"STOrientation", Make<Label>, 35, 44, 132, 20, 6, {{"TextAlign", TextAlignment::Centre}, {"Text", "Orientation"}}},
    {"CBPortrait", Make<CheckBox>, 51, 68, 100, 20, 7, {{"Value", false}, {"Caption", "Portrait"}}},
    {"CBLandscape", Make<CheckBox>, 51, 93, 100, 20, 8, {{"Value", false}, {"Caption", "Landscape"}}},
    {"ImageWell1", Make<ImageWell>, 376, 14, 128, 128, 9, {}},
    {"NEditA",
     Make<CombiEditNumStd>,
     105,
     88,
     252,
     55,
     10,
     {{"HasBackColor", false},
      {"BackColor", 0xFFFFFF},
      {"EraseBackground", true},
      {"UseFocusRing", false},
      {"AcceptFocus", false},
      {"AcceptTabs", false},
      {"DispoLeg", CombiArrangement::kCaptionAbove},
      {"DispoArrow", CombiArrangement::kArrowsRight}}},
    {"CBUpdAtStart", Make<CheckBox>, 45, 14, 306, 20, 11, {{"Value", false}, {"Caption", "Check at start"}}},
};

// These three controls keep their own text size, and every other RectControl gets kTextSize.
bool TakesTextSize(const String& name) { return name != "CBUpdAtStart" && name != "Line1" && name != "ImageWell1"; }
}  // namespace

class PrefsDlg& PrefsDlg() {
  return ImplicitInstance<class PrefsDlg>();
}

void PrefsDlg::Layout() { ApplyRecord(kRecord); }

void PrefsDlg::CreateControls() {
  for (const ControlRecord& record : kControls) {
    Control& control = AddControl(record);
    if (auto* rect = dynamic_cast<RectControl*>(&control); rect && TakesTextSize(record.Name))
      rect->SetTextSize(kTextSize);
  }
  ImageWell1().SetImage(Icon128());
  RBInch().Action.Bind([this] { RBInch_Action(); });
  RBmm().Action.Bind([this] { RBmm_Action(); });
  PBOk().Action.Bind([this] { PBOk_Action(); });
  PBCancel().Action.Bind([this] { PBCancel_Action(); });
  PPLangage().Change.Bind([this] { PPLangage_Change(); });
  CBPortrait().Action.Bind([this] { CBPortrait_Action(); });
  CBLandscape().Action.Bind([this] { CBLandscape_Action(); });
}

void PrefsDlg::Event_Open() { Init(); }

void PrefsDlg::Event_Activate() { Init(); }

void PrefsDlg::Init() {
  // PlaceEntry runs first, so the entry shows Longueur in the current Unit. The orientation
  // captions are filled and a box is checked, but the three orientation controls are then hidden.
  PlaceEntry();
  PBOk().SetHeight(RiredBasic::PBHeight);
  PBCancel().SetHeight(RiredBasic::PBHeight);
  CBPortrait().SetCaption(RiredBasic::CBOrientationPortrait);
  CBLandscape().SetCaption(RiredBasic::CBOrientationLandscape);
  CheckOrientation();
  AutoLangModule::SetPrefsLangage(PPLangage());
  SetTitle(RiredBasic::PrefsDlgTitle);
  GBScaling().SetCaption(RiredBasic::GBScalingCaption);
  STLangage().SetText(RiredBasic::STLangageText);
  SelectUnitButton();
  STOrientation().SetVisible(false);
  CBPortrait().SetVisible(false);
  CBLandscape().SetVisible(false);
  // The list is resized before it is centred, because CentreLeftOfIcon reads its width.
  PPLangage().SetWidth(kLanguageListWidth);
  PPLangage().SetHeight(RiredBasic::ProgBarHeight);
  CentreLeftOfIcon(STLangage());
  // With the icon at 376, the 120-wide list gets a left of Half(256) = 128, and the 306-wide
  // update box gets Half(70) = 35.
  CentreLeftOfIcon(PPLangage());
  CentreLeftOfIcon(CBUpdAtStart());
  CBUpdAtStart().SetTop(kUpdateBoxTop);
  CBUpdAtStart().SetVisible(true);
  // The dialog ends 20 below the OK button, whose height Init has just set.
  SetHeight(PBOk().Top() + PBOk().Height() + kBottomMargin);
}

void PrefsDlg::SelectUnit() {
  // This must run while Unit still names the old unit, so that the field's number is turned into
  // millimetres before ConfigureEntry shows it in the new unit. For example, 100 shown in
  // millimetres is stored as 100 and then shown as 100 / kMillimetresPerInch in inches.
  KeepEntryLength();
  Unit = RBmm().Value() ? kMillimetres : kInches;
  ConfigureEntry(Unit);
  ResizeEntry();
}

void PrefsDlg::FixeLangage() {
  // The application's language is set before the captions are read again from RiredBasic.
  TheApp().SetLangage();
  SetTitle(RiredBasic::PrefsDlgTitle);
  GBScaling().SetCaption(RiredBasic::GBScalingCaption);
  RBmm().SetCaption(RiredBasic::MMUnits);
  RBInch().SetCaption(RiredBasic::InchesUnits);
  AutoLangModule::SetPrefsLangage(PPLangage());
  STOrientation().SetText(RiredBasic::STOrientationText);
  CBPortrait().SetCaption(RiredBasic::CBOrientationPortrait);
  CBLandscape().SetCaption(RiredBasic::CBOrientationLandscape);
  STLangage().SetText(RiredBasic::STLangageText);
  RelabelEntry();
}

void PrefsDlg::RBInch_Action() {
  // The two unit buttons are kept opposite here before SelectUnit reads RBmm to choose the unit.
  RBmm().SetValue(!RBInch().Value());
  SelectUnit();
}

void PrefsDlg::RBmm_Action() {
  RBInch().SetValue(!RBmm().Value());
  SelectUnit();
}

void PrefsDlg::PBOk_Action() {
  // Ok tells the caller which button hid the dialog, and only OK stores the entry's length into
  // Longueur.
  Ok = true;
  KeepEntryLength();
  Hide();
}

void PrefsDlg::PBCancel_Action() {
  Ok = false;
  Hide();
}

// Row 0 follows the system's language; row r of 1 to 3 is the language r - 1.
void PrefsDlg::PPLangage_Change() {
  const int row = PPLangage().ListIndex();
  // A row below 0 changes nothing.
  if (row < kAutomaticRow) return;
  AutoLangModule::Automatic = row == kAutomaticRow;
  // Row 2 sets Langage to 1, and row 0 takes SystemLangage().
  RiredBasic::Langage = AutoLangModule::Automatic ? AutoLangModule::SystemLangage() : row - 1;
  FixeLangage();
}

void PrefsDlg::CBPortrait_Action() {
  // The guard makes an Action raised while CheckQuietly sets a box do nothing, so only the user's
  // click sets Orientation.
  if (checkingQuietly_) return;
  // Orientation follows the clicked box, and the other box takes the opposite value.
  Orientation = CBPortrait().Value() ? kPortrait : kLandscape;
  CheckQuietly(CBLandscape(), !CBPortrait().Value());
}

void PrefsDlg::CBLandscape_Action() {
  if (checkingQuietly_) return;
  Orientation = CBLandscape().Value() ? kLandscape : kPortrait;
  CheckQuietly(CBPortrait(), !CBLandscape().Value());
}

// Caption, field and arrows on one row, centred in the dialog.
void PrefsDlg::PlaceEntry() {
  // This overrides the record's caption-above setting, so the caption, field and arrows share one
  // row.
  NEditA().DispoLeg = CombiArrangement::kCaptionLeft;
  NEditA().DispoArrow = CombiArrangement::kArrowsRight;
  ConfigureEntry(Unit);
  // The entry is resized after its label is set, and its left is taken after the resize, because
  // both depend on its width.
  ResizeEntry();
  NEditA().SetStep(kEntryStep);
  NEditA().SetTop(kEntryTop);
  NEditA().SetLeft(Half(Width() - NEditA().Width()));
}

void PrefsDlg::ConfigureEntry(int unit) {
  const bool millimetres = unit == kMillimetres;
  // Longueur and the bounds are in millimetres, so in inches the range becomes 50 /
  // kMillimetresPerInch to 200 / kMillimetresPerInch.
  const double factor = millimetres ? 1.0 : kMillimetresPerInch;
  NEditA().SetText(EntryLabel(unit));
  NEditA().SetMinValue(kShortestLength / factor);
  NEditA().SetMaxValue(kLongestLength / factor);
  NEditA().EditNumC().AFormat = millimetres ? kMillimetreFormat : kInchFormat;
  NEditA().SetValue(Longueur / factor);
}

void PrefsDlg::RelabelEntry() {
  NEditA().SetText(EntryLabel(Unit));
  // The new label can be longer or shorter, so the entry is resized after it.
  ResizeEntry();
}

void PrefsDlg::ResizeEntry() { NEditA().Resize(kEntryMargin, kEntryFieldWidth); }

String PrefsDlg::EntryLabel(int unit) const {
  // The prompt is followed by the unit's suffix.
  return RiredBasic::STAskLenghtText + (unit == kMillimetres ? RiredBasic::InMMUnits : RiredBasic::InInchesUnits);
}

// A unit other than millimetres and inches leaves the length as it came.
void PrefsDlg::KeepEntryLength() {
  if (Unit == kMillimetres) Longueur = NEditA().GetValue();
  else if (Unit == kInches) Longueur = NEditA().GetValue() * kMillimetresPerInch;
}

void PrefsDlg::SelectUnitButton() {
  // Only the chosen button's caption is set here, and any other Unit leaves both buttons as they
  // are.
  if (Unit == kMillimetres) {
    RBmm().SetCaption(RiredBasic::MMUnits);
    RBmm().SetValue(true);
    RBInch().SetValue(false);
  } else if (Unit == kInches) {
    RBInch().SetCaption(RiredBasic::InchesUnits);
    RBInch().SetValue(true);
    RBmm().SetValue(false);
  }
}

void PrefsDlg::CheckOrientation() {
  // Any Orientation other than kPortrait checks the landscape box.
  if (Orientation == kPortrait) CheckQuietly(CBPortrait(), true);
  else CheckQuietly(CBLandscape(), true);
}

void PrefsDlg::CheckQuietly(CheckBox& box, bool checked) {
  // The flag is true only while SetValue runs, so the orientation handlers ignore that change.
  checkingQuietly_ = true;
  box.SetValue(checked);
  checkingQuietly_ = false;
}

// In the band left of the icon.
void PrefsDlg::CentreLeftOfIcon(RectControl& control) { control.SetLeft(Half(ImageWell1().Left() - control.Width())); }
