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

void TextArea::Apply(const String& property, const QVariant& value) {
  if (property == "Text") SetText(value.toString());
  else if (property == "ReadOnly") SetReadOnly(value.toBool());
  else if (property == "Multiline" || property == "ScrollbarVertical" || property == "ScrollbarHorizontal" ||
           property == "Border" || property == "Styled")
    return;
  else RectControl::Apply(property, value);
}
