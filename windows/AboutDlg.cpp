#include "windows/AboutDlg.h"

#include "app/Pictures.h"

namespace {
constexpr int kTextSize = 11;
constexpr int kSystemTextSize = 12;
constexpr unsigned kLinkColour = 0x0000FF;

const WindowRecord kRecord = {
    .Frame = 1,
    .Placement = 0,
    .Width = 342,
    .Height = 527,
    .Title = "About",
    .Visible = false,
    .Resizeable = false,
    .CloseButton = true,
    .MinimizeButton = true,
    .MaximizeButton = false,
    .HasBackColor = false,
};

// The labels' texts are placeholders that the program overwrites, except the
// site link's.
const ControlRecord kControls[] = {
    {"PBOk", Make<PushButton>, 131, 487, 80, 20, 0, {{"Default", true}, {"Caption", "Ok"}}},
    {"STCopyright", Make<Label>, 20, 200, 302, 20, 1, {{"TextAlign", 1}, {"Text", "Copyright"}}},
    {"STVersion", Make<Label>, 20, 178, 302, 20, 2, {{"TextAlign", 1}, {"Text", "Version"}}},
    {"STLocalIP", Make<Label>, 20, 155, 302, 20, 3, {{"TextAlign", 1}, {"Text", "IP"}}},
    {"ImageWell1", Make<ImageWell>, 107, 15, 128, 128, 4, {}},
    {"STUpdate", Make<Label>, 41, 335, 260, 20, 5, {{"TextAlign", 1}, {"Text", "Update"}}},
    {"STURL", Make<Label>, 41, 357, 260, 20, 6,
     {{"TextAlign", 1}, {"TextColor", kLinkColour}, {"Underline", true}, {"Text", "Brevanne"}}},
    {"STemailTo", Make<Label>, 20, 376, 302, 20, 8, {{"TextAlign", 1}, {"Text", "Mail to"}}},
    {"STmailName", Make<Label>, 41, 395, 260, 20, 9,
     {{"TextAlign", 1}, {"TextColor", kLinkColour}, {"Underline", true}, {"Text", "Mail"}}},
    {"STSystem", Make<Label>, 28, 419, 294, 20, 10, {{"TextAlign", 1}, {"TextSize", kSystemTextSize}}},
    {"STSystemName", Make<Label>, 20, 440, 302, 20, 11, {{"TextAlign", 1}, {"TextSize", kSystemTextSize}}},
};
}  // namespace

class AboutDlg& AboutDlg() { return ImplicitInstance<class AboutDlg>(); }

void AboutDlg::Layout() { ApplyRecord(kRecord); }

void AboutDlg::CreateControls() {
  for (const ControlRecord& record : kControls) {
    auto made = record.Create();
    if (auto* rect = dynamic_cast<RectControl*>(made.get())) rect->SetTextSize(kTextSize);
    AddControl(std::move(made), record);
  }
  ImageWell1().SetImage(Icon128());
}
