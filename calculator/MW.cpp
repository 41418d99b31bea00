#include "calculator/MW.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Pictures.h"

namespace {
const WindowRecord kRecord = {
    .Frame = 0,
    .Placement = 2,
    .Width = 551,
    .Height = 333,
    .MinWidth = 64,
    .MinHeight = 64,
    .MaxWidth = 32000,
    .MaxHeight = 32000,
    .Title = "Orvalis",
    .Visible = false,
    .Resizeable = false,
    .CloseButton = true,
    .MinimizeButton = false,
    .MaximizeButton = false,
    .HasBackColor = true,
    .BackColor = Color(0xFFD698),
};

const Settings kLabel = {{"TextAlign", 1}, {"TextColor", 0x000000}, {"Multiline", false}, {"Text", "Label"}};

const ControlRecord kControls[] = {
    {"PBDateA", Make<PushButton>, 20, 39, 235, 20, 0, {{"Caption", "Date A"}}},
    {"GBDateA", Make<GroupBox>, 20, 79, 235, 71, 1, {{"Caption", "A"}}},
    {"LabelFullDateA", Make<Label>, 38, 101, 199, 20, 0, kLabel},
    {"LabelFullTimeA", Make<Label>, 38, 124, 199, 20, 1, kLabel},
    {"PBDateB", Make<PushButton>, 297, 39, 235, 20, 2, {{"Caption", "Date B"}}},
    {"GBDateB", Make<GroupBox>, 296, 79, 235, 71, 3, {{"Caption", "B"}}},
    {"LabelFullDateB", Make<Label>, 314, 101, 199, 20, 0, kLabel},
    {"LabelFullTimeB", Make<Label>, 314, 124, 199, 20, 1, kLabel},
    {"LabelDiffTime1", Make<Label>, 20, 187, 511, 20, 5, kLabel},
    {"LabelDiffTime2", Make<Label>, 20, 211, 511, 20, 6, kLabel},
    {"LabelDiffTime3", Make<Label>, 20, 235, 511, 20, 7, kLabel},
    {"LabelDifffDate", Make<Label>, 123, 164, 309, 20, 8, kLabel},
    {"CEditNum1", Make<CEditNum>, 172, 291, 100, 22, 9,
     {{"HasBackColor", false}, {"EraseBackground", true}, {"UseFocusRing", false}, {"AcceptFocus", false},
      {"AcceptTabs", false}, {"Margin", 0}, {"IPas", 0}}},
    {"PBAdd", Make<PushButton>, 185, 259, 184, 20, 10, {{"Caption", "Add"}}},
    {"PopupUnits", Make<PopupMenu>, 277, 291, 110, 20, 11, {{"ListIndex", 0}}},
    {"LabelH", Make<Label>, 141, 292, 27, 20, 12, {{"TextAlign", 1}, {"Text", "H ="}}},
    {"PBNowA", Make<PushButton>, 20, 8, 90, 22, 13, {{"Caption", "Now"}}},
    {"PBNowB", Make<PushButton>, 441, 8, 90, 22, 14, {{"Caption", "Now"}}},
    {"BBSwap", Make<BevelButton>, 259, 32, 34, 36, 15, {{"Caption", ""}, {"AcceptFocus", false}}},
    {"OvalDif", Make<Oval>, 374, 257, 25, 25, 16, {{"FillColor", 0x00FF00}, {"BorderWidth", 0}, {"BorderColor", 0}}},
};
}  // namespace

class MW& MW() { return ImplicitInstance<class MW>(); }

void MW::Layout() {
  SetMenuBar(&TheMainMenuBar());
  ApplyRecord(kRecord);
}

void MW::CreateControls() {
  for (const ControlRecord& record : kControls) {
    if (String(record.Name) == "BBSwap") {
      auto swap = Make<BevelButton>();
      static_cast<BevelButton&>(*swap).SetIcon(Swap());
      AddControl(std::move(swap), record);
    } else {
      AddControl(record);
    }
  }
  PBDateA().Action.Bind([this] { PBDateA_Action(); });
  PBDateB().Action.Bind([this] { PBDateB_Action(); });
  PBAdd().Action.Bind([this] { PBAdd_Action(); });
  PopupUnits().Change.Bind([this] { PopupUnits_Change(); });
  PBNowA().Action.Bind([this] { PBNowA_Action(); });
  PBNowB().Action.Bind([this] { PBNowB_Action(); });
  BBSwap().Action.Bind([this] { BBSwap_Action(); });
}

bool MW::Event_CancelClose() { return App().DoClose(); }

void MW::Event_Open() {
  DA = std::make_unique<Date>();
  DB = std::make_unique<Date>();
  TA = DA->TotalSeconds();
  TB = DB->TotalSeconds();
  Factor = 1.0;
}

void MW::PBDateA_Action() {}
void MW::PBDateB_Action() {}
void MW::PBAdd_Action() {}
void MW::PopupUnits_Change() {}
void MW::PBNowA_Action() {}
void MW::PBNowB_Action() {}
void MW::BBSwap_Action() {}
void MW::CheckDiff() {}
