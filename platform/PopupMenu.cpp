#include "platform/PopupMenu.h"

#include <QComboBox>

PopupMenu::PopupMenu() : RectControl(new QComboBox), box_(static_cast<QComboBox*>(Widget())) {
  QObject::connect(box_, &QComboBox::activated, [this](int) { Dispatch([this] { Event_Change(); }); });
}

void PopupMenu::AddRow(const String& text) { box_->addItem(text); }
void PopupMenu::DeleteAllRows() { box_->clear(); }
int PopupMenu::ListCount() const { return box_->count(); }
String PopupMenu::List(int row) const { return box_->itemText(row); }
int PopupMenu::ListIndex() const { return box_->currentIndex(); }
String PopupMenu::Text() const { return box_->currentText(); }

void PopupMenu::SetListIndex(int row) {
  if (row >= -1 && row < ListCount()) box_->setCurrentIndex(row);
}

void PopupMenu::Choose(int row) {
  if (row < 0 || row >= ListCount()) return;
  box_->setCurrentIndex(row);
  emit box_->activated(row);
}

void PopupMenu::Apply(const String& property, const QVariant& value) {
  if (property == "ListIndex") SetListIndex(value.toInt());
  else if (property == "InitialValue") {
    for (const String& row : value.toString().split('\n', Qt::SkipEmptyParts)) AddRow(row);
  } else if (property == "DataField" || property == "DataSource") return;
  else RectControl::Apply(property, value);
}
