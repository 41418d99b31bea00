#include "platform/TextArea.h"

#include <QPlainTextEdit>

TextArea::TextArea() : RectControl(new QPlainTextEdit), area_(static_cast<QPlainTextEdit*>(Widget())) {
  QObject::connect(area_, &QPlainTextEdit::textChanged, [this] { Dispatch([this] { Event_TextChange(); }); });
}

String TextArea::Text() const { return area_->toPlainText(); }
void TextArea::SetText(const String& text) { area_->setPlainText(text); }
void TextArea::AppendText(const String& text) { area_->appendPlainText(text); }
bool TextArea::ReadOnly() const { return area_->isReadOnly(); }
void TextArea::SetReadOnly(bool readOnly) { area_->setReadOnly(readOnly); }

void TextArea::SetBackColor(const Color& color) {
  QPalette palette = area_->palette();
  palette.setColor(QPalette::Base, QColor(color.Red, color.Green, color.Blue));
  area_->setPalette(palette);
}

void TextArea::Apply(const String& property, const QVariant& value) {
  if (property == "Text") SetText(value.toString());
  else if (property == "ReadOnly") SetReadOnly(value.toBool());
  else if (property == "BackColor") SetBackColor(Color(value.toUInt()));
  else if (property == "ScrollbarHorizontal")
    area_->setHorizontalScrollBarPolicy(value.toBool() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  else if (property == "AcceptTabs") area_->setTabChangesFocus(!value.toBool());
  else if (property == "Multiline" || property == "ScrollbarVertical" || property == "Border" || property == "Styled" ||
           property == "UseFocusRing" || property == "HideSelection" || property == "AutomaticallyCheckSpelling")
    return;
  else RectControl::Apply(property, value);
}
