#pragma once
// The main window: dates A and B, their difference shown three ways, the
// add-a-quantity row and the match indicator.
#include <memory>
#include "calculator/DateDifference.h"
#include "controls/CEditNum.h"
#include "platform/BevelButton.h"
#include "platform/Date.h"
#include "platform/GroupBox.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Label.h"
#include "platform/Oval.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

class MW : public Window {
public:
  using Window::Window;

  PushButton& PBDateA() const { return Find<PushButton>("PBDateA"); }
  GroupBox& GBDateA() const { return Find<GroupBox>("GBDateA"); }
  Label& LabelFullDateA() const { return Find<Label>("LabelFullDateA"); }
  Label& LabelFullTimeA() const { return Find<Label>("LabelFullTimeA"); }
  PushButton& PBDateB() const { return Find<PushButton>("PBDateB"); }
  GroupBox& GBDateB() const { return Find<GroupBox>("GBDateB"); }
  Label& LabelFullDateB() const { return Find<Label>("LabelFullDateB"); }
  Label& LabelFullTimeB() const { return Find<Label>("LabelFullTimeB"); }
  Label& LabelDiffTime1() const { return Find<Label>("LabelDiffTime1"); }
  Label& LabelDiffTime2() const { return Find<Label>("LabelDiffTime2"); }
  Label& LabelDiffTime3() const { return Find<Label>("LabelDiffTime3"); }
  Label& LabelDifffDate() const { return Find<Label>("LabelDifffDate"); }
  CEditNum& CEditNum1() const { return Find<CEditNum>("CEditNum1"); }
  PushButton& PBAdd() const { return Find<PushButton>("PBAdd"); }
  PopupMenu& PopupUnits() const { return Find<PopupMenu>("PopupUnits"); }
  Label& LabelH() const { return Find<Label>("LabelH"); }
  PushButton& PBNowA() const { return Find<PushButton>("PBNowA"); }
  PushButton& PBNowB() const { return Find<PushButton>("PBNowB"); }
  BevelButton& BBSwap() const { return Find<BevelButton>("BBSwap"); }
  Oval& OvalDif() const { return Find<Oval>("OvalDif"); }

  // Control events.
  void PBDateA_Action();
  void PBDateB_Action();
  void PBAdd_Action();
  void PopupUnits_Change();
  void PBNowA_Action();
  void PBNowB_Action();
  void BBSwap_Action();

  // Window events.
  bool Event_CancelClose() override;
  void Event_Open() override;
  void Event_Resized() override { DoResize(); }
  void Event_Resizing() override { DoResize(); }
  void Event_Restore() override { DoResize(); }
  void DoResize() {}  // the window has a fixed size

  // Rewrites the three difference lines from DA and DB, then the indicator.
  void ComputeDifference();
  // Factor of a unit row; any other row keeps the factor.
  void SetFactor(int row);
  // Re-evaluates the match indicator.
  void CheckDiff();
  // Whether H x unit and B - A, each as whole seconds, differ by at most one.
  static bool SpansMatch(double quantitySeconds, double spanSeconds);

  // The window's language-dependent parts, also applied at each language switch.
  void FillUnitList();
  void ApplyTexts();
  // The long date and long time of A, of B.
  void ShowDateA();
  void ShowDateB();

  bool MovedByMW = false;
  bool ToolsAlreadyPlaced = false;
  std::unique_ptr<Date> DA;
  std::unique_ptr<Date> DB;
  double TA = 0.0;
  double TB = 0.0;
  DateDifference DD;
  double Factor = 0.0;
  int LastListIndex = 0;

protected:
  void Layout() override;
  void CreateControls() override;

private:
  void PlaceQuantityRow();
  static void ShowDate(const Date& date, Label& longDate, Label& longTime);
};

DECLARE_IMPLICIT_ACCESSOR(MW)
