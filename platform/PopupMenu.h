#pragma once
// A pop-up list of rows. Change is raised for the user's choice only; rows that
// the program adds or selects never raise it.
#include <QStringList>
#include "platform/RectControl.h"

class QComboBox;

class PopupMenu : public RectControl {
public:
  PopupMenu();
  void AddRow(const String& text);
  void DeleteAllRows();
  int ListCount() const;
  String List(int row) const;
  int ListIndex() const;
  void SetListIndex(int row);  // -1 selects nothing; out of range rows are ignored
  String Text() const;
  // Chooses a row as the user does (raises Change).
  void Choose(int row);

  void Apply(const String& property, const QVariant& value) override;

  virtual void Event_Change() { Change.Raise(); }
  Event<> Change;

protected:
  QWidget* MakeWidget() override;

private:
  QComboBox* Box() const;

  // The rows, as the widget holds them; the selected row until the widget is made.
  QStringList rows_;
  int listIndex_ = -1;
};
