#pragma once
// How many pictures a document holds: a page from outside laid out with none
// left asks the layout to read no file it names.
class QTextDocument;

int PicturesIn(const QTextDocument& document);
