#include "platform/Control.h"

#include "platform/ControlHost.h"
#include "platform/Exceptions.h"

Control::~Control() = default;

Window* Control::OwnerWindow() const { return host_ ? host_->HostWindow() : nullptr; }

void Control::AttachTo(ControlHost* host, const String& name) {
  host_ = host;
  name_ = name;
}

void Control::Apply(const String& property, const QVariant& value) {
  if (property == "Index") {
    index_ = value.toInt();
    return;
  }
  throw RuntimeException("Control " + name_.toStdString() + " has no property " + property.toStdString());
}
