#include "platform/RectControl.h"

#include <QWidget>

#include "platform/ContainerControl.h"
#include "platform/ControlHost.h"
#include "platform/Graphics.h"

RectControl::~RectControl() { delete widget_.data(); }

// A control in a holder gets its widget with the holder's (the whole window's
// at once); a control on its own makes it alone.
QWidget* RectControl::Widget() const {
  if (!MadeWidget()) {
    if (Host()) Host()->HostWidget();
    else const_cast<RectControl*>(this)->MakeWidgetIn(nullptr);
  }
  return MadeWidget();
}

QWidget* RectControl::MadeWidget() const { return static_cast<QWidget*>(widget_.data()); }

void RectControl::MakeWidgetIn(QWidget* parent) {
  if (QWidget* made = MadeWidget()) {
    // A widget made alone, before its control was added to a holder, moves in.
    if (parent && made->parentWidget() != parent) ShowIn(made, parent);
    return;
  }
  QWidget* widget = MakeWidget();
  widget_ = widget;
  if (parent) widget->setParent(parent);
  widget->setGeometry(left_, top_, width_, height_);
  widget->setEnabled(enabled_);
  if (!helpTag_.isEmpty()) widget->setToolTip(helpTag_);
  ApplyCursor();
  ApplyFont();
  ApplyTextColor();
  if (auto* container = dynamic_cast<ContainerControl*>(this)) container->MakeControlWidgets(widget);
  // A widget made alone stays hidden: shown, it would be a window of its own.
  if (parent) widget->setVisible(visible_);
}

void RectControl::ShowIn(QWidget* widget, QWidget* parent) const {
  widget->setParent(parent);
  widget->setGeometry(left_, top_, width_, height_);
  widget->setVisible(visible_);
}

void RectControl::Repaint() const {
  if (QWidget* widget = MadeWidget()) widget->update();
}

void RectControl::ShowBaseColor(QWidget* widget, const std::optional<Color>& color) {
  if (!color) return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, QColor(color->Red, color->Green, color->Blue));
  widget->setPalette(palette);
}

void RectControl::SetLeft(int left) { SetBounds(left, top_, width_, height_); }
void RectControl::SetTop(int top) { SetBounds(left_, top, width_, height_); }
void RectControl::SetWidth(int width) { SetBounds(left_, top_, width, height_); }
void RectControl::SetHeight(int height) { SetBounds(left_, top_, width_, height); }

void RectControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (QWidget* widget = MadeWidget()) widget->setGeometry(left_, top_, width_, height_);
}

void RectControl::SetVisible(bool visible) {
  visible_ = visible;
  if (QWidget* widget = MadeWidget()) widget->setVisible(visible);
}

bool RectControl::Enabled() const {
  if (const QWidget* widget = MadeWidget()) return widget->isEnabled();
  const auto* container = dynamic_cast<const RectControl*>(Host());
  return enabled_ && (!container || container->Enabled());
}

void RectControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (QWidget* widget = MadeWidget()) widget->setEnabled(enabled);
}

void RectControl::SetHelpTag(const String& tag) {
  helpTag_ = tag;
  if (QWidget* widget = MadeWidget()) widget->setToolTip(tag);
}

// The focus needs the widget: its window is made if it is not yet.
void RectControl::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

void RectControl::SetMouseCursor(MouseCursor cursor) {
  cursor_ = cursor;
  ApplyCursor();
}

void RectControl::ApplyCursor() const {
  QWidget* widget = MadeWidget();
  if (!widget || !cursor_) return;
  widget->setCursor(*cursor_ == MouseCursor::FingerPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RectControl::ApplyFont() const {
  QWidget* widget = MadeWidget();
  if (!widget) return;
  QFont font = widget->font();
  if (fontSet_) ApplyFontNameAndSize(font, textFont_, textSize_);
  if (bold_) font.setBold(*bold_);
  if (italic_) font.setItalic(*italic_);
  if (underline_) font.setUnderline(*underline_);
  widget->setFont(font);
}

void RectControl::SetTextFont(const String& font) {
  textFont_ = font;
  fontSet_ = true;
  ApplyFont();
}

void RectControl::SetTextSize(int size) {
  textSize_ = size;
  fontSet_ = true;
  ApplyFont();
}

void RectControl::SetBold(bool bold) {
  bold_ = bold;
  ApplyFont();
}

void RectControl::SetItalic(bool italic) {
  italic_ = italic;
  ApplyFont();
}

void RectControl::SetUnderline(bool underline) {
  underline_ = underline;
  ApplyFont();
}

void RectControl::SetTextColor(const Color& color) {
  textColor_ = color;
  ApplyTextColor();
}

void RectControl::ApplyTextColor() const {
  QWidget* widget = MadeWidget();
  if (!widget || !textColor_) return;
  QPalette palette = widget->palette();
  const QColor qcolor(textColor_->Red, textColor_->Green, textColor_->Blue);
  palette.setColor(QPalette::WindowText, qcolor);
  palette.setColor(QPalette::Text, qcolor);
  palette.setColor(QPalette::ButtonText, qcolor);
  // A new palette restyles and repaints the widget: only for a new colour.
  const QPalette& current = widget->palette();
  if (palette == current && palette.resolveMask() == current.resolveMask()) return;
  widget->setPalette(palette);
}

void RectControl::Apply(const String& property, const QVariant& value) {
  if (property == "Left") SetLeft(value.toInt());
  else if (property == "Top") SetTop(value.toInt());
  else if (property == "Width") SetWidth(value.toInt());
  else if (property == "Height") SetHeight(value.toInt());
  else if (property == "Visible") SetVisible(value.toBool());
  else if (property == "Enabled") SetEnabled(value.toBool());
  else if (property == "HelpTag") SetHelpTag(value.toString());
  else if (property == "TabIndex") SetTabIndex(value.toInt());
  else if (property == "TextFont") SetTextFont(value.toString());
  else if (property == "TextSize") SetTextSize(value.toInt());
  else if (property == "Bold") SetBold(value.toBool());
  else if (property == "Italic") SetItalic(value.toBool());
  else if (property == "Underline") SetUnderline(value.toBool());
  else if (property == "TextColor") SetTextColor(Color(value.toUInt()));
  else if (property == "LockLeft" || property == "LockTop" || property == "LockRight" || property == "LockBottom" ||
           property == "AutoDeactivate" || property == "TabStop")
    return;  // every window here keeps its size; the anchors never come into play
  else Control::Apply(property, value);
}
