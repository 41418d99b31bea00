#include "platform/PrintableText.h"

QString PrintableText(QStringView text) {
  QString printable;
  printable.reserve(text.size());
  for (const QChar c : text) {
    // Control characters all lie below U+00A0: two hexadecimal digits each.
    if (c.category() == QChar::Other_Control)
      printable += QStringLiteral("\\x%1").arg(static_cast<uint>(c.unicode()), 2, 16, QChar(u'0'));
    else printable += c;
  }
  return printable;
}
