/*
 * Builds the about box from a window record and a table of controls, binds the controls' events to
 * the handlers below, and refills its texts whenever it opens or becomes active. CreateControls
 * gives the text size, the icon and the handlers. Init takes its texts from RiredBasic and the
 * application, then calls PlaceLowerPart, which places the contact lines, system lines, button and
 * window height in turn below the site link's top. The link labels open their addresses on a mouse
 * press, and the two system labels fill themselves when they open.
 */
#include "windows/AboutDlg.h"

#include "platform/Application.h"
#include "platform/MsgBox.h"
#include "platform/SystemInformation.h"
#include "texts/AppServices.h"
#include "texts/Pictures.h"
#include "texts/RiredBasic.h"

namespace {
// Set on each control that is a RectControl as it is made, before AddControl receives its record.
constexpr int kTextSize = 11;
constexpr int kSystemTextSize = 12;
constexpr unsigned kLinkColour = 0x0000FF;
constexpr unsigned kAboutBackColour = 0xCBFCEA;
constexpr unsigned kBlack = 0x000000;

// The lower part of the box, each place from the one above it.
constexpr int kMailHintBelowSiteLink = 20;
constexpr int kMailLinkBelowHint = 18;
constexpr int kSystemLinesGap = 5;
constexpr int kButtonBelowSystemName = 32;
constexpr int kBottomMargin = 20;

// The height here is only a first value, because PlaceLowerPart sets the window's height from the
// button each time Init runs.
const WindowRecord kRecord = {
    .Frame = WindowKind::MovableModal,
    .Placement = WindowPlacement::Default,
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
    {"STCopyright", Make<Label>, 20, 200, 302, 20, 1, {{"TextAlign", TextAlignment::Centre}, {"Text", "Copyright"}}},
    {"STVersion", Make<Label>, 20, 178, 302, 20, 2, {{"TextAlign", TextAlignment::Centre}, {"Text", "Version"}}},
    {"STLocalIP", Make<Label>, 20, 155, 302, 20, 3, {{"TextAlign", TextAlignment::Centre}, {"Text", "IP"}}},
    {"ImageWell1", Make<ImageWell>, 107, 15, 128, 128, 4, {}},
    {"STUpdate", Make<Label>, 41, 335, 260, 20, 5, {{"TextAlign", TextAlignment::Centre}, {"Text", "Update"}}},
    {"STURL",
     Make<Label>,
     41,
     357,
     260,
     20,
     6,
     {{"TextAlign", TextAlignment::Centre}, {"TextColor", kLinkColour}, {"Underline", true}, {"Text", "Brevanne"}}},
    {"EFAbout",
     Make<TextArea>,
     20,
     234,
     302,
     89,
     7,
     {{"Border", true},
      {"Multiline", true},
      {"ScrollbarVertical", true},
      {"ScrollbarHorizontal", false},
      {"Styled", true},
      {"UseFocusRing", true},
      {"BackColor", kAboutBackColour},
      {"TextColor", kBlack},
      {"ReadOnly", false},
      {"AcceptTabs", false},
      {"HideSelection", true},
      {"AutomaticallyCheckSpelling", true},
      {"Text", ""}}},
    {"STemailTo", Make<Label>, 20, 376, 302, 20, 8, {{"TextAlign", TextAlignment::Centre}, {"Text", "Mail to"}}},
    {"STmailName",
     Make<Label>,
     41,
     395,
     260,
     20,
     9,
     {{"TextAlign", TextAlignment::Centre}, {"TextColor", kLinkColour}, {"Underline", true}, {"Text", "Mail"}}},
    {"STSystem",
     Make<Label>,
     28,
     419,
     294,
     20,
     10,
     {{"TextAlign", TextAlignment::Centre}, {"TextSize", kSystemTextSize}, {"LockLeft", false}, {"LockTop", false}}},
    {"STSystemName",
     Make<Label>,
     20,
     440,
     302,
     20,
     11,
     {{"TextAlign", TextAlignment::Centre}, {"TextSize", kSystemTextSize}, {"LockLeft", false}, {"LockTop", false}}},
};
}  // namespace

// The function has the same name as the class and hides it, so the return type and the template
// argument must say class AboutDlg.
class AboutDlg& AboutDlg() {
  return ImplicitInstance<class AboutDlg>();
}

void AboutDlg::Layout() { ApplyRecord(kRecord); }

