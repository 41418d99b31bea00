#pragma once
// The date-and-time picker: a month grid with month and year stepping, a
// month-or-year chooser behind the month and year labels, hour, minute and
// second fields, and a copy and paste of one date-time between openings.
//
// The caller hands a date-time to Edit, which shows the picker modally and
// gives back the edited one after OK, nothing after Cancel. The window is only
// ever hidden, so the copied date-time lasts for the whole run.
#include <cstdint>
#include <optional>
#include "picker/TCalendar.h"
#include "platform/BevelButton.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

class CombiEditNumStd;
class DlgAskDate;

class DlgDate : public Window {
public:
  using Window::Window;

  // Shows the picker on `totalSeconds` until OK or Cancel; after OK, the
  // edited date-time as total seconds.
  std::optional<double> Edit(double totalSeconds);

  // The time of day taken from the edited date at activation and at paste;
  // GetValue takes it out again before adding the fields' time.
  int Hour = 0;
  int Second = 0;
  int Minute = 0;
  // The date-time stored by the copy button; HasClipBoardTime tells whether
  // anything was copied (any moment can be copied, 1 January 1904 at midnight
  // and earlier ones included). The system clipboard is never used.
  double ClipBoardTime = 0.0;
  bool HasClipBoardTime = false;

  TCalendar& TCalendar1() const { return Find<TCalendar>("TCalendar1"); }
  Label& STMonth() const { return Find<Label>("STMonth"); }
  Label& STYear() const { return Find<Label>("STYear"); }
  BevelButton& BBPlusMonth() const { return Find<BevelButton>("BBPlusMonth"); }
  BevelButton& BBPlusYear() const { return Find<BevelButton>("BBPlusYear"); }
  BevelButton& BBMoinsMonth() const { return Find<BevelButton>("BBMoinsMonth"); }
  BevelButton& BBMoinsYear() const { return Find<BevelButton>("BBMoinsYear"); }
  PushButton& PBOk() const { return Find<PushButton>("PBOk"); }
  PushButton& PBCancel() const { return Find<PushButton>("PBCancel"); }
  CombiEditNumStd& CEditNumH() const;
  CombiEditNumStd& CEditNumS() const;
  CombiEditNumStd& CEditNumMN() const;
  Label& STFullDate() const { return Find<Label>("STFullDate"); }
  BevelButton& BBCopy() const { return Find<BevelButton>("BBCopy"); }
  BevelButton& BBPaste() const { return Find<BevelButton>("BBPaste"); }

  // Navigation and date copy.
  void STMonth_MouseEnter();
  void STMonth_MouseExit();
  void STMonth_MouseDown();
  void STYear_MouseExit();
  void STYear_MouseEnter();
  void STYear_MouseDown();
  void BBPlusMonth_Action();
  void BBPlusYear_Action();
  void BBMoinsMonth_Action();
  void BBMoinsYear_Action();
  void PBOk_Action();
  void PBCancel_Action();
  void BBCopy_Action();
  void BBPaste_Action();
  void TCalendar1_MonthShown(int64_t year, int month);
  void TCalendar1_DayShown();
  void TCalendar1_MonthStep(int step);
  void TCalendar1_YearStep(int step);

  void Event_Activate() override;
  void Event_Open() override;
  // The window manager's close request is a Cancel; the window stays.
  bool Event_CancelClose() override;

  // The edited date-time as total seconds: the selected day with the time of
  // day in the three fields.
  double GetValue() const;
  void DoResize();
  void DoUpdateDate();
  void UpdatePaste();

  // The version check of the picker's classes against the control set's: the
  // versions are equal, so it never warns; no operation of the program calls it.
  static constexpr const char* kVersion = "2.0.5";
  static void CheckVersion();

protected:
  void Layout() override;
  void CreateControls() override;

private:
  // One month (December to January of the next year and back) or one year
  // forwards or backwards; the day and the time of day stay, a day that the
  // month lacks becomes its last.
  void StepMonth(int step);
  void StepYear(int step);
  // Asks the chooser (`choix`) for the value of one field of the edited date;
  // after OK the date takes the answer.
  template <class T>
  void AskChooser(int choix, T DlgAskDate::*value, T (Date::*field)() const, void (Date::*setField)(T));
  void SetUpField(CombiEditNumStd& field, const String& caption, int value, int maximum);
  void TakeTimeOfDay();

  // The date-time Edit was given, and whether OK closed the picker.
  double startSeconds_ = 0.0;
  bool accepted_ = false;
};

DECLARE_IMPLICIT_ACCESSOR(DlgDate)
