#include "update/framework/UpdateLogging.h"

Q_LOGGING_CATEGORY(lcUpdate, "orvalis.update", QtWarningMsg)

namespace UpdateLogging {
QString Printable(QStringView text) {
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
}  // namespace UpdateLogging
