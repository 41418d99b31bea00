/*
 * Maps the program's alignment to Qt's horizontal flag; Default and Left both give AlignLeft.
 */
#include "platform/TextAlignment.h"

Qt::Alignment HorizontalAlignment(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Centre: return Qt::AlignHCenter;
    case TextAlignment::Right: return Qt::AlignRight;
    case TextAlignment::Default:
    case TextAlignment::Left: break;
  }
  return Qt::AlignLeft;
}
