#include "platform/BevelButton.h"

#include <QPixmap>
#include <QToolButton>

#include "platform/Picture.h"

BevelButton::BevelButton() : RectControl(new QToolButton), button_(static_cast<QToolButton*>(Widget())) {
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  QObject::connect(button_, &QToolButton::clicked, [this] { Dispatch([this] { Event_Action(); }); });
}

String BevelButton::Caption() const { return button_->text(); }

void BevelButton::SetCaption(const String& caption) {
  button_->setText(caption);
  button_->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void BevelButton::SetIcon(std::shared_ptr<Picture> icon) {
  icon_ = std::move(icon);
  if (!icon_) {
    button_->setIcon(QIcon());
    return;
  }
  const QPixmap pixmap = QPixmap::fromImage(icon_->Image());
  button_->setIcon(QIcon(pixmap));
  button_->setIconSize(pixmap.size());
}

void BevelButton::Push() {
  if (button_->isEnabled()) button_->click();
}

void BevelButton::Apply(const String& property, const QVariant& value) {
  static const char* const kAppearanceOnly[] = {
      "CaptionAlign", "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX",       "IconDY",    "Bevel",
      "HasMenu",      "MenuValue",        "ButtonType",   "Value",     "HasBackColor", "BackColor", "AcceptFocus"};
  if (property == "Caption") {
    SetCaption(value.toString());
    return;
  }
  for (const char* name : kAppearanceOnly)
    if (property == name) return;
  RectControl::Apply(property, value);
}
