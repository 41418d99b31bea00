#pragma once
// A control with a place in its holder: position (relative to the window's content,
// or to the container control that holds it), size, visibility, enabling, help
// tag, mouse cursor, text style.
//
// The control keeps every value it is given until its window is first shown:
// only then is its Qt widget made (MakeWidget) and given those values, so that a
// window built and left hidden costs no widgets. Setters keep the value and pass
// it on to the widget once it exists; getters answer from the kept value, or from
// the widget where the user can change it.
#include <QPointer>
#include <optional>
#include "platform/Color.h"
#include "platform/Control.h"

class QWidget;
enum class EditCommand;

enum class MouseCursor { StandardPointer, FingerPointer };

class RectControl : public Control {
public:
  ~RectControl() override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // False also while the container that holds the control is disabled.
  bool Enabled() const;
  void SetEnabled(bool enabled);
  String HelpTag() const { return helpTag_; }
  void SetHelpTag(const String& tag);
  void SetMouseCursor(MouseCursor cursor);
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index) { tabIndex_ = index; }
  void SetFocus();
  // The control whose widget holds the keyboard focus, or null.
  static RectControl* Focused();
  // A standard Edit command chosen while the control has the focus; true when
  // the control carried it out. It is asked before the application's handlers.
  virtual bool Event_EditCommand(EditCommand /*command*/) { return false; }
  // Whether the control takes the keyboard focus at all (unset: as its kind
  // does), and whether Tab brings it there.
  void SetAcceptFocus(bool accept);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);

  // The edges of its holder that the control keeps its distance to when the
  // holder changes size: locked left and right it stretches, right only it
  // moves (likewise top and bottom).
  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }
  void SetLockLeft(bool lock) { lockLeft_ = lock; }
  void SetLockTop(bool lock) { lockTop_ = lock; }
  void SetLockRight(bool lock) { lockRight_ = lock; }
  void SetLockBottom(bool lock) { lockBottom_ = lock; }
  // Follows its holder, whose size changed by (dx, dy), as its locks say.
  void FollowHolder(int dx, int dy);

  // Text style of the control (of the inner control that shows a compound
  // control's text: see TextStyleHolder).
  String TextFont() const { return StyleSource().textFont_; }
  void SetTextFont(const String& font);
  int TextSize() const { return StyleSource().textSize_; }
  void SetTextSize(int size);
  bool Bold() const { return StyleSource().bold_.value_or(false); }
  void SetBold(bool bold);
  bool Italic() const { return StyleSource().italic_.value_or(false); }
  void SetItalic(bool italic);
  bool Underline() const { return StyleSource().underline_.value_or(false); }
  void SetUnderline(bool underline);
  void SetTextColor(const Color& color);
  Color TextColor() const { return StyleSource().textColor_.value_or(Color()); }

  void Apply(const String& property, const QVariant& value) override;

  // The control's widget, made with its window's (or alone, for a control that
  // has no holder) if it does not exist yet.
  QWidget* Widget() const;
  // The widget if it has been made, else null.
  QWidget* MadeWidget() const;
  // Makes the widget in `parent` with the values kept so far (a container's
  // inner controls with it); a widget made alone before moves into `parent`.
  void MakeWidgetIn(QWidget* parent);

protected:
  RectControl() = default;
  // Makes the control's own widget, without a parent, with the control's kind's
  // values applied and its signals connected (after the values, so that making
  // it raises no event).
  virtual QWidget* MakeWidget() = 0;
  // The control whose text style this one's is: itself, or for a compound
  // control the inner control that shows its text, so that the style setters,
  // the getters and the record all reach one value.
  virtual const RectControl& TextStyleHolder() const { return *this; }
  // A compound control makes its inner controls' widgets in its own, just made
  // (`widget`); a plain control has none.
  virtual void MakeInnerWidgets(QWidget* /*widget*/) {}
  // A compound control's size changed by (dx, dy): its inner controls follow
  // as their edge locks say.
  virtual void ResizeInnerControls(int /*dx*/, int /*dy*/) {}
  // Repaints the widget, if made, with the control's new values.
  void Repaint() const;
  // Paints a text field's background in `color`, if one is set.
  static void ShowBaseColor(QWidget* widget, const std::optional<Color>& color);

private:
  // The control that keeps the style values (a holder's holder included).
  const RectControl& StyleSource() const;
  RectControl& StyleSource();
  void ApplyFont() const;
  void ApplyTextColor() const;
  void ApplyCursor() const;
  void ApplyFocusPolicy() const;
  // Puts a widget made alone into `parent`, at the control's place.
  void ShowIn(QWidget* widget, QWidget* parent) const;

  QPointer<QObject> widget_;  // null until made, and once Qt has deleted it
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  std::optional<bool> acceptFocus_;
  int kindFocusPolicy_ = 0;  // the focus policy the kind gave its widget
  bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
  String helpTag_;
  std::optional<MouseCursor> cursor_;
  // The widget's own font stays until a text style is set.
  bool fontSet_ = false;
  String textFont_ = "System";
  int textSize_ = 0;
  std::optional<bool> bold_, italic_, underline_;
  std::optional<Color> textColor_;
};
