#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"

namespace {

// A list that records its clicks and can refuse sorting, as a subclass does.
class RecordingList : public Listbox {
public:
  struct Click {
    int row, column, x, y;
  };
  std::vector<Click> clicks;
  std::vector<int> sortRequests;
  bool refuseSort = false;

  bool Event_CellClick(int row, int column, int x, int y) override {
    clicks.push_back({row, column, x, y});
    return false;
  }
  bool Event_SortColumn(int column) override {
    sortRequests.push_back(column);
    return refuseSort;
  }
  bool Event_CellBackgroundPaint(Graphics& g, int row, int column) override {
    if (row != 1 || column != 1) return false;
    g.ForeColor = Color(0x00FF00);
    g.FillRect(0, 0, ColumnWidth(column), DefaultRowHeight());
    return true;
  }
  bool Event_CellTextPaint(Graphics& g, int row, int, int, int) override {
    if (row == 0) g.ForeColor = Color(0xFF0000);
    return false;
  }
};

// Three columns of 30, a heading, rows "c", "a", "b" in column 0.
struct ListFixture : testing::Test {
  RecordingList list;
  void SetUp() override {
    list.SetColumnCount(3);
    list.SetColumnWidths("30,30,30");
    list.SetHasHeading(true);
    list.SetInitialValue("X\tY\tZ");
    list.SetDefaultRowHeight(20);
    list.SetBounds(0, 0, 90, Listbox::HeadingHeight + 3 * 20);
    for (const char* text : {"c", "a", "b"}) list.AddRow(text);
    list.Widget()->show();
  }
  void ClickAt(int x, int y) { QTest::mouseClick(list.Widget(), Qt::LeftButton, {}, QPoint(x, y)); }
  std::vector<String> FirstColumn() const {
    std::vector<String> texts;
    for (int row = 0; row < list.ListCount(); ++row) texts.push_back(list.Cell(row, 0));
    return texts;
  }
};

TEST_F(ListFixture, ClickReportsCellAndPositionInsideIt) {
  ClickAt(45, Listbox::HeadingHeight + 20 + 7);
  ASSERT_EQ(list.clicks.size(), 1u);
  EXPECT_EQ(list.clicks[0].row, 1);
  EXPECT_EQ(list.clicks[0].column, 1);
  EXPECT_EQ(list.clicks[0].x, 15);
  EXPECT_EQ(list.clicks[0].y, 7);
  // Below the last row and right of the last column nothing is clicked.
  list.SetBounds(0, 0, 120, Listbox::HeadingHeight + 5 * 20);
  ClickAt(45, Listbox::HeadingHeight + 4 * 20 + 5);
  ClickAt(100, Listbox::HeadingHeight + 5);
  EXPECT_EQ(list.clicks.size(), 1u);
}

TEST_F(ListFixture, HeadingClickSortsUnlessTheSubclassRefuses) {
  list.refuseSort = true;
  ClickAt(15, 5);
  EXPECT_EQ(FirstColumn(), (std::vector<String>{"c", "a", "b"}));
  list.refuseSort = false;
  ClickAt(15, 5);
  EXPECT_EQ(FirstColumn(), (std::vector<String>{"a", "b", "c"}));
  EXPECT_EQ(list.sortRequests, (std::vector<int>{0, 0}));
  EXPECT_TRUE(list.clicks.empty());
}

TEST_F(ListFixture, HeadingsAndCellsKeepTheirValues) {
  EXPECT_EQ(list.Heading(2), "Z");
  EXPECT_EQ(list.InitialValue(), "X\tY\tZ");
  list.SetCell(2, 2, "9");
  list.SetCellTag(2, 2, "tag");
  list.SetCellAlignment(2, 2, TextAlignment::Centre);
  EXPECT_EQ(list.Cell(2, 2), "9");
  EXPECT_EQ(list.CellTag(2, 2), "tag");
  EXPECT_EQ(list.CellAlignment(2, 2), TextAlignment::Centre);
  EXPECT_THROW(list.Cell(3, 0), OutOfBoundsException);
  EXPECT_THROW(list.SetCell(0, 3, "x"), OutOfBoundsException);
  EXPECT_THROW(list.Heading(-1), OutOfBoundsException);
  list.DeleteAllRows();
  EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(ListFixture, PaintEventsColourBackgroundAndText) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) list.SetCell(row, column, "88");
  const QImage image = list.Widget()->grab().toImage();
  // Cell (1, 1): the subclass's green background.
  EXPECT_EQ(image.pixelColor(31 + 2, list.RowTop(1) + 2), QColor(0, 255, 0));
  // Row 0 is written in red, row 2 in the list's own (dark) colour.
  auto hasPixel = [&](int row, auto test, int column = 0) {
    for (int y = list.RowTop(row); y < list.RowTop(row) + 19; ++y)
      for (int x = list.ColumnLeft(column) + 1; x < list.ColumnLeft(column) + 29; ++x)
        if (test(image.pixelColor(x, y))) return true;
    return false;
  };
  auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
  auto dark = [](QColor c) { return c.lightness() < 100; };
  EXPECT_TRUE(hasPixel(0, red));
  EXPECT_FALSE(hasPixel(2, red));
  EXPECT_TRUE(hasPixel(2, dark));
  // The colour the background was painted with is not the text's: the text of
  // cell (1, 1) stands in the list's own colour on the green.
  EXPECT_TRUE(hasPixel(1, dark, 1));
}

