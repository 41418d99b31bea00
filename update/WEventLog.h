#pragma once
// The event log: a hidden window whose list receives every line the updater
// logs, in the order they arrive, for the whole run.
#include "platform/ImplicitAccessor.h"
#include "platform/Listbox.h"
#include "platform/Window.h"

class WEventLog : public Window {
public:
  using Window::Window;

  Listbox& List() const { return Find<Listbox>("List"); }
  void CheckVersion();

protected:
  void Layout() override;
  void CreateControls() override;
};

DECLARE_IMPLICIT_ACCESSOR(WEventLog)
