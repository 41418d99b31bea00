#pragma once
// A control made of controls (the base of the program's compound controls). Its
// inner controls are created from their records when the container is made,
// placed relative to the container, and opened before it.
#include "platform/ControlHost.h"
#include "platform/Graphics.h"
#include "platform/RectControl.h"

class ContainerControl : public RectControl, public ControlHost {
public:
  ContainerControl();
  ~ContainerControl() override;

  QWidget* HostWidget() const override { return Widget(); }
  QWidget* MadeHostWidget() const override { return MadeWidget(); }
  Window* HostWindow() override { return OwnerWindow(); }
  const RectControl* HostControl() const override { return this; }
  ControlHost* InnerHost() override { return this; }
  void RaiseActivate() override;

  virtual void Event_Activate() { Activate.Raise(); }
  Event<> Activate;
  // Draws over the container's background, below its inner controls.
  virtual void Event_Paint(Graphics& /*g*/) {}

  // Repaints the whole container, its background erased.
  void Refresh();
  // The container's drawing context in the text style of `control` (font name,
  // size, bold, italic, underline), for measuring its text.
  Graphics MeasuringGraphics(const RectControl& control) const;

protected:
  QWidget* MakeWidget() override;
  void MakeInnerWidgets(QWidget* widget) override { MakeControlWidgets(widget); }
  void ResizeInnerControls(int dx, int dy) override { FollowHolderSize(dx, dy); }
};