// Without a scroll bar the list has nothing to scroll: a wheel turn leaves
// every pixel in place.
TEST_F(ListFixture, WheelDoesNotScroll) {
  list.AddRow("hidden");
  const QImage before = list.Widget()->grab().toImage();
  QWheelEvent wheel(QPointF(45, 40), list.Widget()->mapToGlobal(QPointF(45, 40)), QPoint(), QPoint(0, -240),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list.Widget(), &wheel);
  EXPECT_EQ(list.Widget()->grab().toImage(), before);
}

// With a scroll bar, shown once rows are beyond the list's height, the wheel
// and the bar move the rows under the heading; a click reaches the row seen
// there, and the last row comes wholly into view, no further.
TEST_F(ListFixture, AScrollBarBringsEveryRowIntoView) {
  list.SetScrollBarVertical(true);
  auto* bar = list.Widget()->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isVisible());  // three rows, three seen
  for (const char* text : {"d", "e", "f", "g"}) list.AddRow(text);
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), 4);
  EXPECT_EQ(list.ColumnWidth(2), 30);  // the given widths stand; only shared ones make room

  QWheelEvent wheel(QPointF(45, 40), list.Widget()->mapToGlobal(QPointF(45, 40)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list.Widget(), &wheel);
  EXPECT_GT(list.ScrollPosition(), 0);
  EXPECT_EQ(list.RowTop(list.ScrollPosition()), Listbox::HeadingHeight);

  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(list.ScrollPosition(), 4);
  ClickAt(45, Listbox::HeadingHeight + 2 * 20 + 5);
  ASSERT_EQ(list.clicks.size(), 1u);
  EXPECT_EQ(list.clicks[0].row, 6);
  list.SetScrollPosition(99);
  EXPECT_EQ(list.ScrollPosition(), 4);

  // Emptied, it shows its first row again and hides the bar.
  list.DeleteAllRows();
  EXPECT_EQ(list.ScrollPosition(), 0);
  EXPECT_FALSE(bar->isVisible());
}

// The bar sits inside the border, and against the edges once the border goes.
TEST_F(ListFixture, TheScrollBarFollowsTheBorder) {
  list.SetScrollBarVertical(true);
  list.SetAutoHideScrollbars(false);
  auto* bar = list.Widget()->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  const QRect inside = list.Widget()->rect().adjusted(1, 1, -1, -1);
  EXPECT_EQ(bar->geometry().right(), inside.right());
  EXPECT_EQ(bar->geometry().top(), inside.top());
  EXPECT_EQ(bar->geometry().bottom(), inside.bottom());
  list.SetBorder(false);
  EXPECT_EQ(bar->geometry().right(), list.Widget()->rect().right());
  EXPECT_EQ(bar->geometry().top(), 0);
  EXPECT_EQ(bar->geometry().bottom(), list.Widget()->rect().bottom());
  list.SetBorder(true);
  EXPECT_EQ(bar->geometry().right(), inside.right());
}

}  // namespace
