/*
 * Keeps a control's place, state and text style until its widget exists, then copies them onto the
 * widget in MakeWidgetIn; after that each setter writes both the kept value and the widget. The
 * widget is held in a QPointer, so MadeWidget turns null once Qt deletes it, and every Apply
 * helper returns early without one. Text style goes to StyleSource, the end of the TextStyleHolder
 * chain.
 */
#include "platform/RectControl.h"

#include <QApplication>
#include <QWidget>

#include "platform/ControlHost.h"
#include "platform/Graphics.h"
#include "platform/PropertyTable.h"

namespace {
// The widget property that leads from a control's widget back to the control.
constexpr const char* kControlProperty = "orvalisControl";
}  // namespace

// data() is null once Qt has deleted the widget, and deleting null does nothing.
RectControl::~RectControl() { delete widget_.data(); }

// The widget with the focus may be an inner part of the control's widget.
RectControl* RectControl::Focused() {
  // Walks parents up from the focus widget; the first widget carrying a control pointer gives the
  // innermost control that made a widget.
  for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
    if (void* control = widget->property(kControlProperty).value<void*>()) return static_cast<RectControl*>(control);
  return nullptr;
}

// A control in a holder gets its widget with the holder's (the whole window's
// at once); a control on its own makes it alone.
QWidget* RectControl::Widget() const {
  if (!MadeWidget()) {
    // A control with a holder makes nothing itself: it asks the holder's HostWidget, then returns
    // whatever MadeWidget holds.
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
  // widget_ is set before the values below, since every Apply helper reaches the widget through
  // MadeWidget.
  widget_ = widget;
  widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  if (parent) widget->setParent(parent);
  widget->setGeometry(left_, top_, width_, height_);
  widget->setEnabled(enabled_);
  // The kind's own policy is saved once, so ApplyFocusPolicy can recompute from it whenever
  // AcceptFocus or TabStop changes.
  kindFocusPolicy_ = widget->focusPolicy();
  ApplyFocusPolicy();
  if (!helpTag_.isEmpty()) widget->setToolTip(helpTag_);
  ApplyCursor();
  ApplyFont();
  ApplyTextColor();
  MakeInnerWidgets(widget);
  // A widget made alone stays hidden: shown, it would be a window of its own.
  if (parent) widget->setVisible(visible_);
}

void RectControl::ShowIn(QWidget* widget, QWidget* parent) const {
  // Qt hides a widget when its parent changes, so visibility is set again afterwards.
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
  // Example: a width of 100 set to -20 stores 0 and gives inner controls dx = -100.
  const int oldWidth = width_, oldHeight = height_;
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (QWidget* widget = MadeWidget()) widget->setGeometry(left_, top_, width_, height_);
  ResizeInnerControls(width_ - oldWidth, height_ - oldHeight);
}

void RectControl::FollowHolder(int dx, int dy) {
  int left = left_, top = top_, width = width_, height = height_;
  // Locked right only, the left moves by dx; locked left and right, the width grows by dx. A
  // holder 50 wider moves a right-locked control from left 10 to 60.
  if (lockRight_) (lockLeft_ ? width : left) += dx;
  if (lockBottom_) (lockTop_ ? height : top) += dy;
  SetBounds(left, top, width, height);
}

void RectControl::SetVisible(bool visible) {
  visible_ = visible;
  if (QWidget* widget = MadeWidget()) widget->setVisible(visible);
}

bool RectControl::Enabled() const {
  // A made widget's isEnabled already accounts for its parents; before then, the kept flag is
  // combined with each container control's Enabled, up the chain.
  if (const QWidget* widget = MadeWidget()) return widget->isEnabled();
  const RectControl* container = Host() ? Host()->HostControl() : nullptr;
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

void RectControl::SetAcceptFocus(bool accept) {
  acceptFocus_ = accept;
  ApplyFocusPolicy();
}

void RectControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  ApplyFocusPolicy();
}

// A kind that takes no focus of its own takes it from clicks and Tab once
// asked to; a control that is no tab stop keeps the clicks only.
void RectControl::ApplyFocusPolicy() const {
  QWidget* widget = MadeWidget();
  if (!widget) return;
  int policy = kindFocusPolicy_;
  // AcceptFocus false forces NoFocus; true turns a kind's NoFocus into StrongFocus; unset keeps
  // the kind's policy.
  if (acceptFocus_) policy = !*acceptFocus_ ? Qt::NoFocus : policy == Qt::NoFocus ? Qt::StrongFocus : policy;
  // Only the Tab bit is cleared, so a click still gives the focus.
  if (!tabStop_) policy &= ~Qt::TabFocus;
  widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
}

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
  // The widget's own font name and size stay until one of them has been set; bold, italic and
  // underline each override it only once set.
  if (fontSet_) ApplyFontNameAndSize(font, textFont_, textSize_);
  if (bold_) font.setBold(*bold_);
  if (italic_) font.setItalic(*italic_);
  if (underline_) font.setUnderline(*underline_);
  widget->setFont(font);
}

