#include "platform/TextField.h"

#include <QLineEdit>

#include "platform/ControlRecord.h"

TextField::TextField() : RectControl(new QLineEdit), field_(static_cast<QLineEdit*>(Widget())) {
  QObject::connect(field_, &QLineEdit::textChanged, [this] { Dispatch([this] { Event_TextChange(); }); });
}

String TextField::Text() const { return field_->text(); }

void TextField::SetText(const String& text) {
  if (text == field_->text()) {
    Dispatch([this] { Event_TextChange(); });
    return;
  }
  field_->setText(text);
}

void TextField::SetAlignment(TextAlignment alignment) {
  field_->setAlignment(HorizontalAlignment(alignment) | Qt::AlignVCenter);
}

int TextField::SelStart() const {
  return field_->hasSelectedText() ? field_->selectionStart() : field_->cursorPosition();
}

void TextField::SetSelStart(int position) { field_->setCursorPosition(position); }
int TextField::SelLength() const { return static_cast<int>(field_->selectedText().size()); }

void TextField::SetSelLength(int length) {
  const int start = field_->cursorPosition();
  field_->setSelection(start, length);
}

String TextField::SelText() const { return field_->selectedText(); }
void TextField::SelectAll() { field_->selectAll(); }
bool TextField::ReadOnly() const { return field_->isReadOnly(); }
void TextField::SetReadOnly(bool readOnly) { field_->setReadOnly(readOnly); }

void TextField::SetBackColor(const Color& color) {
  QPalette palette = field_->palette();
  palette.setColor(QPalette::Base, QColor(color.Red, color.Green, color.Blue));
  field_->setPalette(palette);
}

void TextField::Apply(const String& property, const QVariant& value) {
  if (property == "Text") SetText(value.toString());
  else if (property == "Alignment") SetAlignment(RecordEnum<TextAlignment>(value, "Alignment"));
  else if (property == "ReadOnly") SetReadOnly(value.toBool());
  else if (property == "LimitText") field_->setMaxLength(value.toInt() > 0 ? value.toInt() : 32767);
  else if (property == "Border") field_->setFrame(value.toBool());
  else if (property == "Password") field_->setEchoMode(value.toBool() ? QLineEdit::Password : QLineEdit::Normal);
  else if (property == "BackColor") SetBackColor(Color(value.toUInt()));
  else if (property == "UseFocusRing" || property == "AcceptTabs" || property == "Mask" || property == "DataField" ||
           property == "DataSource" || property == "AutomaticallyCheckSpelling")
    return;
  else RectControl::Apply(property, value);
}
