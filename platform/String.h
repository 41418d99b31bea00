#pragma once
// The program's text type and the framework's text helpers.
#include <QString>

using String = QString;

// Line separator used when the program joins lines of text.
extern const String EndOfLine;

// Number of fields of `source` separated by `separator` (empty fields count;
// an empty source has 1 field).
int CountFields(const String& source, const String& separator);
// Field n (from 1) of `source`; empty when there is no such field.
String NthField(const String& source, const String& separator, int n);
