#include "platform/RectControl.h"

#include <QWidget>

#include "platform/Graphics.h"

RectControl::RectControl(QWidget* widget) : widget_(widget) {}

RectControl::~RectControl() { delete widget_.data(); }

QWidget* RectControl::Widget() const { return static_cast<QWidget*>(widget_.data()); }

int RectControl::Left() const { return Widget()->x(); }
int RectControl::Top() const { return Widget()->y(); }
int RectControl::Width() const { return Widget()->width(); }
int RectControl::Height() const { return Widget()->height(); }
void RectControl::SetLeft(int left) { Widget()->move(left, Top()); }
void RectControl::SetTop(int top) { Widget()->move(Left(), top); }
void RectControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void RectControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
void RectControl::SetBounds(int left, int top, int width, int height) {
  Widget()->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void RectControl::SetVisible(bool visible) {
  visible_ = visible;
  Widget()->setVisible(visible);
}

bool RectControl::Enabled() const { return Widget()->isEnabled(); }
void RectControl::SetEnabled(bool enabled) { Widget()->setEnabled(enabled); }
String RectControl::HelpTag() const { return Widget()->toolTip(); }
void RectControl::SetHelpTag(const String& tag) { Widget()->setToolTip(tag); }
void RectControl::SetFocus() { Widget()->setFocus(Qt::OtherFocusReason); }

void RectControl::SetMouseCursor(MouseCursor cursor) {
  Widget()->setCursor(cursor == MouseCursor::FingerPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RectControl::ApplyFont() {
  QFont font = Widget()->font();
  ApplyFontNameAndSize(font, textFont_, textSize_);
  Widget()->setFont(font);
}

void RectControl::SetTextFont(const String& font) {
  textFont_ = font;
  ApplyFont();
}

void RectControl::SetTextSize(int size) {
  textSize_ = size;
  ApplyFont();
}

bool RectControl::Bold() const { return Widget()->font().bold(); }
bool RectControl::Italic() const { return Widget()->font().italic(); }
bool RectControl::Underline() const { return Widget()->font().underline(); }

void RectControl::SetBold(bool bold) {
  QFont font = Widget()->font();
  font.setBold(bold);
  Widget()->setFont(font);
}

void RectControl::SetItalic(bool italic) {
  QFont font = Widget()->font();
  font.setItalic(italic);
  Widget()->setFont(font);
}

void RectControl::SetUnderline(bool underline) {
  QFont font = Widget()->font();
  font.setUnderline(underline);
  Widget()->setFont(font);
}

void RectControl::SetTextColor(const Color& color) {
  textColor_ = color;
  QPalette palette = Widget()->palette();
  const QColor qcolor(color.Red, color.Green, color.Blue);
  palette.setColor(QPalette::WindowText, qcolor);
  palette.setColor(QPalette::Text, qcolor);
  palette.setColor(QPalette::ButtonText, qcolor);
  // A new palette restyles and repaints the widget: only for a new colour.
  const QPalette& current = Widget()->palette();
  if (palette == current && palette.resolveMask() == current.resolveMask()) return;
  Widget()->setPalette(palette);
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
