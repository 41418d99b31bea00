/*
 * Declares a RectControl whose caption and icon can be set before or after its Qt widget exists.
 * The icon is held as a shared pointer, so the button keeps the picture alive for as long as it
 * holds it. Subclasses may override Event_Action, which raises Action.
 */
#pragma once
// A small button showing an icon (and an optional caption).
#include <memory>
#include "platform/RectControl.h"

class Picture;
class QToolButton;

class BevelButton : public RectControl {
public:
  BevelButton();
  String Caption() const { return caption_; }
  void SetCaption(const String& caption);
  std::shared_ptr<Picture> Icon() const { return icon_; }
  void SetIcon(std::shared_ptr<Picture> icon);
  void Push();

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_Action() { Action.Raise(); }
  Event<> Action;

protected:
  QWidget* MakeWidget() override;

private:
  QToolButton* Button() const;
  void ShowCaption(QToolButton* button) const;
  void ShowIcon(QToolButton* button) const;

  String caption_;
  std::shared_ptr<Picture> icon_;
};
