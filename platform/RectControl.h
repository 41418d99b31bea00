#pragma once
// A control with a place in its holder: position (relative to the window's content,
// or to the container control that holds it), size, visibility, enabling, help
// tag, mouse cursor, text style.
#include <QPointer>
#include "platform/Color.h"
#include "platform/Control.h"

class QWidget;

enum class MouseCursor { StandardPointer, FingerPointer };

class RectControl : public Control {
public:
  ~RectControl() override;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  String HelpTag() const;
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
  bool Bold() const;
  void SetBold(bool bold);
  bool Italic() const;
  void SetItalic(bool italic);
  bool Underline() const;
  void SetUnderline(bool underline);
  virtual void SetTextColor(const Color& color);
  Color TextColor() const { return textColor_; }

  void Apply(const String& property, const QVariant& value) override;

  QWidget* Widget() const;

protected:
  // Takes the control's widget, created without a parent.
  explicit RectControl(QWidget* widget);
  void ApplyFont();

private:
  QPointer<QObject> widget_;  // null once Qt has deleted it
  bool visible_ = true;
  int tabIndex_ = 0;
  String textFont_ = "System";
  int textSize_ = 0;
  Color textColor_;
};
