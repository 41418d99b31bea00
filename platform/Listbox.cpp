/*
 * Implements a list drawn by the layer itself. Listbox holds the cells, headings, column widths
 * and scroll state, and ListboxWidget paints them and turns keys, wheel and clicks into calls on
 * its owner. Column geometry is recomputed from the width string on every query, so there is no
 * cached layout to invalidate. Setters change state and then Repaint; those that change how many
 * rows fit also call UpdateScrollBar, which clamps firstRow_ and, once the widget exists, brings
 * the bar up to date. Subclass hooks run inside Dispatch, and their results decide whether the
 * list's own handling follows.
 */
#include "platform/Listbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/PropertyTable.h"

namespace {
const QColor kHeadingFill(0xEE, 0xEE, 0xEE);
const QColor kBorderColor(0x80, 0x80, 0x80);
const QColor kGridColor(0xC8, 0xC8, 0xC8);
constexpr int kTextInset = 3;
constexpr int kFocusRingWidth = 2;

// Values as the grid properties store them; Default and None both draw no lines, because DrawsGrid
// accepts only Dotted to Double.
enum GridLines { GridDefault = 0, GridNone = 1, GridDotted = 2, GridSolid = 3, GridThick = 4, GridDouble = 5 };

QPen GridPen(int style) {
  QPen pen(kGridColor);
  if (style == GridDotted) pen.setStyle(Qt::DotLine);
  if (style == GridThick || style == GridDouble) pen.setWidth(2);
  return pen;
}

bool DrawsGrid(int style) { return style >= GridDotted && style <= GridDouble; }

// The same width is used to place the bar and to narrow the columns, so the columns end where the
// bar begins.
int ScrollBarWidth() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
}  // namespace

// The painted surface of the list, with its scroll bar when the list has one;
// without it, wheel events are left to the parent.
class ListboxWidget : public QWidget {
public:
  // The bar starts hidden until ShowBar reveals it. Moving it scrolls the list through
  // SetScrollPosition, which calls ShowBar again with the bar's signals blocked, so the round trip
  // ends there.
  explicit ListboxWidget(Listbox* owner) : owner_(owner), bar_(new QScrollBar(Qt::Vertical, this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->hide();
    QObject::connect(bar_, &QScrollBar::valueChanged, [this](int row) { owner_->SetScrollPosition(row); });
  }

  // The bar at the right edge, inside the border, over rows [0, last] of which
  // `page` are seen at once.
  void ShowBar(bool shown, int last, int page, int first) {
    bar_->setVisible(shown);
    if (!shown) return;
    // Without the blocker, setting the range and value could emit valueChanged and call back into
    // SetScrollPosition in the middle of an update.
    const QSignalBlocker quiet(bar_);
    bar_->setRange(0, last);
    bar_->setPageStep(page);
    bar_->setValue(first);
    // With a border the bar sits inside it: for a widget 100 high it starts at y 1 and is 98 high.
    const int inset = owner_->border_ ? 1 : 0;
    bar_->setGeometry(width() - inset - ScrollBarWidth(), inset, ScrollBarWidth(), height() - 2 * inset);
  }

  QScrollBar* Bar() const { return bar_; }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The widget declares opaque painting, so it fills its whole rectangle before anything else.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (owner_->hasHeading_) PaintHeading(painter);
    // Rows are painted from the first shown down to the first one starting at or below the bottom
    // edge; a partly seen last row is painted and cut off by the widget's edge.
    for (int row = owner_->firstRow_; row < owner_->ListCount() && owner_->RowTop(row) < height(); ++row)
      for (int column = 0; column < owner_->columnCount_; ++column) PaintCell(painter, row, column);
    PaintGrid(painter);
    if (owner_->border_) {
      painter.setPen(kBorderColor);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    // Drawn last so that the ring lies over the cells, the grid and the border.
    if (hasFocus() && owner_->useFocusRing_) PaintFocusRing(painter);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const String key = KeyOf(*event);
    bool kept = false;
    // Keys with no mapping and no text are not offered to the list. A key is accepted only when
    // the handler keeps it; ignoring it lets the parent window handle it.
    if (!key.isEmpty()) Dispatch([&] { kept = owner_->Event_KeyDown(key); });
    if (!kept) event->ignore();
  }

  void resizeEvent(QResizeEvent*) override { owner_->UpdateScrollBar(); }

  void wheelEvent(QWheelEvent* event) override {
    // The bar scrolls, and its valueChanged link moves firstRow_ in step.
    if (bar_->isVisible()) QCoreApplication::sendEvent(bar_, event);
    else event->ignore();
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    owner_->Press(at.x(), at.y());
  }

private:
  // The key in the framework's code, or empty for one a list does not hear.
  static String KeyOf(const QKeyEvent& event) {
    switch (event.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: return ListKey::Return;
      case Qt::Key_Left: return ListKey::Left;
      case Qt::Key_Right: return ListKey::Right;
      case Qt::Key_Up: return ListKey::Up;
      case Qt::Key_Down: return ListKey::Down;
      case Qt::Key_Home: return ListKey::Home;
      case Qt::Key_End: return ListKey::End;
      case Qt::Key_PageUp: return ListKey::PageUp;
      case Qt::Key_PageDown: return ListKey::PageDown;
      // Other keys pass their typed text, which is empty for keys such as Shift.
      default: return event.text();
    }
  }

  // Inside the control's own rectangle, so that no neighbour or window edge
  // cuts it.
  void PaintFocusRing(QPainter& painter) {
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(kFocusRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen's stroke is centred on the rectangle's edge, so insetting by half its width keeps
    // the whole ring inside the widget.
    const int inset = kFocusRingWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset, -inset));
  }

