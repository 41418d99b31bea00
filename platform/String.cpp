/*
 * Splits text into fields matched without regard to letter case, counting them or extracting one
 * without building a list.
 */
#include "platform/String.h"

const String EndOfLine = QStringLiteral("\n");

int CountFields(const String& source, const String& separator) {
  if (source.isEmpty()) return 0;
  if (separator.isEmpty()) return 1;
  int fields = 1;
  // Each search resumes past the whole separator just found, so matches never overlap: "a,,b" with
  // "," finds two separators, giving 3 fields.
  for (qsizetype at = source.indexOf(separator, 0, Qt::CaseInsensitive); at >= 0;
       at = source.indexOf(separator, at + separator.size(), Qt::CaseInsensitive)) {
    ++fields;
  }
  return fields;
}

String NthField(const String& source, const String& separator, int n) {
  if (source.isEmpty() || n < 1) return String();
  if (separator.isEmpty()) return n == 1 ? source : String();
  qsizetype start = 0;
  for (int field = 1; field < n; ++field) {
    const qsizetype next = source.indexOf(separator, start, Qt::CaseInsensitive);
    if (next < 0) return String();
    start = next + separator.size();
  }
  const qsizetype end = source.indexOf(separator, start, Qt::CaseInsensitive);
  // With no separator after the field, mid's -1 length takes it to the end of the source.
  return source.mid(start, end < 0 ? -1 : end - start);
}
