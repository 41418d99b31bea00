/*
 * Owns a holder's controls in record order and builds each from its record: first the bounds and
 * tab index for controls with a rectangle, then the holder link, then the widget if the holder's
 * widget exists, and last the record's values. Widgets for controls added before the holder's
 * widget existed come later from MakeControlWidgets. Open reaches inner controls by recursing
 * before each container.
 */
#include "platform/ControlHost.h"

#include <QWidget>

#include "platform/Control.h"
#include "platform/Dispatch.h"
#include "platform/PropertyTable.h"
#include "platform/RectControl.h"

ControlHost::~ControlHost() { DestroyControls(); }

// Pops from the back, so controls go in the reverse of the order they were added.
void ControlHost::DestroyControls() {
  while (!controls_.empty()) controls_.pop_back();
}

Control* ControlHost::FindControl(const String& name) const {
  // A linear search; with two controls of one name, the first added is found.
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

Control& ControlHost::AddControl(const ControlRecord& record) { return AddControl(record.Create(), record); }

Control& ControlHost::AddControl(std::unique_ptr<Control> control, const ControlRecord& record) {
  Control& added = *control;
  // Stored before any record value is read, so a control whose record raises stays in the holder
  // and is destroyed with it.
  controls_.push_back(std::move(control));
  auto* rect = dynamic_cast<RectControl*>(&added);
  if (rect) {
    rect->SetBounds(record.Left, record.Top, RecordInt(record.Width, "Width", kNotNegative),
                    RecordInt(record.Height, "Height", kNotNegative));
    rect->SetTabIndex(RecordInt(record.TabIndex, "TabIndex", kNotNegative));
  }
  added.AttachTo(this, record.Name);
  if (QWidget* parent = MadeHostWidget(); rect && parent) rect->MakeWidgetIn(parent);
  for (const auto& [property, value] : record.Values) added.Apply(property, value);
  return added;
}

void ControlHost::AddControls(std::span<const ControlRecord> records) {
  for (const auto& record : records) AddControl(record);
}

void ControlHost::MakeControlWidgets(QWidget* parent) {
  for (const auto& control : controls_)
    if (auto* rect = dynamic_cast<RectControl*>(control.get())) rect->MakeWidgetIn(parent);
}

void ControlHost::FollowHolderSize(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  for (const auto& control : controls_)
    if (auto* rect = dynamic_cast<RectControl*>(control.get())) rect->FollowHolder(dx, dy);
}

void ControlHost::OpenControls() {
  for (const auto& control : controls_) {
    // Recursing first makes every inner control's Open come before its container's, at any depth.
    if (ControlHost* inner = control->InnerHost()) inner->OpenControls();
    Dispatch([&] { control->Event_Open(); });
  }
}

void ControlHost::ActivateControls() {
  for (const auto& control : controls_) control->RaiseActivate();
}
