#pragma once
// How a label, a text field or a list cell places its text across its width.
// The values are those the control records use; Default is the control's own
// choice, which is the left edge for all of them.
#include <qnamespace.h>

enum class TextAlignment : int { Default = 0, Left = 1, Centre = 2, Right = 3 };

// The horizontal part of the Qt alignment that shows `alignment`.
Qt::Alignment HorizontalAlignment(TextAlignment alignment);
