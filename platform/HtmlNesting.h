#pragma once
// A page's markup made safe to lay out. The toolkit's page layout takes one
// call per level of nesting, and its time grows twofold with each table inside
// a table, so a page from outside could freeze the program or end it. The
// markup is read once, left to right, keeping only counts: an element opened
// deeper than kMaxNesting, or a table inside kMaxTableNesting tables, loses
// its tags (start and end) but keeps its text; everything else is left as it
// is.
#include "platform/String.h"

namespace HtmlNesting {
constexpr int kMaxNesting = 64;
constexpr int kMaxTableNesting = 6;

String Capped(const String& html);
}  // namespace HtmlNesting
