#pragma once
// The dialog that waits for an update search on the web. Each time it becomes
// the active window it starts loading the page at WebAdress into a hidden page
// view and blinks its waiting message once a second; at the sixteenth second
// it asks whether to go on searching, and either waits as long again or
// closes. Its buttons close it and leave the answer in IsOk. It also compares
// version strings of three fields. The program creates it, hidden, when it
// gives it its texts, and never shows it.
#include "platform/HTMLViewer.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Label.h"
#include "platform/ProgressBar.h"
#include "platform/PushButton.h"
#include "platform/Timer.h"
#include "platform/Window.h"

class UpdateDlg : public Window {
public:
  using Window::Window;

  HTMLViewer& HTMLViewer1() const { return Find<HTMLViewer>("HTMLViewer1"); }
  PushButton& PBNo() const { return Find<PushButton>("PBNo"); }
  PushButton& PBYes() const { return Find<PushButton>("PBYes"); }
  PushButton& PBOk() const { return Find<PushButton>("PBOk"); }
  Label& STProgramIsUpdate() const { return Find<Label>("STProgramIsUpdate"); }
  ProgressBar& ProgBarURL() const { return Find<ProgressBar>("ProgBarURL"); }
  PushButton& PBAbort() const { return Find<PushButton>("PBAbort"); }
  Timer& TimerUpdate() const { return Find<Timer>("TimerUpdate"); }

  // A completed page or a new title changes nothing: the wait ends only by the
  // user's answer.
  void HTMLViewer1_Error(int code, const String& message);
  void HTMLViewer1_DocumentProgressChanged(const String& url, int percent);
  void PBNo_Action();
  void PBYes_Action();
  void PBOk_Action();
  void PBAbort_Action();
  void TimerUpdate_Action();

  // True when version a ranks strictly below version b. The first field counts
  // whole, the second as a whole number below it (1.10 is above 1.9), the third
  // as decimals of the second (1.2.10 is below 1.2.9); fields past the third
  // are ignored. Unless one string has three fields and the other at least
  // three, a warning is shown, once per dialog, and the answer is false.
  bool IsVersionLessThan(const String& a, const String& b);
  // Warns when this dialog is older than the update feature; it never is.
  void CheckVersion();
  // Stops the wait and closes the dialog with IsOk false.
  void DoAbort();

  // Set false when the page view reports a loading error.
  bool NoError = false;
  // The address searched, set by a caller before showing the dialog.
  String WebAdress;
  // The answer, read by a caller once the dialog has closed: true after Yes.
  bool IsOk = false;
  // A version-format warning has already been shown.
  bool MsgAlreadyPublished = false;
  // Timer ticks since the wait last started.
  int NumberOfTry = 0;

protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  void Event_Activate() override;

private:
  // Hides the dialog with its answer; the timer stops but keeps its mode.
  void Close(bool isOk);
  void AskWhetherToGoOn();
};

DECLARE_IMPLICIT_ACCESSOR(UpdateDlg)
