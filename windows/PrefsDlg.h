#pragma once
// The preferences dialog: interface language, update check at start, and the
// screen calibration and paper orientation, whose controls stay hidden.
#include "controls/CombiEditNumStd.h"
#include "platform/CheckBox.h"
#include "platform/GroupBox.h"
#include "platform/ImageWell.h"
#include "platform/ImplicitAccessor.h"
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

  void RBInch_Action();
  void RBmm_Action();
  void PBOk_Action();
  void PBCancel_Action();
  void PPLangage_Change();
  void CBPortrait_Action();
  void CBLandscape_Action();

  void Event_Open() override;
  void Event_Activate() override;
  // Applies the dialog's layout, texts, language list and length entry from its
  // properties.
  void Init();
  // Switches the length entry to the unit of the selected radio button, keeping
  // the length.
  void SelectUnit();
  // Applies the language just chosen to the whole program and to the dialog.
  void FixeLangage();

  bool Ok = false;
  double Longueur = 0.0;
  bool MayChange = false;
  int Unit = 0;
  int Orientation = 0;

protected:
  void Layout() override;
  void CreateControls() override;

private:
  void PlaceEntry();
  // The length entry shows millimetres for unit 0, inches for any other.
  void ConfigureEntry(int unit);
  void RelabelEntry();
  void ResizeEntry();
  String EntryLabel(int unit) const;
  // Longueur from the entry, in millimetres whatever the unit shows.
  void KeepEntryLength();
  void SelectUnitButton();
  void ApplyOrientationTexts();
  void CheckOrientation();
  // The orientation boxes act as a pair of radio buttons; a box set by the
  // dialog itself is not the user's choice.
  void CheckQuietly(CheckBox& box, bool checked);
  void CentreLeftOfIcon(RectControl& control);
  bool checkingQuietly_ = false;
};

DECLARE_IMPLICIT_ACCESSOR(PrefsDlg)