void AboutDlg::CreateControls() {
  for (const ControlRecord& record : kControls) {
    auto made = record.Create();
    // dynamic_cast gives null for a control that is not a RectControl, so that control is added
    // without a text size.
    if (auto* rect = dynamic_cast<RectControl*>(made.get())) rect->SetTextSize(kTextSize);
    AddControl(std::move(made), record);
  }
  ImageWell1().SetImage(Icon128());
  PBOk().Action.Bind([this] { PBOk_Action(); });
  STURL().MouseDown.Bind([this](int x, int y) { STURL_MouseDown(x, y); });
  STURL().MouseEnter.Bind([this] { STURL_MouseEnter(); });
  STURL().MouseExit.Bind([this] { STURL_MouseExit(); });
  STmailName().MouseDown.Bind([this](int x, int y) { STmailName_MouseDown(x, y); });
  STmailName().MouseEnter.Bind([this] { STmailName_MouseEnter(); });
  STmailName().MouseExit.Bind([this] { STmailName_MouseExit(); });
  STSystem().Open.Bind([this] { STSystem_Open(); });
  STSystemName().Open.Bind([this] { STSystemName_Open(); });
}

void AboutDlg::Event_Open() { Init(); }

// Init runs on activation as well as on opening, so the about text is reset each time the box
// becomes active again.
void AboutDlg::Event_Activate() { Init(); }

// Re-applied at every opening, so the box shows the language and the address in
// force; what the user typed into the about text is replaced.
void AboutDlg::Init() {
  STCopyright().SetText(RiredBasic::STCopyrightText);
  SetTitle(RiredBasic::AboutDlgTitle + RiredBasic::kProductName + "...");
  STVersion().SetText(RiredBasic::STVersionText + Application::Running().LongVersion());
  STLocalIP().SetText(RiredBasic::STLocalIPText + ":" + TheApp().LocalIPAdress());
  STUpdate().SetText(RiredBasic::STUpdateText);
  EFAbout().SetText(RiredBasic::AboutStr);
  // The button's height is set before PlaceLowerPart runs, because PlaceLowerPart reads it to size
  // the window.
  PBOk().SetHeight(RiredBasic::PBHeight);
  // The contact lines are made visible and enabled again at each Init, whatever state they were
  // left in.
  STemailTo().SetVisible(true);
  STmailName().SetVisible(true);
  STemailTo().SetEnabled(true);
  STmailName().SetEnabled(true);
  PlaceLowerPart();
}

// The contact lines stand at the same place whether the site link is shown or
// not; the system lines and the button follow them.
void AboutDlg::PlaceLowerPart() {
  // With the site link at the table's 357, the mail hint goes to 377 and the mail link to 395. The
  // system line goes to 395 + 20 + 5 = 420, the system name to 445 and the button to 477. A
  // 20-high button then makes the window 517 high.
  STemailTo().SetTop(STURL().Top() + kMailHintBelowSiteLink);
  STmailName().SetTop(STemailTo().Top() + kMailLinkBelowHint);
  STSystem().SetTop(STmailName().Top() + STmailName().Height() + kSystemLinesGap);
  STSystemName().SetTop(STSystem().Top() + STSystem().Height() + kSystemLinesGap);
  PBOk().SetTop(STSystemName().Top() + kButtonBelowSystemName);
  SetHeight(PBOk().Top() + PBOk().Height() + kBottomMargin);
}

// OK only hides the box.
void AboutDlg::PBOk_Action() { Hide(); }

// The site and mail addresses come from RiredBasic, not from the text the labels show.
void AboutDlg::STURL_MouseDown(int, int) { TheApp().OpenAddress(RiredBasic::KestrineSiteURL); }

// The finger pointer marks the label as a link while the mouse is over it, and MouseExit puts the
// standard pointer back.
void AboutDlg::STURL_MouseEnter() { STURL().SetMouseCursor(MouseCursor::FingerPointer); }

void AboutDlg::STURL_MouseExit() { STURL().SetMouseCursor(MouseCursor::StandardPointer); }

void AboutDlg::STmailName_MouseDown(int, int) { TheApp().OpenAddress(RiredBasic::KestrineSiteMail); }

void AboutDlg::STmailName_MouseEnter() { STmailName().SetMouseCursor(MouseCursor::FingerPointer); }

void AboutDlg::STmailName_MouseExit() { STmailName().SetMouseCursor(MouseCursor::StandardPointer); }

// The system lines are written once, when the box is made.
void AboutDlg::STSystem_Open() { STSystem().SetText(SystemInformation::OSVersionString()); }

// The operating system's name goes on the line below its version string.
void AboutDlg::STSystemName_Open() { STSystemName().SetText(SystemInformation::OSName()); }
