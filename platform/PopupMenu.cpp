/*
 * Holds the rows and the selected row in rows_ and listIndex_ until MakeWidget copies them into a
 * combo box. After that, each change goes to both the list and the box, and the box's current
 * index is the selection. Only the box's activated signal leads to Event_Change, and Choose
 * reaches it by emitting that signal itself.
 */
#include "platform/PopupMenu.h"

#include <QComboBox>

#include "platform/PropertyTable.h"

PopupMenu::PopupMenu() = default;

QWidget* PopupMenu::MakeWidget() {
  auto* box = new QComboBox;
  box->addItems(rows_);
  box->setCurrentIndex(listIndex_);
  // Qt emits activated only for the user's choice, not for setCurrentIndex, so program changes
  // raise nothing; Dispatch defers the event.
  QObject::connect(box, &QComboBox::activated, [this](int) { Dispatch([this] { Event_Change(); }); });
  return box;
}

QComboBox* PopupMenu::Box() const { return static_cast<QComboBox*>(MadeWidget()); }

// The first row added to an empty list is selected, as the widget does.
void PopupMenu::AddRow(const String& text) {
  rows_.append(text);
  // The listIndex_ check leaves an earlier selection alone.
  if (rows_.size() == 1 && listIndex_ < 0) listIndex_ = 0;
  if (QComboBox* box = Box()) box->addItem(text);
}

void PopupMenu::DeleteAllRows() {
  rows_.clear();
  // With no rows, nothing can stay selected.
  listIndex_ = -1;
  if (QComboBox* box = Box()) box->clear();
}

int PopupMenu::ListCount() const { return static_cast<int>(rows_.size()); }
// Out of range gives an empty string, so Text with no selection (-1) is empty.
String PopupMenu::List(int row) const { return row >= 0 && row < ListCount() ? rows_[row] : String(); }
// The user chooses in the widget: it holds the choice once made.
int PopupMenu::ListIndex() const { return Box() ? Box()->currentIndex() : listIndex_; }
String PopupMenu::Text() const { return List(ListIndex()); }

void PopupMenu::SetListIndex(int row) {
  // -1 is accepted as no selection; any other row outside the list is ignored.
  if (row < -1 || row >= ListCount()) return;
  listIndex_ = row;
  if (QComboBox* box = Box()) box->setCurrentIndex(row);
}

void PopupMenu::Choose(int row) {
  if (row < 0 || row >= ListCount()) return;
  SetListIndex(row);
  // Emitting activated goes through the same connection as a user's choice, so Change is
  // dispatched once either way.
  if (QComboBox* box = Box()) emit box->activated(row);
  else Dispatch([this] { Event_Change(); });
}

namespace {
// ListIndex's lower bound of -1 allows no selection; a row past the list is then ignored by
// SetListIndex.
const PropertyTable<PopupMenu> kProperties = {
    Property("ListIndex", &PopupMenu::SetListIndex, {-1, std::numeric_limits<int>::max()}),
    PropertyAs<String, PopupMenu>("InitialValue",
                                  [](PopupMenu& menu, const String& rows) {
                                    // Rows are separated by newlines, and empty lines are skipped:
                                    // "a\n\nb" adds two rows.
                                    for (const String& row : rows.split('\n', Qt::SkipEmptyParts)) menu.AddRow(row);
                                  }),
};
}  // namespace

void PopupMenu::Apply(const String& property, const QVariant& value) {
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
