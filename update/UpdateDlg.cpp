/*
 * Builds the dialog from a window record and a control table, binds each control's event to its
 * handler, and runs the wait. Event_Activate moves the progress bar and Abort button, then starts
 * the timer and the page load. TimerUpdate_Action counts ticks, and AskWhetherToGoOn either
 * restarts the count or aborts. Close and DoAbort both stop the timer and hide the window.
 * IsVersionLessThan turns each three-field version into one number through VersionValue.
 */
#include "update/UpdateDlg.h"

#include <algorithm>
#include <cmath>

#include "controls/ZIRGlobals.h"
#include "platform/MsgBox.h"
#include "platform/NumberText.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"

namespace {
// Ticks of waiting, one a second, before the user is asked whether to go on.
constexpr int kTicksBeforeQuestion = 15;
// The progress bar spans the window's width less this margin on each side;
// the Abort button sits this far below it.
constexpr int kSideMargin = 20;
constexpr int kAbortBelowProgress = 5;
constexpr int kProgressTop = 14;
constexpr int kComparedFields = 3;
constexpr const char* kOwnVersion = "2.0.3";
constexpr const char* kCurrentVersion = "2.0.3";
// What a feed answers in place of a version when its description file is gone.
constexpr const char* kNotFound = "Not Found";

const WindowRecord kRecord = {
    .Frame = WindowKind::MovableModal,
    .Placement = WindowPlacement::Stagger,
    .Width = 576,
    .Height = 240,
    .Title = "Checking update",
    .Visible = false,
    .Resizeable = true,
    .CloseButton = false,
    .MinimizeButton = false,
    .MaximizeButton = false,
    .HasBackColor = false,
    .LiveResize = true,
    .Composite = true,
};

// Two controls share tab index 5.
const ControlRecord kControls[] = {
    {"HTMLViewer1",
     Make<HTMLViewer>,
     20,
     14,
     536,
     139,
     0,
     {{"Visible", false}, {"TabStop", true}, {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}}},
    {"PBNo", Make<PushButton>, 166, 204, 80, 20, 1, {{"Caption", "No"}}},
    {"PBYes", Make<PushButton>, 340, 204, 80, 20, 2, {{"Caption", "Yes"}}},
    {"PBOk", Make<PushButton>, 254, 204, 80, 20, 3, {{"Caption", "Ok"}}},
    {"STProgramIsUpdate",
     Make<Label>,
     20,
     171,
     536,
     20,
     4,
     {{"TextAlign", TextAlignment::Centre}, {"TextColor", 0x000000u}, {"Transparent", false}, {"Text", ""}}},
    {"ProgBarURL", Make<ProgressBar>, 20, 203, 134, 20, 5, {{"Visible", false}, {"Maximum", 100}, {"Value", 0}}},
    {"PBAbort", Make<PushButton>, 476, 204, 80, 20, 5, {{"Visible", false}, {"Caption", "Abort"}}},
    {"TimerUpdate", Make<Timer>, 0, 0, 0, 0, 0, {{"Mode", TimerMode::Off}, {"Period", 1000}}},
};

// Val of the first field scaled past any second field, plus the second field,
// plus the third read as decimals ("5" as 0.5, "10" as 0.10).
double VersionValue(const String& version, int secondFieldWidth) {
  // With a width of 3, "1.10.5" gives 1 x 1000 + 10 + 0.5 = 1010.5 and "1.9.12" gives 1000 + 9 +
  // 0.12 = 1009.12. The width has to exceed the second field's digit count so that field never
  // reaches the first field's place.
  return Val(NthField(version, ".", 1)) * std::pow(10.0, secondFieldWidth) + Val(NthField(version, ".", 2)) +
         CDbl("0." + NthField(version, ".", 3));
}
}  // namespace

class UpdateDlg& UpdateDlg() {
  return ImplicitInstance<class UpdateDlg>();
}

void UpdateDlg::Layout() { ApplyRecord(kRecord); }

void UpdateDlg::CreateControls() {
  AddControls(kControls);
  // The controls are added first because each accessor finds its control by name.
  HTMLViewer1().Error.Bind([this](int code, const String& message) { HTMLViewer1_Error(code, message); });
  HTMLViewer1().DocumentProgressChanged.Bind(
      [this](const String& url, int percent) { HTMLViewer1_DocumentProgressChanged(url, percent); });
  PBNo().Action.Bind([this] { PBNo_Action(); });
  PBYes().Action.Bind([this] { PBYes_Action(); });
  PBOk().Action.Bind([this] { PBOk_Action(); });
  PBAbort().Action.Bind([this] { PBAbort_Action(); });
  TimerUpdate().Action.Bind([this] { TimerUpdate_Action(); });
}

void UpdateDlg::Event_Open() {
  // Replaces the table's height of 20 with the program-wide button height on the four buttons and
  // the bar.
  for (RectControl* control :
       std::initializer_list<RectControl*>{&PBAbort(), &PBNo(), &PBOk(), &PBYes(), &ProgBarURL()})
    control->SetHeight(RiredBasic::PBHeight);
}

