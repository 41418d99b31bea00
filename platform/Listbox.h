#pragma once
// A list of rows of cells under a line of column headings, drawn by the layer
// itself. Without a vertical scroll bar it never scrolls: no wheel, no
// automatic scrolling, and rows beyond its height are simply not seen; with one,
// the bar (and the wheel over the list) moves the rows under the headings a
// whole row at a time. Each cell has a text, a tag and an
// alignment. The list keeps no row selection of its own.
//
// Subclasses take part in the drawing and in clicks through the Event_ methods:
// CellBackgroundPaint and CellTextPaint receive a Graphics whose origin is the
// cell's top left corner; returning true from CellBackgroundPaint means the
// handler painted the background, from CellTextPaint that it drew the text (with
// false, the list draws it in the Graphics' ForeColor, which is the list's text
// colour whatever the background was painted with, and which the handler may
// change). CellClick returning false lets the list's own handling of the click
// (a repaint) go on; SortColumn returning false lets a heading click sort the
// rows by that column's text. KeyDown hears the keys pressed while the list
// has the focus (the framework's codes: ListKey); returning true keeps the key,
// false hands it on to the window (Return then presses the default button).
#include <vector>
#include "platform/RectControl.h"
#include "platform/TextAlignment.h"

class Graphics;
class ListboxWidget;

// The keys a list's KeyDown hears, as the framework passes them.
namespace ListKey {
inline const String Home = QString(QChar(1));
inline const String End = QString(QChar(4));
inline const String PageUp = QString(QChar(11));
inline const String PageDown = QString(QChar(12));
inline const String Return = QString(QChar(13));
inline const String Left = QString(QChar(28));
inline const String Right = QString(QChar(29));
inline const String Up = QString(QChar(30));
inline const String Down = QString(QChar(31));
inline const String Space = " ";
}  // namespace ListKey

class Listbox : public RectControl {
public:
  // Height of the heading line; the border is drawn over the outer edge of the
  // cells, so a list of heading + n rows shows exactly n rows.
  static constexpr int HeadingHeight = 17;

  Listbox();
  ~Listbox() override;

  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int count);
  // Comma-separated pixel widths ("30,30,30"); columns left out or empty share
  // what is left of the control's width equally.
  String ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(const String& widths);
  int ColumnLeft(int column) const;
  int ColumnWidth(int column) const;

  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool has);
  // The headings, separated by tab characters.
  String InitialValue() const;
  void SetInitialValue(const String& headings);
  String Heading(int column) const;

  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int height);
  // Top of a row relative to the control (below the heading line).
  int RowTop(int row) const;

  // Rows and cells; a row or column outside the list raises OutOfBoundsException.
  void AddRow(const String& firstCell = String());
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  String Cell(int row, int column) const;
  void SetCell(int row, int column, const String& text);
  String CellTag(int row, int column) const;
  void SetCellTag(int row, int column, const String& tag);
  TextAlignment CellAlignment(int row, int column) const;
  void SetCellAlignment(int row, int column, TextAlignment alignment);

  void SetBorder(bool border);
  // 0 default, 1 none, 2 thin dotted, 3 thin solid, 4 thick solid, 5 double.
  void SetGridLinesHorizontal(int style);
  void SetGridLinesVertical(int style);
  // Whether the list rings itself while it has the focus.
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool use);
  // A vertical scroll bar at the right edge; with AutoHideScrollbars it shows
  // only while some rows are beyond the list's height.
  void SetScrollBarVertical(bool shown);
  void SetAutoHideScrollbars(bool autoHide);
  // The row shown first below the headings.
  int ScrollPosition() const { return firstRow_; }
  void SetScrollPosition(int row);

  void Apply(const String& property, const QVariant& value) override;

  // Events for subclasses (see above).
  virtual bool Event_CellClick(int /*row*/, int /*column*/, int /*x*/, int /*y*/) { return false; }
  virtual bool Event_CellBackgroundPaint(Graphics& /*g*/, int /*row*/, int /*column*/) { return false; }
  virtual bool Event_CellTextPaint(Graphics& /*g*/, int /*row*/, int /*column*/, int /*x*/, int /*y*/) { return false; }
  virtual bool Event_SortColumn(int /*column*/) { return false; }
  virtual bool Event_KeyDown(const String& /*key*/) { return false; }

protected:
  QWidget* MakeWidget() override;

private:
  friend class ListboxWidget;
  struct CellData {
    String text, tag;
    TextAlignment alignment = TextAlignment::Default;
  };
  CellData& At(int row, int column);
  const CellData& At(int row, int column) const;
  std::vector<int> Widths() const;
  int ColumnAt(int x) const;
  void SortByColumn(int column);
  // Mouse press at (x, y) in the control.
  void Press(int x, int y);
  // The rows wholly seen below the headings, and the first row shown when the
  // last row is at the bottom.
  int VisibleRows() const;
  int LastScrollPosition() const;
  bool ShowsScrollBar() const;
  // The width the columns share, left of the scroll bar.
  int ColumnsWidth() const;
  void UpdateScrollBar();

  int columnCount_ = 1;
  String columnWidths_;
  bool hasHeading_ = false;
  std::vector<String> headings_;
  int rowHeight_ = 20;
  bool border_ = true;
  int gridHorizontal_ = 0, gridVertical_ = 0;
  bool useFocusRing_ = true;
  bool scrollBarVertical_ = false;
  bool autoHideScrollbars_ = true;
  int firstRow_ = 0;
  std::vector<std::vector<CellData>> rows_;
};
