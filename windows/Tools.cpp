/*
 * Builds the tool palette window from fixed records. Layout applies the window record, and
 * CreateControls makes the ten bevel buttons, gives two of them pictures and binds the quit
 * button's action. The free function Tools() returns the window's implicit instance.
 */
#include "windows/Tools.h"

#include "texts/Pictures.h"

namespace {
const WindowRecord kRecord = {
    .Frame = WindowKind::GlobalFloating,
    .Placement = WindowPlacement::Default,
    .Width = 85,
    .Height = 190,
    .MinWidth = 32,
    .MinHeight = 64,
    .MaxWidth = 32000,
    .MaxHeight = 32000,
    .Title = "Tools",
    .Visible = false,
    .Resizeable = false,
    .CloseButton = true,
    .MinimizeButton = false,
    .MaximizeButton = false,
    .HasBackColor = true,
    .BackColor = RGB(0x7F, 0x7F, 0x7F),
    .LiveResize = false,
};

// Two columns 40 pixels apart, five rows 37 pixels apart.
constexpr int kButtonWidth = 35;
// The buttons fit the 85 by 190 window with 5-pixel margins: the right column ends at 45 + 35 =
// 80, and the last row ends at 153 + 32 = 185.
constexpr int kButtonHeight = 32;
constexpr int kLeftColumn = 5;
constexpr int kRightColumn = 45;
constexpr int kRow[] = {5, 42, 79, 116, 153};

// No caption, no menu, no focus; only the quit button places its caption and
// icon otherwise than by default.
Settings ButtonSettings(int captionAlign = 0, int captionPlacement = 0, int iconAlign = 0) {
  return {{"Caption", ""},
          {"Bevel", 0},
          {"ButtonType", 0},
          {"Value", false},
          {"HasMenu", 0},
          {"MenuValue", 0},
          {"TextColor", 0x000000},
          {"AcceptFocus", false},
          {"CaptionAlign", captionAlign},
          {"CaptionPlacement", captionPlacement},
          {"CaptionDelta", 0},
          {"IconAlign", iconAlign},
          {"IconDX", 0},
          {"IconDY", 0}};
}
const Settings kButton = ButtonSettings();
// The quit button differs from the others only in caption alignment, caption placement and icon
// alignment.
const Settings kQuitButton = ButtonSettings(3, 1, 1);

// Down the left column, then up the right one.
const ControlRecord kControls[] = {
    {"BB1", Make<BevelButton>, kLeftColumn, kRow[0], kButtonWidth, kButtonHeight, 0, kButton},
    {"BB2", Make<BevelButton>, kLeftColumn, kRow[1], kButtonWidth, kButtonHeight, 1, kButton},
    {"BB3", Make<BevelButton>, kLeftColumn, kRow[2], kButtonWidth, kButtonHeight, 2, kButton},
    {"BB4", Make<BevelButton>, kLeftColumn, kRow[3], kButtonWidth, kButtonHeight, 3, kButton},
    {"BB5", Make<BevelButton>, kLeftColumn, kRow[4], kButtonWidth, kButtonHeight, 4, kButton},
    {"BBQuit", Make<BevelButton>, kRightColumn, kRow[4], kButtonWidth, kButtonHeight, 5, kQuitButton},
    {"BB9", Make<BevelButton>, kRightColumn, kRow[3], kButtonWidth, kButtonHeight, 6, kButton},
    {"BB8", Make<BevelButton>, kRightColumn, kRow[2], kButtonWidth, kButtonHeight, 7, kButton},
    {"BB7", Make<BevelButton>, kRightColumn, kRow[1], kButtonWidth, kButtonHeight, 8, kButton},
    {"BB6", Make<BevelButton>, kRightColumn, kRow[0], kButtonWidth, kButtonHeight, 9, kButton},
};

// The two buttons that carry a picture of the bundle.
std::shared_ptr<Picture> IconOf(const String& name) {
  // The match is by control name, so renaming a record drops its picture. Any other name yields
  // nullptr, so eight buttons get a null picture.
  if (name == "BB1") return FileNew32x32();
  if (name == "BBQuit") return IconeArret32x32();
  return nullptr;
}
}  // namespace

class Tools& Tools() {
  return ImplicitInstance<class Tools>();
}

void Tools::Layout() { ApplyRecord(kRecord); }

void Tools::CreateControls() {
  for (const ControlRecord& record : kControls) {
    auto button = Make<BevelButton>();
    // The picture is set on the new button before AddControl applies the record's position and
    // settings.
    static_cast<BevelButton&>(*button).SetIcon(IconOf(record.Name));
    AddControl(std::move(button), record);
  }
  // The binding comes after the loop because BBQuit() looks the control up by name, and it only
  // exists once it has been added.
  BBQuit().Action.Bind([this] { BBQuit_Action(); });
}
