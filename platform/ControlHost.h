#pragma once
// What holds controls: a window or a container control. Controls are created from
// their records, in order, and found again by name.
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>
#include "platform/ControlRecord.h"
#include "platform/Exceptions.h"
#include "platform/String.h"

class Control;
class QWidget;
class RectControl;
class Window;

class ControlHost {
public:
  virtual ~ControlHost();

  // The widget the controls are drawn in (made, with the whole window's, if it
  // does not exist yet), and the window at the top.
  virtual QWidget* HostWidget() const = 0;
  // The widget the controls are drawn in if it has been made, else null.
  virtual QWidget* MadeHostWidget() const = 0;
  virtual Window* HostWindow() = 0;
  // The compound control this holder is, or null for a window.
  virtual const RectControl* HostControl() const { return nullptr; }

  // The control of that name; raises NilObjectException when there is none or it
  // is not a C.
  template <class C>
  C& Find(const String& name) const {
    auto* control = dynamic_cast<C*>(FindControl(name));
    if (!control) throw NilObjectException("control " + name.toStdString());
    return *control;
  }
  Control* FindControl(const String& name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Creates one control from its record and adds it under its name.
  Control& AddControl(const ControlRecord& record);
  // Adds a control made by the caller (its extra setters already applied), then
  // applies its record. Its widget is made at once only if the holder's exists.
  Control& AddControl(std::unique_ptr<Control> control, const ControlRecord& record);
  void AddControls(std::span<const ControlRecord> records);

  // Makes the controls' widgets in `parent`, in the controls' order, each with
  // the values it was given so far.
  void MakeControlWidgets(QWidget* parent);

  // The holder's size changed by (dx, dy): each control follows as its edge
  // locks say.
  void FollowHolderSize(int dx, int dy);

protected:
  // Destroys the controls (before the widgets that hold them go).
  void DestroyControls();
  // Raises the Open event of every control, inner controls before their container.
  void OpenControls();
  // Raises the Activate event of every container control.
  void ActivateControls();

private:
  std::vector<std::unique_ptr<Control>> controls_;
};
