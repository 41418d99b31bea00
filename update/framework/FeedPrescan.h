#pragma once
// A look over a feed's text before the XML reader reads it, refusing the two
// shapes that cost the reader time far beyond their size: a document type with
// declarations of its own (attribute defaults copied into every element,
// entities expanded at every reference), and a start tag with more attributes
// or more text than any feed writes (the reader checks each attribute against
// all the others before it). No feed needs either; a plain `<!DOCTYPE rss>`
// and tags of every size a feed writes pass.
//
// One pass, in time to the text's length: comments, CDATA sections and
// processing instructions are passed over whole, and a quoted value may hold
// any character, `>` included.
#include <QString>
#include <QStringView>

struct UpdateTexts;

namespace FeedPrescan {
// More than a feed's widest tag: an enclosure carries a dozen attributes, the
// root a few namespace declarations.
constexpr qsizetype kMaxAttributes = 64;
// Room for the longest download address and signature a tag holds.
constexpr qsizetype kMaxTagLength = 64 * 1024;

// Why the reader must not be given `text` (after its line, in the words of
// `texts`), or empty when it may be.
QString Refusal(QStringView text, const UpdateTexts& texts);
}  // namespace FeedPrescan
