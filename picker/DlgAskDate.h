#pragma once
// The month-or-year chooser of the date picker: one numeric field with up and
// down arrows. The caller sets Choix and Year or Month, calls ShowModal, then
// reads IsOk and, after OK, Year or Month.
#include <cstdint>
#include <optional>
#include "platform/ImplicitAccessor.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

class CombiEditNumStd;

class DlgAskDate : public Window {
public:
  using Window::Window;

  // Values of Choix.
  static constexpr int AskYear = 0;
  static constexpr int AskMonth = 1;
  static constexpr int FirstYear = 1904;
  static constexpr int LastYear = 5000;

  // Output: true when the chooser was left with OK.
  bool IsOk = false;
  // Month mode: the month shown at the start, and the month chosen.
  int Month = 0;
  // Input: AskYear or AskMonth; any other value sets up neither.
  int Choix = 0;
  // Year mode: the year shown at the start, and the year chosen (any year a
  // date holds can be given, and comes back whole when it is left alone).
  int64_t Year = 0;

  PushButton& PBOk() const { return Find<PushButton>("PBOk"); }
  PushButton& PBCancel() const { return Find<PushButton>("PBCancel"); }
  CombiEditNumStd& YearMonthChoice() const;

  // OK takes the field's value; a value outside the range that is not the one
  // the chooser was given (an emptied field reads 0) is refused with a beep and
  // the chooser stays open.
  void PBOk_Action();
  void PBCancel_Action();
  void Event_Activate() override;
  // The window manager's close request is a Cancel; the window stays.
  bool Event_CancelClose() override;

  // The version check of the picker's classes against the control set's: the
  // versions are equal, so it never warns; no operation of the program calls it.
  static constexpr const char* kVersion = "2.0.5";
  static void CheckVersion();

protected:
  void Layout() override;
  void CreateControls() override;

private:
  void SetUpField(const String& title, const String& caption, int64_t value, int minimum, int maximum);
  // The field's value, unless it lies outside first..last and differs from the
  // value the chooser was given (`given`); nothing (and a beep) then.
  std::optional<int64_t> Answer(int64_t given, int first, int last);
};

DECLARE_IMPLICIT_ACCESSOR(DlgAskDate)
