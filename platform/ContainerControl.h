#pragma once
// A control made of controls (the base of the program's compound controls). Its
// inner controls are created from their records when the container is made,
// placed relative to the container, and opened before it.
#include "platform/ControlHost.h"
#include "platform/RectControl.h"

class ContainerControl : public RectControl, public ControlHost {
public:
  ContainerControl();
  ~ContainerControl() override;

  QWidget* HostWidget() const override { return Widget(); }
  Window* HostWindow() override { return OwnerWindow(); }

  virtual void Event_Activate() { Activate.Raise(); }
  Event<> Activate;

  void Apply(const String& property, const QVariant& value) override;
};
