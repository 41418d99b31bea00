// The composite numeric field: its arrangements, the arrows stepping the inner
// field, the outline and the forwarding of values and styles.
#include "controls/CombiEditNumStd.h"

#include <QWidget>
#include <vector>

#include "controls/CombiArrangement.h"
#include "controls/FieldHost.h"

namespace {
using CombiArrangement::Box;
using CombiArrangement::kArrowsLeft;
using CombiArrangement::kArrowsRight;
using CombiArrangement::kCaptionAbove;
using CombiArrangement::kCaptionBelow;
using CombiArrangement::kCaptionLeft;
using CombiArrangement::kCaptionRight;
using CombiArrangement::Parts;

// One row of the arrangement table: the two placement codes, the caption's and field's sizes going
// in with the Left and Top that Dispose should give them, the arrows' expected box, and the
// control's expected width and height.
struct ArrangementCase {
  int dispoLeg, dispoArrow;
  Box caption, field;  // sizes in, places expected out
  Box arrows;
  int width, height;  // the control's expected size
};

// Margin 3 and arrows of 11 x 23; sizes chosen so that no centring meets a half.
TEST(CombiArrangement, WorkedArrangements) {
  // Worked case, second row: with the arrows on the left the row is the arrows, a gap of M and the
  // field, 11 + 3 + 40 = 54 wide. Centred under the 70-wide caption it starts at 4 + (70 − 54) / 2
  // = 12, so the field starts at 12 + 11 + 3 = 26. The field sits under the caption at 4 + 17 =
  // 21, and the arrows are centred on its height at 21 + (33 − 23) / 2 = 26.
  const ArrangementCase cases[] = {
      {kCaptionBelow, kArrowsRight, {27, 37, 8, 16}, {4, 4, 40, 33}, {44, 9, 11, 23}, 71, 58},
      {kCaptionAbove, kArrowsLeft, {4, 4, 70, 17}, {26, 21, 40, 33}, {12, 26, 11, 23}, 84, 59},
      {kCaptionAbove, kArrowsLeft, {21, 4, 20, 16}, {21, 20, 40, 33}, {7, 25, 11, 23}, 71, 58},  // caption narrower
                                                                                                 // than the row
      {kCaptionAbove, kArrowsRight, {31, 4, 20, 16}, {4, 21, 60, 21}, {64, 20, 11, 23}, 91, 48},
      {kCaptionLeft, kArrowsRight, {4, 12, 60, 17}, {64, 4, 60, 33}, {124, 9, 11, 23}, 144, 41},
      {kCaptionRight, kArrowsRight, {84, 12, 60, 17}, {21, 4, 60, 33}, {7, 9, 11, 23}, 149, 41},
      // A caption as wide as the row: both start at M + 1, arrows left included.
      {kCaptionAbove, kArrowsLeft, {4, 4, 54, 17}, {18, 21, 40, 33}, {4, 26, 11, 23}, 68, 59},
      {kCaptionBelow, kArrowsRight, {4, 37, 54, 16}, {4, 4, 40, 33}, {44, 9, 11, 23}, 68, 58},
      // Equal heights in one row: every part at M + 1.
      {kCaptionLeft, kArrowsRight, {4, 4, 30, 23}, {34, 4, 40, 23}, {74, 4, 11, 23}, 94, 31},
      {kCaptionRight, kArrowsRight, {75, 4, 30, 23}, {21, 4, 51, 23}, {7, 4, 11, 23}, 110, 31},
  };
  for (const auto& c : cases) {
    Parts parts;
    // Only the sizes are fed in and every box starts at 0,0, so the expected Left and Top come
    // from Dispose alone; the arrows always get the 11 x 23 the table assumes.
    parts.Caption = {0, 0, c.caption.Width, c.caption.Height};
    parts.Field = {0, 0, c.field.Width, c.field.Height};
    parts.Arrows = {0, 0, 11, 23};
    CombiArrangement::Dispose(c.dispoLeg, c.dispoArrow, 3, parts);
    // Positions are compared as {Left, Top} pairs, so a failure prints both coordinates at once.
    const auto at = [](const Box& b) { return std::vector<int>{b.Left, b.Top}; };
    // The row is labelled by its two codes and its caption width, which is enough to tell apart
    // the rows that share codes.
    const auto row = "DispoLeg " + std::to_string(c.dispoLeg) + ", DispoArrow " + std::to_string(c.dispoArrow) +
                     ", caption " + std::to_string(c.caption.Width);
    EXPECT_EQ(at(parts.Caption), at(c.caption)) << row;
    EXPECT_EQ(at(parts.Field), at(c.field)) << row;
    EXPECT_EQ(at(parts.Arrows), at(c.arrows)) << row;
    EXPECT_EQ(parts.Width, c.width) << row;
    EXPECT_EQ(parts.Height, c.height) << row;
  }
}

TEST(CombiArrangement, PlacementsOutsideTheirRangeMoveNothing) {
  // Each box gets a position, and the control a size, that no placement would produce, so any
  // movement shows.
  Parts parts{{1, 2, 30, 17}, {5, 6, 40, 33}, {9, 10, 11, 23}, 77, 88};
  // DispoLeg 4 is outside the caption placements, so no box moves and Width and Height keep 77 and
  // 88.
  CombiArrangement::Dispose(4, kArrowsRight, 3, parts);
  EXPECT_EQ(parts.Caption.Left, 1);
  EXPECT_EQ(parts.Field.Top, 6);
  EXPECT_EQ(parts.Width, 77);
  EXPECT_EQ(parts.Height, 88);
  // A DispoArrow outside 0 and 1 places the parts vertically only.
  CombiArrangement::Dispose(kCaptionAbove, 2, 3, parts);
  EXPECT_EQ(parts.Caption.Left, 1);
  EXPECT_EQ(parts.Arrows.Left, 9);
  EXPECT_EQ(parts.Caption.Top, 4);
  EXPECT_EQ(parts.Width, 77);
  EXPECT_EQ(parts.Height, 4 + 17 + 33 + 5);
}

class CombiEditNumStdTest : public FieldHostTest<CombiEditNumStd> {
protected:
  static CombiEditNumStd& Combi() { return Field(); }
};

TEST_F(CombiEditNumStdTest, PartsStayHiddenUntilTheFirstResize) {
  // Before any Resize the three parts are hidden, and the arrows already have their fixed 11 x 23
  // size.
  EXPECT_FALSE(Combi().EditNumC().Visible());
  EXPECT_FALSE(Combi().STTextC().Visible());
  EXPECT_FALSE(Combi().ArrowUDC().Visible());
  EXPECT_EQ(Combi().ArrowUDC().Width(), 11);
  EXPECT_EQ(Combi().ArrowUDC().Height(), 23);
  Combi().SetText("Hour");
  // The first Resize lays out all three parts and shows them.
  Combi().Resize(3, 30);
  EXPECT_TRUE(Combi().EditNumC().Visible());
  EXPECT_TRUE(Combi().STTextC().Visible());
  EXPECT_TRUE(Combi().ArrowUDC().Visible());
}

// The real parts in each arrangement: the control encloses them with the
// margins the arrangement leaves, and none overlaps another.
TEST_F(CombiEditNumStdTest, EachArrangementEnclosesItsParts) {
  Combi().SetText("Minutes");
  // Walks every pairing of caption placement and arrow side between the named bounds, resizing
  // after each change so that the new placement is applied.
  for (int dispoLeg = kCaptionAbove; dispoLeg <= kCaptionBelow; ++dispoLeg)
    for (int dispoArrow = kArrowsRight; dispoArrow <= kArrowsLeft; ++dispoArrow) {
      Combi().DispoLeg = dispoLeg;
      Combi().DispoArrow = dispoArrow;
      Combi().Resize(3, 30, Color(0x7F7F7F));
      const RectControl* parts[] = {&Combi().STTextC(), &Combi().EditNumC(), &Combi().ArrowUDC()};
      // The bounds start inverted, with left and top at 1000 and right and bottom at 0, so the
      // first part sets them.
      int right = 0, bottom = 0, left = 1000, top = 1000;
      for (const RectControl* p : parts) {
        left = std::min(left, p->Left());
        top = std::min(top, p->Top());
        right = std::max(right, p->Left() + p->Width());
        bottom = std::max(bottom, p->Top() + p->Height());
        for (const RectControl* q : parts) {
          if (p == q) continue;
          // Two rectangles are apart when one ends at or before the other begins on either axis;
          // parts whose edges only touch count as apart.
          const bool apart = p->Left() + p->Width() <= q->Left() || q->Left() + q->Width() <= p->Left() ||
                             p->Top() + p->Height() <= q->Top() || q->Top() + q->Height() <= p->Top();
          EXPECT_TRUE(apart) << dispoLeg << "/" << dispoArrow;
        }
      }
      // The topmost part sits exactly at margin + 1 = 4, while the leftmost may sit further in
      // when a row is centred under a wider caption.
      EXPECT_EQ(top, 4) << dispoLeg << "/" << dispoArrow;
      EXPECT_GE(left, 4) << dispoLeg << "/" << dispoArrow;
      // The control must extend at least 3 pixels past the rightmost part and 4 below the lowest
      // part.
      EXPECT_GE(Combi().Width(), right + 3) << dispoLeg << "/" << dispoArrow;
      EXPECT_GE(Combi().Height(), bottom + 4) << dispoLeg << "/" << dispoArrow;
    }
}

// The left edge of the control halfway down, as painted.
QColor LeftEdge(CombiEditNumStd& combi) {
  // Grabs the widget's painted pixels and reads column 0 at half height, where the outline passes.
  const QImage shot = combi.Widget()->grab().toImage();
  return shot.pixelColor(0, shot.height() / 2);
}

TEST_F(CombiEditNumStdTest, TheLastResizeDecidesTheOutline) {
  Combi().SetText("Second");
  Combi().Resize(3, 30, Color(0x0000FF));
  EXPECT_EQ(LeftEdge(Combi()), QColor(0, 0, 255));
  // A Resize without a colour drops the previous outline: the edge is then neither the earlier
  // blue nor the grey.
  Combi().Resize(3, 30);
  EXPECT_NE(LeftEdge(Combi()), QColor(0, 0, 255));
  EXPECT_NE(LeftEdge(Combi()), QColor(0x7F, 0x7F, 0x7F));
  Combi().Resize(3, 30, Color(0x7F7F7F));
  EXPECT_EQ(LeftEdge(Combi()), QColor(0x7F, 0x7F, 0x7F));
}

// Worked case: value 22, maximum 23, step −1. The first up arrow gives 23, and the second would
// pass the maximum, so the value stays at 23. The validated-change routine runs on both presses,
// hence 2, but CValueChanged fires only for the press that changed the value.
TEST_F(CombiEditNumStdTest, ArrowsStepTheFieldWithinItsLimits) {
  Combi().Resize(3, 30);
  Combi().SetValue(22);
  Combi().SetMinValue(0);
  Combi().SetMaxValue(23);
  Combi().SetStep(-1);
  std::vector<double> announced;
  Combi().CValueChanged.Bind([&](double v) { announced.push_back(v); });
  checkDiffs = 0;
  Combi().ArrowUDC().ClickUp();
  Combi().ArrowUDC().ClickUp();
  EXPECT_EQ(Combi().EditNumC().EF().Text(), "23");
  EXPECT_EQ(Combi().GetValue(), 23.0);
  EXPECT_EQ(checkDiffs, 2);
  EXPECT_EQ(announced, std::vector<double>{23.0});
  Combi().SetValue(0);
  // At the minimum 0 the down arrow leaves "0", and the clamp raises no message box.
  Combi().ArrowUDC().ClickDown();
  EXPECT_EQ(Combi().EditNumC().EF().Text(), "0");
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(CombiEditNumStdTest, WithNoStepAnArrowRewritesTheValue) {
  Combi().Resize(3, 30);
  Combi().SetValue(7);
  checkDiffs = 0;
  // With no step set, the up arrow leaves 7 as it was but still passes once through the
  // validated-change routine.
  Combi().ArrowUDC().ClickUp();
  EXPECT_EQ(Combi().GetValue(), 7.0);
  EXPECT_EQ(checkDiffs, 1);
}

TEST_F(CombiEditNumStdTest, AFormatGivenWithAValueAppliesFromTheNextFormatting) {
  // The text for this value is formatted without the format passed with it, giving "2.5"; the next
  // SetValue uses that format and gives "2.50".
  Combi().SetValue(2.5, "###.00");
  EXPECT_EQ(Combi().EditNumC().EF().Text(), "2.5");
  Combi().SetValue(2.5);
  EXPECT_EQ(Combi().EditNumC().EF().Text(), "2.50");
}

TEST_F(CombiEditNumStdTest, OneArgumentStylesTheFieldTwoTheFieldAndTheCaption) {
  // With two arguments the first styles the field and the second the caption.
  Combi().SetTextBold(false, true);
  EXPECT_FALSE(Combi().EditNumC().EF().Bold());
  EXPECT_TRUE(Combi().STTextC().ST().Bold());
  // One argument reaches the field only; the caption stays bold from the previous call.
  Combi().SetTextBold(true);
  EXPECT_TRUE(Combi().EditNumC().EF().Bold());
  EXPECT_TRUE(Combi().STTextC().ST().Bold());
  // The second colour goes to the caption.
  Combi().SetTextColor(Color(0x000000), Color(0x0000FF));
  EXPECT_EQ(Combi().STTextC().ST().TextColor(), Color(0x0000FF));
  Combi().SetTextSize(18, 18);
  EXPECT_EQ(Combi().EditNumC().EF().TextSize(), 18);
  EXPECT_EQ(Combi().STTextC().ST().TextSize(), 18);
}

TEST_F(CombiEditNumStdTest, ACaptionSetAfterResizeKeepsThePartsWhereTheyWere) {
  Combi().DispoLeg = kCaptionLeft;
  Combi().SetText("Set");
  Combi().Resize(3, 50);
  const int fieldLeft = Combi().EditNumC().Left();
  // A longer caption set after Resize leaves the field where it was; only the next Resize places
  // it after the caption, at margin + 1 plus the caption's width.
  Combi().SetText("Set the red stroke length");
  EXPECT_EQ(Combi().EditNumC().Left(), fieldLeft);
  Combi().Resize(3, 50);
  EXPECT_EQ(Combi().EditNumC().Left(), 4 + Combi().STTextC().Width());
}

TEST_F(CombiEditNumStdTest, ThePlacementOfDispoLegFourIsSkipped) {
  Combi().DispoLeg = 4;
  // With DispoLeg 4 no placement runs, so the control keeps the 100 x 22 the host created it with,
  // yet Resize still shows the field.
  Combi().Resize(3, 50);
  EXPECT_EQ(Combi().Width(), 100);
  EXPECT_EQ(Combi().Height(), 22);
  EXPECT_EQ(Combi().EditNumC().Left(), 11);
  EXPECT_EQ(Combi().EditNumC().Top(), 25);
  EXPECT_TRUE(Combi().EditNumC().Visible());
}
}  // namespace

namespace {
// The window's opening leaves the field's text at the system size.
TEST_F(CombiEditNumStdTest, TheFieldsTextOpensAtTheSystemSize) {
  // Before any setter TextSize reads 0, and the entry field's point size equals the application
  // font's.
  EXPECT_EQ(Combi().TextSize(), 0);
  EXPECT_EQ(Combi().EditNumC().EF().Widget()->font().pointSizeF(), QApplication::font().pointSizeF());
}

// The field's text style has one source, the inner entry field: the one-value
// setters, the getters and a record's values all reach it.
TEST_F(CombiEditNumStdTest, TheTextStyleIsTheEntryFieldsWhicheverWayItIsSet) {
  CombiEditNumStd& field = Field();
  const TextField& entry = field.EditNumC().EF();
  field.SetTextSize(20);
  field.SetTextBold(true);
  field.SetTextColor(Color(0x0000FF));
  // The getters read back through the entry field: the same 20 shows on the control, on its
  // numeric part and as the widget's pixel size.
  EXPECT_EQ(field.TextSize(), 20);
  EXPECT_EQ(field.EditNumC().TextSize(), 20);
  EXPECT_EQ(entry.Widget()->font().pixelSize(), 20);
  EXPECT_TRUE(field.Bold());
  EXPECT_TRUE(entry.Widget()->font().bold());
  EXPECT_EQ(field.TextColor(), Color(0x0000FF));
  // Record values given by property name reach the same entry field, and the control's getter
  // follows them.
  field.Apply("TextSize", 14);
  field.Apply("Italic", true);
  EXPECT_EQ(entry.TextSize(), 14);
  EXPECT_TRUE(entry.Italic());
  EXPECT_EQ(field.TextSize(), 14);
  // The caption keeps its own style.
  field.SetTextSize(16, 11);
  EXPECT_EQ(field.TextSize(), 16);
  EXPECT_EQ(field.STTextC().TextSize(), 11);
}
}  // namespace
