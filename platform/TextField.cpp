#include "platform/TextField.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/PropertyTable.h"

namespace {
// Qt's field drops its selection whenever it loses the keyboard, save to a
// popup or another window. The menu bar taking the keyboard (F10, Alt) is the
// user on the way to an Edit command, which needs the selection: the field
// keeps it then, as it does for a menu opened with the mouse.
class SelectionKeepingLineEdit : public QLineEdit {
protected:
  void focusOutEvent(QFocusEvent* event) override {
    if (event->reason() != Qt::MenuBarFocusReason) {
      QLineEdit::focusOutEvent(event);
      return;
    }
    QFocusEvent toMenu(event->type(), Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&toMenu);
  }
};
}  // namespace

TextField::TextField() = default;

QWidget* TextField::MakeWidget() {
  auto* field = new SelectionKeepingLineEdit;
  field->setMaxLength(maxLength_);
  field->setText(text_);
  ShowAlignment(field);
  field->setReadOnly(readOnly_);
  field->setFrame(border_);
  field->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
  ShowBaseColor(field, backColor_);
  QObject::connect(field, &QLineEdit::textChanged, [this] { Dispatch([this] { Event_TextChange(); }); });
  return field;
}

QLineEdit* TextField::MadeField() const { return static_cast<QLineEdit*>(MadeWidget()); }
QLineEdit* TextField::Field() const { return static_cast<QLineEdit*>(Widget()); }

// The user types in the widget: it holds the text once made.
String TextField::Text() const { return MadeField() ? MadeField()->text() : text_; }

// Before the widget is made, the text is kept as the widget keeps it (cut to
// the longest text allowed), and TextChange follows as the widget would raise it.
void TextField::SetText(const String& text) {
  QLineEdit* field = MadeField();
  const bool same = text == Text();
  if (field && !same) {
    field->setText(text);
    return;
  }
  if (!same) {
    const String kept = text.left(maxLength_);
    if (kept == text_) return;
    text_ = kept;
  }
  Dispatch([this] { Event_TextChange(); });
}

void TextField::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  if (QLineEdit* field = MadeField()) ShowAlignment(field);
}

void TextField::ShowAlignment(QLineEdit* field) const {
  field->setAlignment(HorizontalAlignment(alignment_) | Qt::AlignVCenter);
}

int TextField::SelStart() const {
  const QLineEdit* field = Field();
  return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
}

void TextField::SetSelStart(int position) { Field()->setCursorPosition(position); }
int TextField::SelLength() const { return static_cast<int>(Field()->selectedText().size()); }

void TextField::SetSelLength(int length) {
  QLineEdit* field = Field();
  field->setSelection(field->cursorPosition(), length);
}

String TextField::SelText() const { return Field()->selectedText(); }
void TextField::SelectAll() { Field()->selectAll(); }

void TextField::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (QLineEdit* field = MadeField()) field->setReadOnly(readOnly);
}

void TextField::SetBackColor(const Color& color) {
  backColor_ = color;
  if (QLineEdit* field = MadeField()) ShowBaseColor(field, backColor_);
}

void TextField::SetLimitText(int limit) {
  maxLength_ = limit > 0 ? limit : kLongestText;
  if (QLineEdit* field = MadeField()) field->setMaxLength(maxLength_);
  else if (text_.size() > maxLength_) {
    // The widget cuts its text to a new limit and says so.
    text_.truncate(maxLength_);
    Dispatch([this] { Event_TextChange(); });
  }
}

void TextField::SetBorder(bool border) {
  border_ = border;
  if (QLineEdit* field = MadeField()) field->setFrame(border_);
}

void TextField::SetPassword(bool password) {
  password_ = password;
  if (QLineEdit* field = MadeField()) field->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
}

namespace {
const PropertyTable<TextField> kProperties = {
    Property("Text", &TextField::SetText),           Property("Alignment", &TextField::SetAlignment),
    Property("ReadOnly", &TextField::SetReadOnly),   Property("LimitText", &TextField::SetLimitText, kNotNegative),
    Property("Border", &TextField::SetBorder),       Property("Password", &TextField::SetPassword),
    Property("BackColor", &TextField::SetBackColor),
};
}  // namespace

void TextField::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