  void PaintHeading(QPainter& painter) {
    painter.fillRect(0, 0, width(), Listbox::HeadingHeight, kHeadingFill);
    painter.setPen(kBorderColor);
    painter.drawLine(0, Listbox::HeadingHeight - 1, width(), Listbox::HeadingHeight - 1);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    for (int column = 0; column < owner_->columnCount_; ++column) {
      // Heading cells share the row columns' geometry, one pixel shorter so the text stays above
      // the separating line.
      const QRect place(owner_->ColumnLeft(column), 0, owner_->ColumnWidth(column), Listbox::HeadingHeight - 1);
      painter.drawText(place, Qt::AlignCenter, owner_->Heading(column));
    }
  }

  void PaintCell(QPainter& painter, int row, int column) {
    const QRect cell(owner_->ColumnLeft(column), owner_->RowTop(row), owner_->ColumnWidth(column), owner_->rowHeight_);
    painter.save();
    painter.setClipRect(cell);
    // Clipping and translating give the hooks and DrawString cell-local coordinates; restore
    // undoes both before the next cell.
    painter.translate(cell.topLeft());
    Graphics g(&painter);
    g.TextFont = owner_->TextFont();
    g.TextSize = owner_->TextSize();
    g.Bold = owner_->Bold();
    g.Italic = owner_->Italic();
    g.Underline = owner_->Underline();
    const QColor text = palette().color(QPalette::Text);
    const Color textColour(text.red(), text.green(), text.blue());
    g.ForeColor = textColour;
    // The list paints no cell background of its own, so nothing here depends on this hook's
    // result.
    Dispatch([&] { owner_->Event_CellBackgroundPaint(g, row, column); });
    g.ForeColor = textColour;  // the text starts from the list's colour, whatever the background took
    const Listbox::CellData& content = owner_->At(row, column);
    const QFontMetrics metrics(g.Font());
    const int textWidth = metrics.horizontalAdvance(content.text);
    int x = kTextInset;
    // Centre ignores the inset, while Right keeps kTextInset from the right edge: in a cell 100
    // wide with text 40 wide, x is 3, 30 or 57 for left, centre and right.
    if (content.alignment == TextAlignment::Centre) x = (cell.width() - textWidth) / 2;
    if (content.alignment == TextAlignment::Right) x = cell.width() - kTextInset - textWidth;
    // The baseline that centres the ascent-to-descent box: a cell 20 high with ascent 12 and
    // descent 3 gives (20 + 12 - 3) / 2 = 14.
    const int y = (cell.height() + metrics.ascent() - metrics.descent()) / 2;
    bool drawn = false;
    Dispatch([&] { drawn = owner_->Event_CellTextPaint(g, row, column, x, y); });
    // The hook receives the computed x and y so it can draw at the same place; when it returns
    // false the plain text is drawn there.
    if (!drawn) g.DrawString(content.text, x, y);
    painter.restore();
  }

