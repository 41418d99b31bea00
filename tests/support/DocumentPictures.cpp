#include "support/DocumentPictures.h"

#include <QTextBlock>
#include <QTextDocument>

int PicturesIn(const QTextDocument& document) {
  int pictures = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece)
      pictures += piece.fragment().charFormat().isImageFormat() ? 1 : 0;
  }
  return pictures;
}