const RectControl& RectControl::StyleSource() const {
  const RectControl* source = this;
  while (&source->TextStyleHolder() != source) source = &source->TextStyleHolder();
  return *source;
}

RectControl& RectControl::StyleSource() {
  return const_cast<RectControl&>(static_cast<const RectControl*>(this)->StyleSource());
}

void RectControl::SetTextFont(const String& font) {
  RectControl& source = StyleSource();
  source.textFont_ = font;
  // Once fontSet_ is true, ApplyFont uses the kept name and size from then on.
  source.fontSet_ = true;
  source.ApplyFont();
}

void RectControl::SetTextSize(int size) {
  RectControl& source = StyleSource();
  source.textSize_ = size;
  source.fontSet_ = true;
  source.ApplyFont();
}

void RectControl::SetBold(bool bold) {
  RectControl& source = StyleSource();
  source.bold_ = bold;
  source.ApplyFont();
}

void RectControl::SetItalic(bool italic) {
  RectControl& source = StyleSource();
  source.italic_ = italic;
  source.ApplyFont();
}

void RectControl::SetUnderline(bool underline) {
  RectControl& source = StyleSource();
  source.underline_ = underline;
  source.ApplyFont();
}

void RectControl::SetTextColor(const Color& color) {
  RectControl& source = StyleSource();
  source.textColor_ = color;
  source.ApplyTextColor();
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
  // The resolve mask is compared too, because it records which roles were set explicitly, and a
  // palette with equal colours may still differ in it.
  if (palette == current && palette.resolveMask() == current.resolveMask()) return;
  widget->setPalette(palette);
}

namespace {
// Width, Height, TabIndex and TextSize refuse negative values; Left and Top take any int.
const PropertyTable<RectControl> kRectProperties = {
    Property("Left", &RectControl::SetLeft),
    Property("Top", &RectControl::SetTop),
    Property("Width", &RectControl::SetWidth, kNotNegative),
    Property("Height", &RectControl::SetHeight, kNotNegative),
    Property("Visible", &RectControl::SetVisible),
    Property("Enabled", &RectControl::SetEnabled),
    Property("HelpTag", &RectControl::SetHelpTag),
    Property("TabIndex", &RectControl::SetTabIndex, kNotNegative),
    Property("TabStop", &RectControl::SetTabStop),
    Property("AcceptFocus", &RectControl::SetAcceptFocus),
    Property("LockLeft", &RectControl::SetLockLeft),
    Property("LockTop", &RectControl::SetLockTop),
    Property("LockRight", &RectControl::SetLockRight),
    Property("LockBottom", &RectControl::SetLockBottom),
    Property("TextFont", &RectControl::SetTextFont),
    Property("TextSize", &RectControl::SetTextSize, kNotNegative),
    Property("Bold", &RectControl::SetBold),
    Property("Italic", &RectControl::SetItalic),
    Property("Underline", &RectControl::SetUnderline),
    Property("TextColor", &RectControl::SetTextColor),
};
}  // namespace

void RectControl::Apply(const String& property, const QVariant& value) {
  if (!kRectProperties.Apply(*this, property, value)) Control::Apply(property, value);
}
