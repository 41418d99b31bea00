#pragma once
// A page's markup made safe to lay out. The toolkit's page layout takes one
// call per level of nesting, and its time grows twofold with each table inside
// a table, so a page from outside could freeze the program or end it. The
// markup is read once, left to right, as the layout reads it, and written out
// again in a form whose nesting is known: tags as `<name key="value">`, a "<"
// that begins no tag as "&lt;", comments emptied, end tags only for open
// elements (with the end tags of the elements they close), and the parents
// the layout would add or skip for a row, cell or paragraph written out. An
// element opened deeper than kMaxNesting, or a table inside kMaxTableNesting
// tables (with all its parts), loses its tags (start and end) but keeps its
// text.
//
// Nothing the markup names is left for the layout to load: a picture is
// written as its alternative text, a linked style sheet goes, and so do the
// attributes that name a picture (src, background) and a style attribute that
// could name one (url(), or an entity or escape that could spell it).
#include "platform/String.h"

namespace HtmlNesting {
constexpr int kMaxNesting = 64;
// A page's notes need few tables inside tables, and each one more makes every
// cell inside it cost twice as much to lay out.
constexpr int kMaxTableNesting = 4;

String Capped(const String& html);
}  // namespace HtmlNesting
