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

  // Text style of the control.
  String TextFont() const { return textFont_; }
  void SetTextFont(const String& font);
  int TextSize() const { return textSize_; }
  void SetTextSize(int size);
  bool Bold() const { return bold_.value_or(false); }
  void SetBold(bool bold);
  bool Italic() const { return italic_.value_or(false); }
  void SetItalic(bool italic);
  bool Underline() const { return underline_.value_or(false); }
  void SetUnderline(bool underline);
  virtual void SetTextColor(const Color& color);
  Color TextColor() const { return textColor_.value_or(Color()); }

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
  // Repaints the widget, if made, with the control's new values.
  void Repaint() const;
  // Paints a text field's background in `color`, if one is set.
  static void ShowBaseColor(QWidget* widget, const std::optional<Color>& color);

private:
  void ApplyFont() const;
  void ApplyTextColor() const;
  void ApplyCursor() const;
  // Puts a widget made alone into `parent`, at the control's place.
  void ShowIn(QWidget* widget, QWidget* parent) const;

  QPointer<QObject> widget_;  // null until made, and once Qt has deleted it
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int tabIndex_ = 0;
  String helpTag_;
  std::optional<MouseCursor> cursor_;
  // The widget's own font stays until a text style is set.
  bool fontSet_ = false;
  String textFont_ = "System";
  int textSize_ = 0;
  std::optional<bool> bold_, italic_, underline_;
  std::optional<Color> textColor_;
};
