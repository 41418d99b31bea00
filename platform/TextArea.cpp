#include "platform/TextArea.h"

#include <QPlainTextEdit>

TextArea::TextArea() = default;

QWidget* TextArea::MakeWidget() {
  auto* area = new QPlainTextEdit;
  area->setPlainText(text_);
  area->setReadOnly(readOnly_);
  ShowBaseColor(area, backColor_);
  ShowScrollBars(area);
  area->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
  area->setTabChangesFocus(tabChangesFocus_);
  QObject::connect(area, &QPlainTextEdit::textChanged, [this] { Dispatch([this] { Event_TextChange(); }); });
  return area;
}

QPlainTextEdit* TextArea::Area() const { return static_cast<QPlainTextEdit*>(MadeWidget()); }

// The user types in the widget: it holds the text once made.
String TextArea::Text() const { return Area() ? Area()->toPlainText() : text_; }

void TextArea::SetText(const String& text) {
  if (QPlainTextEdit* area = Area()) {
    area->setPlainText(text);
    return;
  }
  text_ = text;
  Dispatch([this] { Event_TextChange(); });
}

// A new paragraph, after the text there is.
void TextArea::AppendText(const String& text) {
  if (QPlainTextEdit* area = Area()) {
    area->appendPlainText(text);
    return;
  }
  text_ = text_.isEmpty() ? text : text_ + '\n' + text;
  Dispatch([this] { Event_TextChange(); });
}

void TextArea::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (QPlainTextEdit* area = Area()) area->setReadOnly(readOnly);
}

void TextArea::SetBackColor(const Color& color) {
  backColor_ = color;
  if (QPlainTextEdit* area = Area()) ShowBaseColor(area, backColor_);
}

void TextArea::ShowScrollBars(QPlainTextEdit* area) const {
  area->setHorizontalScrollBarPolicy(horizontalScrollBar_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(verticalScrollBar_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextArea::Apply(const String& property, const QVariant& value) {
  QPlainTextEdit* area = Area();
  if (property == "Text") SetText(value.toString());
  else if (property == "ReadOnly") SetReadOnly(value.toBool());
  else if (property == "BackColor") SetBackColor(Color(value.toUInt()));
  else if (property == "ScrollbarHorizontal" || property == "ScrollbarVertical") {
    (property == "ScrollbarHorizontal" ? horizontalScrollBar_ : verticalScrollBar_) = value.toBool();
    if (area) ShowScrollBars(area);
  } else if (property == "Border") {
    border_ = value.toBool();
    if (area) area->setFrameShape(border_ ? QFrame::StyledPanel : QFrame::NoFrame);
  } else if (property == "AcceptTabs") {
    tabChangesFocus_ = !value.toBool();
    if (area) area->setTabChangesFocus(tabChangesFocus_);
  } else RectControl::Apply(property, value);
}