  void PaintGrid(QPainter& painter) {
    const int top = owner_->RowTop(0);
    if (DrawsGrid(owner_->gridVertical_)) {
      painter.setPen(GridPen(owner_->gridVertical_));
      // A separator goes one pixel left of each column but the first, down to the bottom of the
      // widget.
      for (int column = 1; column < owner_->columnCount_; ++column) {
        const int x = owner_->ColumnLeft(column) - 1;
        painter.drawLine(x, top, x, height());
      }
    }
    if (DrawsGrid(owner_->gridHorizontal_)) {
      painter.setPen(GridPen(owner_->gridHorizontal_));
      // A line sits one pixel above the top of each row from the second shown through the one
      // after the last row, and stops at the columns' width so it does not run under the scroll
      // bar.
      for (int row = owner_->firstRow_ + 1; row <= owner_->ListCount() && owner_->RowTop(row) < height(); ++row) {
        const int y = owner_->RowTop(row) - 1;
        painter.drawLine(0, y, owner_->ColumnsWidth(), y);
      }
    }
  }

  Listbox* owner_;
  QScrollBar* bar_;
};

// One heading to match the initial columnCount_ of 1; Heading and At rely on headings_ and every
// row holding columnCount_ entries.
Listbox::Listbox() : headings_(1) {}

QWidget* Listbox::MakeWidget() { return new ListboxWidget(this); }

Listbox::~Listbox() = default;

void Listbox::SetColumnCount(int count) {
  // Counts below 1 become 1; the headings and every existing row are padded with empty cells or
  // cut to the new count.
  columnCount_ = std::max(1, count);
  headings_.resize(columnCount_);
  for (auto& row : rows_) row.resize(columnCount_);
  Repaint();
}

void Listbox::SetColumnWidths(const String& widths) {
  columnWidths_ = widths;
  Repaint();
}

// Open columns are those whose entries are missing, negative or not whole numbers; they share what
// the fixed widths leave, rounded down, or 0 if the fixed widths already take it all. In an area
// 200 wide with three columns and "50,,x", the widths are 50, 75 and 75.
std::vector<int> Listbox::Widths() const {
  const QStringList given = columnWidths_.split(',');
  std::vector<int> widths(columnCount_, -1);
  int used = 0, open = 0;
  for (int column = 0; column < columnCount_; ++column) {
    bool ok = false;
    const int width = column < given.size() ? given[column].trimmed().toInt(&ok) : 0;
    if (ok && width >= 0) {
      widths[column] = width;
      used += width;
    } else {
      ++open;
    }
  }
  const int share = open > 0 ? std::max(0, ColumnsWidth() - used) / open : 0;
  for (int& width : widths)
    if (width < 0) width = share;
  return widths;
}

int Listbox::ColumnLeft(int column) const {
  const std::vector<int> widths = Widths();
  int left = 0;
  // Because of the columnCount_ bound, a column past the end gives the right edge of the last one.
  for (int c = 0; c < column && c < columnCount_; ++c) left += widths[c];
  return left;
}

int Listbox::ColumnWidth(int column) const {
  if (column < 0 || column >= columnCount_) return 0;
  return Widths()[column];
}

int Listbox::ColumnAt(int x) const {
  const std::vector<int> widths = Widths();
  int left = 0;
  for (int column = 0; column < columnCount_; ++column) {
    // Returns -1 for an x left of 0 or right of the last column.
    if (x >= left && x < left + widths[column]) return column;
    left += widths[column];
  }
  return -1;
}

