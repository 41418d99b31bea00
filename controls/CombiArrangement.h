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

// DispoLeg: 0 caption above the row of field and arrows, 1 one row caption,
// field, arrows, 2 one row arrows, field, caption, 3 caption below the row; any
// other value changes nothing. DispoArrow (for 0 and 3 only): 0 arrows right of
// the field, 1 left of it; any other value leaves the horizontal placement and
// the control's width as they are.
void Dispose(int32_t dispoLeg, int32_t dispoArrow, int32_t margin, Parts& parts);
}  // namespace CombiArrangement
