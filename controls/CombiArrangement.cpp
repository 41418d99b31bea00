/*
 * Computes, from sizes already in Parts, where the composite field's caption, entry field and
 * arrows go and how large the control is. With the caption above or below, one routine sets tops
 * and height, then AcrossTheRow sets lefts and width. With the caption on one row, CaptionLeft or
 * CaptionRight sets lefts and width, then AjusteHeight sets tops and height.
 */
#include "controls/CombiArrangement.h"

#include "platform/NumberText.h"

namespace CombiArrangement {
namespace {
constexpr int32_t kArrowGap = 3;  // allowance between field and arrows

// a + d / 2, made Integer by the program's one rule.
int32_t Centre(int32_t a, int32_t d) { return ToInteger(a + d / 2.0); }

// The taller of field and arrows goes straight under the caption, the other centred on it. With m
// = 5 and heights 16, 22, 24 for caption, field, arrows: caption top 6, arrows 22, field 23,
// height 53.
void CaptionAbove(int32_t m, Parts& p) {
  p.Caption.Top = m + 1;
  const int32_t y = p.Caption.Top + p.Caption.Height;
  if (p.Field.Height < p.Arrows.Height) {
    p.Arrows.Top = y;
    p.Field.Top = Centre(y, p.Arrows.Height - p.Field.Height);
    p.Height = p.Arrows.Top + p.Arrows.Height + m + 2;
  } else {
    p.Field.Top = y;
    p.Arrows.Top = Centre(p.Field.Top, p.Field.Height - p.Arrows.Height);
    p.Height = p.Field.Top + p.Field.Height + m + 2;
  }
}

// As CaptionAbove, with the row first and the caption directly under its taller part.
void CaptionBelow(int32_t m, Parts& p) {
  if (p.Field.Height < p.Arrows.Height) {
    p.Arrows.Top = m + 1;
    p.Field.Top = Centre(m + 1, p.Arrows.Height - p.Field.Height);
    p.Caption.Top = p.Arrows.Top + p.Arrows.Height;
  } else {
    p.Field.Top = m + 1;
    p.Arrows.Top = Centre(p.Field.Top, p.Field.Height - p.Arrows.Height);
    p.Caption.Top = p.Field.Top + p.Field.Height;
  }
  p.Height = p.Caption.Top + p.Caption.Height + m + 2;
}

// The narrower of the caption and the row of field and arrows is centred on the
// wider; on equal widths the caption counts as the wider.
void AcrossTheRow(int32_t dispoArrow, int32_t m, Parts& p) {
  const int32_t wL = p.Caption.Width;
  const int32_t wR = p.Field.Width + kArrowGap + p.Arrows.Width;
  // With m = 5, caption 50, field 40 and arrows 17 wide, wR is 60: field at 6, caption at
  // Centre(6, 10) = 11, arrows at 46, width 83.
  if (dispoArrow == kArrowsRight && wL < wR) {
    p.Field.Left = m + 1;
    p.Caption.Left = Centre(m + 1, wR - wL);
    p.Arrows.Left = p.Field.Left + p.Field.Width;
    p.Width = p.Field.Left + wR + kArrowGap + 2 * m + 4;
  } else if (dispoArrow == kArrowsRight) {
    p.Caption.Left = m + 1;
    p.Field.Left = Centre(p.Caption.Left, wL - wR);
    p.Arrows.Left = p.Field.Left + p.Field.Width;
    p.Width = p.Caption.Left + wL + 2 * m + 4;
  } else if (dispoArrow == kArrowsLeft && wL < wR) {
    p.Caption.Left = Centre(m + 1, wR - wL);
    p.Arrows.Left = m + 4;
    p.Field.Left = p.Arrows.Left + p.Arrows.Width + kArrowGap;
    p.Width = p.Arrows.Left + wR + 2 * m + 4;
  } else if (dispoArrow == kArrowsLeft) {
    p.Caption.Left = m + 1;
    p.Arrows.Left = Centre(p.Caption.Left, wL - wR);
    p.Field.Left = p.Arrows.Left + p.Arrows.Width + kArrowGap;
    p.Width = p.Caption.Left + wL + 2 * m + 4;
  }
}

// One row: the tallest part (the earlier of caption, field, arrows on equal
// heights) sits at the top, the others are centred on it.
void AjusteHeight(int32_t m, Parts& p) {
  Box* const order[] = {&p.Caption, &p.Field, &p.Arrows};
  Box* reference = order[0];
  // Only a strictly taller part replaces the reference. With m = 5 and heights 16, 22, 24, arrows
  // sit at 6, caption at 10, field at 7, height 36.
  for (Box* part : order)
    if (part->Height > reference->Height) reference = part;
  reference->Top = m + 1;
  for (Box* part : order)
    if (part != reference) part->Top = Centre(reference->Top, reference->Height - part->Height);
  p.Height = reference->Height + 2 + 2 * m;
}

// The parts touch with no gap between them.
void CaptionLeft(int32_t m, Parts& p) {
  p.Caption.Left = m + 1;
  p.Field.Left = p.Caption.Left + p.Caption.Width;
  p.Arrows.Left = p.Field.Left + p.Field.Width;
  p.Width = p.Arrows.Left + p.Arrows.Width + m + 6;
  AjusteHeight(m, p);
}

void CaptionRight(int32_t m, Parts& p) {
  p.Arrows.Left = m + 4;
  p.Field.Left = p.Arrows.Left + p.Arrows.Width + kArrowGap;
  p.Caption.Left = p.Field.Left + p.Field.Width + kArrowGap;
  p.Width = p.Caption.Left + p.Caption.Width + m + 2;
  AjusteHeight(m, p);
}
}  // namespace

void Dispose(int32_t dispoLeg, int32_t dispoArrow, int32_t margin, Parts& parts) {
  // The one-row arrangements ignore dispoArrow.
  switch (dispoLeg) {
    case kCaptionAbove:
      CaptionAbove(margin, parts);
      AcrossTheRow(dispoArrow, margin, parts);
      break;
    case kCaptionLeft: CaptionLeft(margin, parts); break;
    case kCaptionRight: CaptionRight(margin, parts); break;
    case kCaptionBelow:
      CaptionBelow(margin, parts);
      AcrossTheRow(dispoArrow, margin, parts);
      break;
    default: break;
  }
}
}  // namespace CombiArrangement
