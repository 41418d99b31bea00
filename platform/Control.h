#pragma once
// Base of every control: a name in its window, its index in a control array, and
// its Open event. Record values are applied by property name (Apply).
#include <QVariant>
#include "platform/Dispatch.h"
#include "platform/String.h"

class ControlHost;
class Window;

class Control {
public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  String Name() const { return name_; }
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  // The window that holds the control, directly or through containers.
  Window* OwnerWindow() const;
  ControlHost* Host() const { return host_; }

  // Applies one value of the control's record; raises RuntimeException for a
  // property the control does not have and that is not listed as having no
  // effect on this platform (Control.cpp), or that is listed with a value that
  // would ask for what the platform does not do.
  virtual void Apply(const String& property, const QVariant& value);

  virtual void Event_Open() { Open.Raise(); }
  Event<> Open;

  // A compound control (ContainerControl) holds controls of its own; its
  // holder reaches them through these hooks, whatever the compound's kind,
  // for Open, Activate and the Tab order. A plain control has none.
  // The holder of its inner controls, or null.
  virtual ControlHost* InnerHost() { return nullptr; }
  // Raises its inner controls' Activate and then its own; a plain control has
  // no Activate event.
  virtual void RaiseActivate() {}

protected:
  Control() = default;
  // Called once the control has been added to its holder.
  virtual void AttachTo(ControlHost* host, const String& name);
  friend class ControlHost;

private:
  String name_;
  int index_ = -1;
  ControlHost* host_ = nullptr;
};