void Listbox::SetHasHeading(bool has) {
  hasHeading_ = has;
  UpdateScrollBar();
  Repaint();
}

String Listbox::InitialValue() const {
  // Joined with tabs, the form SetInitialValue splits again.
  QStringList headings(headings_.begin(), headings_.end());
  return headings.join('\t');
}

void Listbox::SetInitialValue(const String& headings) {
  const QStringList given = headings.split('\t');
  for (int column = 0; column < columnCount_; ++column)
    headings_[column] = column < given.size() ? given[column] : String();
  Repaint();
}

String Listbox::Heading(int column) const {
  // Unlike ColumnWidth, which returns 0, an out-of-range column throws here.
  if (column < 0 || column >= columnCount_) throw OutOfBoundsException("list column " + std::to_string(column));
  return headings_[column];
}

void Listbox::SetDefaultRowHeight(int height) {
  rowHeight_ = std::max(1, height);
  UpdateScrollBar();
  Repaint();
}

// Rows above firstRow_ get negative tops: with a heading, rows 20 high and firstRow_ 2, row 0 is
// at 17 - 40 = -23 and row 2 at 17.
int Listbox::RowTop(int row) const { return (hasHeading_ ? HeadingHeight : 0) + (row - firstRow_) * rowHeight_; }

void Listbox::AddRow(const String& firstCell) {
  // The new row gets columnCount_ empty cells, so At stays in bounds for each of its columns.
  rows_.emplace_back(columnCount_);
  rows_.back()[0].text = firstCell;
  UpdateScrollBar();
  Repaint();
}

void Listbox::DeleteAllRows() {
  rows_.clear();
  UpdateScrollBar();
  Repaint();
}

Listbox::CellData& Listbox::At(int row, int column) {
  // Calls the const overload for its bounds check and drops the const, since this object is not
  // const here.
  return const_cast<CellData&>(static_cast<const Listbox&>(*this).At(row, column));
}

const Listbox::CellData& Listbox::At(int row, int column) const {
  if (row < 0 || row >= ListCount() || column < 0 || column >= columnCount_)
    throw OutOfBoundsException("list cell " + std::to_string(row) + ", " + std::to_string(column));
  return rows_[row][column];
}

String Listbox::Cell(int row, int column) const { return At(row, column).text; }

void Listbox::SetCell(int row, int column, const String& text) {
  At(row, column).text = text;
  Repaint();
}

String Listbox::CellTag(int row, int column) const { return At(row, column).tag; }

void Listbox::SetCellTag(int row, int column, const String& tag) {
  At(row, column).tag = tag;
  Repaint();
}

TextAlignment Listbox::CellAlignment(int row, int column) const { return At(row, column).alignment; }

void Listbox::SetCellAlignment(int row, int column, TextAlignment alignment) {
  At(row, column).alignment = alignment;
  Repaint();
}

void Listbox::SetBorder(bool border) {
  border_ = border;
  UpdateScrollBar();
  Repaint();
}

void Listbox::SetGridLinesHorizontal(int style) {
  gridHorizontal_ = style;
  Repaint();
}

void Listbox::SetGridLinesVertical(int style) {
  gridVertical_ = style;
  Repaint();
}

void Listbox::SetUseFocusRing(bool use) {
  useFocusRing_ = use;
  Repaint();
}

void Listbox::SortByColumn(int column) {
  std::stable_sort(rows_.begin(), rows_.end(), [column](const auto& a, const auto& b) {
    // Case-insensitive and stable, so rows that are equal in this column keep their order. Sorting
    // does not repaint; Press does that afterwards.
    return a[column].text.compare(b[column].text, Qt::CaseInsensitive) < 0;
  });
}

