#pragma once
// The main window's fixture (the whole program, the clock fixed at Tuesday
// 5 November 2024, 10:00:00, English, message boxes recorded), with beeps
// recorded and helpers to drive the picker and its chooser with real clicks
// and keys.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <optional>

#include "controls/CombiEditNumStd.h"
#include "picker/DlgAskDate.h"
#include "picker/DlgDate.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"

class PickerTest : public MainWindowTest {
protected:
  // A click in the middle of a cell of the picker's grid.
  static void ClickCell(int row, int column) {
    TCalendar& grid = DlgDate().TCalendar1();
    const QPoint middle(grid.ColumnLeft(column) + grid.ColumnWidth(column) / 2,
                        grid.RowTop(row) + grid.DefaultRowHeight() / 2);
    QTest::mouseClick(grid.Widget(), Qt::LeftButton, {}, middle);
  }

  // Replaces the text of a numeric field as the user does: select all, type.
  static void Type(CombiEditNumStd& field, const String& text) { TypeOver(field.EditNumC().EF(), text); }

  // A key pressed in a numeric field (it reaches the window when the field
  // leaves it).
  static void Press(CombiEditNumStd& field, Qt::Key key) { QTest::keyClick(field.EditNumC().EF().Widget(), key); }

  // Clicks `opener` and, while the modal window that the click opens is shown,
  // runs `inside`, which must end by hiding it.
  static void ClickOpening(const RectControl& opener, Window& modal, const std::function<void()>& inside) {
    RunOpening(
        modal, [&] { Click(opener); }, inside);
  }

  // Edits `totalSeconds` in the picker, running `inside` while it is shown;
  // gives back what the picker gave back.
  static std::optional<double> InPicker(double totalSeconds, const std::function<void()>& inside) {
    std::optional<double> edited;
    RunOpening(
        DlgDate(), [&] { edited = DlgDate().Edit(totalSeconds); }, inside);
    return edited;
  }

  static void PressOk() { QTest::keyClick(DlgDate().FrameWidget(), Qt::Key_Return); }
  static void PressCancel() { Click(DlgDate().PBCancel()); }

  BeepCounter beeps;
};
