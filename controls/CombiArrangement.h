#pragma once
// Where the composite numeric field puts its caption, its entry field and its
// arrows, and how large the control becomes around them. Pure arithmetic on the
// parts' sizes; it never changes a part's size.
#include <cstdint>

namespace CombiArrangement {
struct Box {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

struct Parts {
  Box Caption, Field, Arrows;
  int32_t Width = 0, Height = 0;  // the control's own size
};

// Where the caption goes (DispoLeg): above the row of field and arrows, on one
// row as caption, field, arrows, on one row as arrows, field, caption, or below
// the row of field and arrows.
constexpr int32_t kCaptionAbove = 0;
constexpr int32_t kCaptionLeft = 1;
constexpr int32_t kCaptionRight = 2;
constexpr int32_t kCaptionBelow = 3;
// Where the arrows go beside the field (DispoArrow), with the caption above or
// below; on one row the caption's side decides it.
constexpr int32_t kArrowsRight = 0;
constexpr int32_t kArrowsLeft = 1;

// Any other DispoLeg changes nothing; any other DispoArrow leaves the horizontal
// placement and the control's width as they are.
void Dispose(int32_t dispoLeg, int32_t dispoArrow, int32_t margin, Parts& parts);
}  // namespace CombiArrangement