void Listbox::Press(int x, int y) {
  const int column = ColumnAt(x);
  if (column < 0) return;
  // A click on the heading line sorts unless Event_SortColumn handles it, and repaints either way.
  if (hasHeading_ && y < HeadingHeight) {
    bool handled = false;
    Dispatch([&] { handled = Event_SortColumn(column); });
    if (!handled) SortByColumn(column);
    Repaint();
    return;
  }
  // With a heading, rows 20 high and firstRow_ 2, y = 60 gives (60 + 23) / 20 = 4, the third row
  // shown; clicks below the last row are ignored.
  const int row = (y - RowTop(0)) / rowHeight_;
  if (row < 0 || row >= ListCount()) return;
  bool handled = false;
  // The hook receives coordinates relative to the clicked cell's top left corner.
  Dispatch([&] { handled = Event_CellClick(row, column, x - ColumnLeft(column), y - RowTop(row)); });
  if (!handled) Repaint();
}

void Listbox::SetScrollBarVertical(bool shown) {
  scrollBarVertical_ = shown;
  UpdateScrollBar();
  Repaint();
}

void Listbox::SetAutoHideScrollbars(bool autoHide) {
  autoHideScrollbars_ = autoHide;
  UpdateScrollBar();
  Repaint();
}

// Counts only whole rows below the headings, at least 1: a list 100 high with a heading and rows
// of 20 sees (100 - 17) / 20 = 4.
int Listbox::VisibleRows() const { return std::max(1, (Height() - RowTop(firstRow_)) / rowHeight_); }

bool Listbox::ShowsScrollBar() const {
  // Without auto-hide the bar shows whenever it is enabled; with it, only while some rows do not
  // fit.
  return scrollBarVertical_ && (!autoHideScrollbars_ || ListCount() > VisibleRows());
}

// With 10 rows and 4 seen, the last first row is 6; without a bar it is 0, so such a list cannot
// scroll.
int Listbox::LastScrollPosition() const { return ShowsScrollBar() ? std::max(0, ListCount() - VisibleRows()) : 0; }

// Widths uses this, so showing or hiding the bar changes the widths of open columns.
int Listbox::ColumnsWidth() const { return ShowsScrollBar() ? std::max(0, Width() - ScrollBarWidth()) : Width(); }

void Listbox::SetScrollPosition(int row) {
  // Out-of-range requests are clamped, and an unchanged position neither updates the bar nor
  // repaints.
  const int first = std::clamp(row, 0, LastScrollPosition());
  if (first == firstRow_) return;
  firstRow_ = first;
  UpdateScrollBar();
  Repaint();
}

void Listbox::UpdateScrollBar() {
  // Re-clamps after the rows, the heights or the bar's visibility change; deleting all rows, for
  // example, brings firstRow_ back to 0. Before the widget exists only the clamp happens.
  firstRow_ = std::clamp(firstRow_, 0, LastScrollPosition());
  if (auto* list = static_cast<ListboxWidget*>(MadeWidget()))
    list->ShowBar(ShowsScrollBar(), LastScrollPosition(), VisibleRows(), firstRow_);
}

namespace {
// Grid styles are accepted from 0 to 5, the range of GridLines.
constexpr RecordRange kGridStyles{GridDefault, GridDouble};
constexpr RecordRange kPositive{1, std::numeric_limits<int>::max()};

const PropertyTable<Listbox> kProperties = {
    Property("ColumnCount", &Listbox::SetColumnCount, kPositive),
    Property("ColumnWidths", &Listbox::SetColumnWidths),
    Property("HasHeading", &Listbox::SetHasHeading),
    Property("InitialValue", &Listbox::SetInitialValue),
    Property("DefaultRowHeight", &Listbox::SetDefaultRowHeight, kPositive),
    Property("Border", &Listbox::SetBorder),
    Property("GridLinesHorizontal", &Listbox::SetGridLinesHorizontal, kGridStyles),
    Property("GridLinesVertical", &Listbox::SetGridLinesVertical, kGridStyles),
    Property("UseFocusRing", &Listbox::SetUseFocusRing),
    Property("ScrollBarVertical", &Listbox::SetScrollBarVertical),
    Property("AutoHideScrollbars", &Listbox::SetAutoHideScrollbars),
};
}  // namespace

void Listbox::Apply(const String& property, const QVariant& value) {
  // Names the table does not know go on to RectControl.
  if (!kProperties.Apply(*this, property, value)) RectControl::Apply(property, value);
}
