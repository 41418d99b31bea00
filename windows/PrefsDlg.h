#pragma once
// The preferences dialog: interface language, update check at start, and the
// screen calibration and paper orientation, whose controls stay hidden.
#include "controls/CombiEditNumStd.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/ImageWell.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/RadioButton.h"
#include "platform/Window.h"

class PrefsDlg : public Window {
public:
  using Window::Window;

  GroupBox& GBScaling() const { return Find<GroupBox>("GBScaling"); }
  RadioButton& RBInch() const { return Find<RadioButton>("RBInch"); }
  RadioButton& RBmm() const { return Find<RadioButton>("RBmm"); }
  Line& Line1() const { return Find<Line>("Line1"); }
  PushButton& PBOk() const { return Find<PushButton>("PBOk"); }
  PushButton& PBCancel() const { return Find<PushButton>("PBCancel"); }
  PopupMenu& PPLangage() const { return Find<PopupMenu>("PPLangage"); }
  Label& STLangage() const { return Find<Label>("STLangage"); }
  Label& STOrientation() const { return Find<Label>("STOrientation"); }
  CheckBox& CBPortrait() const { return Find<CheckBox>("CBPortrait"); }
  CheckBox& CBLandscape() const { return Find<CheckBox>("CBLandscape"); }
  ImageWell& ImageWell1() const { return Find<ImageWell>("ImageWell1"); }
  CombiEditNumStd& NEditA() const { return Find<CombiEditNumStd>("NEditA"); }
  CheckBox& CBUpdAtStart() const { return Find<CheckBox>("CBUpdAtStart"); }

  void PBOk_Action();
  void PBCancel_Action();

  bool Ok = false;
  double Longueur = 0.0;
  bool MayChange = false;
  int Unit = 0;
  int Orientation = 0;

protected:
  void Layout() override;
  void CreateControls() override;
};

class PrefsDlg& PrefsDlg();
