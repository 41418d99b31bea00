#include "platform/ContainerControl.h"

#include <QWidget>

ContainerControl::ContainerControl() : RectControl(new QWidget) {}

// The inner controls (ControlHost) go before the container's widget (RectControl).
ContainerControl::~ContainerControl() = default;

void ContainerControl::Apply(const String& property, const QVariant& value) {
  if (property == "UseFocusRing" || property == "AcceptFocus" || property == "AcceptTabs" ||
      property == "EraseBackground" || property == "HasBackColor")
    return;  // a container takes no focus and draws no background of its own
  RectControl::Apply(property, value);
}