void UpdateDlg::Event_Activate() {
  ProgressBar& progress = ProgBarURL();
  // The bar leaves its table place beside the buttons. At the record's width of 576 it spans 536
  // pixels from left 20, over the hidden page view.
  progress.SetTop(kProgressTop);
  progress.SetLeft(kSideMargin);
  progress.SetWidth(Width() - 2 * kSideMargin);
  progress.SetValue(0);
  PushButton& abort = PBAbort();
  // The Abort button goes 5 pixels under the bar and is centred: (576 - 80) / 2 = 248.
  abort.SetTop(progress.Top() + progress.Height() + kAbortBelowProgress);
  abort.SetLeft(ToInteger((Width() - abort.Width()) / 2.0));
  abort.SetVisible(true);
  STProgramIsUpdate().SetVisible(false);
  STProgramIsUpdate().SetText(SparkleModule::StrWebPatient);
  // Each activation resets the count and re-enables the timer, which restarts the full wait, and
  // it reloads the page.
  NumberOfTry = 0;
  TimerUpdate().SetMode(TimerMode::Multiple);
  TimerUpdate().SetEnabled(true);
  HTMLViewer1().LoadURL(WebAdress);
}

void UpdateDlg::TimerUpdate_Action() {
  ++NumberOfTry;
  // The label starts hidden, so ticks 1 to 15 show it on odd ticks and hide it on even ones; tick
  // 16 asks the question.
  if (NumberOfTry <= kTicksBeforeQuestion) {
    STProgramIsUpdate().SetVisible(!STProgramIsUpdate().Visible());
    return;
  }
  AskWhetherToGoOn();
}

// The timer stops while the question is open, so that no tick comes meanwhile.
void UpdateDlg::AskWhetherToGoOn() {
  TimerUpdate().SetEnabled(false);
  const String question =
      SparkleModule::StrTheSearch + EndOfLine + WebAdress + EndOfLine + SparkleModule::StrNotASuccess;
  if (MsgBox(question, {MsgBoxButtons::YesNo, MsgBoxIcon::Caution}, RiredBasic::Warning + " !") !=
      RiredBasic::YesPressed) {
    DoAbort();
    return;
  }
  // After Yes, the question comes again 16 ticks later.
  NumberOfTry = 0;
  TimerUpdate().SetEnabled(true);
}

void UpdateDlg::HTMLViewer1_Error(int, const String& message) {
  MsgBox(message);
  NoError = false;
}

void UpdateDlg::HTMLViewer1_DocumentProgressChanged(const String&, int percent) {
  // Negative percents leave the bar at its last value.
  if (percent <= -1) return;
  ProgBarURL().SetValue(percent);
  ProgBarURL().Refresh();
}

void UpdateDlg::PBNo_Action() { Close(false); }
void UpdateDlg::PBYes_Action() { Close(true); }
void UpdateDlg::PBOk_Action() { Close(false); }
void UpdateDlg::PBAbort_Action() { DoAbort(); }

void UpdateDlg::Close(bool isOk) {
  IsOk = isOk;
  TimerUpdate().SetEnabled(false);
  Hide();
}

void UpdateDlg::DoAbort() {
  IsOk = false;
  // Unlike Close, this also sets the mode to Off; Event_Activate sets Multiple again before the
  // next wait.
  TimerUpdate().SetEnabled(false);
  TimerUpdate().SetMode(TimerMode::Off);
  Hide();
}

bool UpdateDlg::IsVersionLessThan(const String& a, const String& b) {
  if (std::min(CountFields(a, "."), CountFields(b, ".")) == kComparedFields) {
    const int secondFieldWidth =
        static_cast<int>(std::max(NthField(a, ".", 2).length(), NthField(b, ".", 2).length())) + 1;
    return VersionValue(a, secondFieldWidth) < VersionValue(b, secondFieldWidth);
  }
  // The message depends on b: if b contains kNotFound, in any letter case, the missing description
  // file is reported instead of a bad format.
  if (!MsgAlreadyPublished) {
    if (b.contains(kNotFound, Qt::CaseInsensitive))
      MsgBox(SparkleModule::StrDescriptionFile + EndOfLine + SparkleModule::StrWasNotFound);
    else
      MsgBox(SparkleModule::StrVersionNumbers + " " + a + SparkleModule::StrOr + "\"" + b + "\"" +
             SparkleModule::StrBadFormat);
    MsgAlreadyPublished = true;
  }
  // This flag is cleared on every badly shaped pair, even after the warning has already been
  // shown.
  SparkleModule::AfficheSiUpToDate = false;
  return false;
}

void UpdateDlg::CheckVersion() { ZIRGlobals::CheckVersion("UpdateDlg", kOwnVersion, kCurrentVersion); }
