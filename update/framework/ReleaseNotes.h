#pragma once
// A release's notes as the feed writes them: HTML (nearly every feed's, in
// CDATA or escaped), Markdown or plain text. Notes the feed does not mark are
// HTML when they hold a tag of HTML (a start or end tag of an element of the
// language, "<p>", "</li>", "<br/>"); anything else, "a < b" or "<Ctrl>"
// included, is plain text.
//
// HTML notes come from outside and are shown, never obeyed: their style sheets
// and scripts, and the head with whatever it holds, are dropped, the markup is
// cut to a bound before it is laid out, and its nesting is capped as the page
// view's is, which also leaves nothing in it to load (a picture shows as its
// alternative text). Every pass is linear in the notes' length.
#include <QString>

namespace ReleaseNotes {
bool IsHtml(const QString& notes);

// The notes' markup without the content of <style>, <script> and <head>
// (an element left open drops everything after it).
QString WithoutHiddenParts(const QString& html);

// What of HTML notes is laid out: at most `maxCharacters` of the markup left
// once its hidden parts are dropped, never ending inside a tag, its nesting
// capped; `cut` when anything was left out for the bound.
struct Markup {
  QString html;
  bool cut = false;
};
Markup Shown(const QString& html, int maxCharacters);

// What of Markdown notes is laid out: at most `maxCharacters` of them, read
// by the toolkit's Markdown reader (GitHub's dialect, any HTML in them shown
// as the text it is) and written as HTML, its nesting capped; `cut` when
// anything was left out for the bound.
Markup ShownMarkdown(const QString& markdown, int maxCharacters);
}  // namespace ReleaseNotes
