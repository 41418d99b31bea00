#pragma once
// The program's text type and the framework's text helpers.
#include <QString>

using String = QString;

// Line separator used when the program joins lines of text.
extern const String EndOfLine;

// Number of fields of `source` separated by `separator`. Empty fields count
// ("a,,b" has 3, "a," has 2), but an empty source has no field at all (0). An
// empty separator leaves a non-empty source whole (1 field). The separator is
// matched ignoring letter case, like every text comparison of the program.
int CountFields(const String& source, const String& separator);
// Field n (from 1) of `source`; empty when there is no such field (n < 1, n
// beyond the count, or an empty source).
String NthField(const String& source, const String& separator, int n);
