#pragma once
// A small button showing an icon (and an optional caption).
#include <memory>
#include "platform/RectControl.h"

class Picture;
class QToolButton;

class BevelButton : public RectControl {
public:
  BevelButton();
  String Caption() const;
  void SetCaption(const String& caption);
  std::shared_ptr<Picture> Icon() const { return icon_; }
  void SetIcon(std::shared_ptr<Picture> icon);
  void Push();

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_Action() { Action.Raise(); }
  Event<> Action;

private:
  QToolButton* button_;
  std::shared_ptr<Picture> icon_;
};
