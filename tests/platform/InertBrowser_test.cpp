// The view of outside text given markup as it comes, pictures and style
// sheets included: the toolkit's document and its picture handler open no
// file the markup names, in any form, while the view lays it out and paints
// it, and a FIFO named as a picture does not hold it.
#include "platform/InertBrowser.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include "support/FileOpens.h"
#include "support/ShowAndPaint.h"

namespace {
void ShowMarkupAndPaint(InertBrowser& view, const QString& html) {
  view.setHtml(html);
  ShowAndPaint(view, view);
}

TEST(InertBrowser, OpensNoFileTheMarkupNames) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* picture : {"picture.png", "relative.png", "back.png", "style.png"})
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(folder.filePath(picture)));
  QFile css(folder.filePath("sheet.css"));
  ASSERT_TRUE(css.open(QIODevice::WriteOnly));
  ASSERT_EQ(css.write("p { color: white }"), 18);
  css.close();
  const QString path = folder.path(), url = QUrl::fromLocalFile(path).toString();
  const WorkingFolder working(path);
  const OpenWatch watch(path);

  InertBrowser view;
  ShowMarkupAndPaint(
      view, "<html><head><link rel=stylesheet href=\"sheet.css\"><style>@import url(" + url +
                "/sheet.css);</style></head><body background=\"back.png\"><p style=\"background-image: url(" + url +
                "/style.png)\">a <img src=\"relative.png\"> <img src=\"" + path + "/picture.png\"> <img src=\"" + url +
                "/picture.png\"> <img src=\"picture\"></p></body></html>");
  const QStringList touched = watch.Touched();
  EXPECT_TRUE(touched.isEmpty()) << touched.join(", ").toStdString();
}

TEST(InertBrowser, AFifoNamedAsAPictureHoldsNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("pipe.png");
  UnwrittenFifo fifo(path);
  InertBrowser view;
  ShowMarkupAndPaint(view, "<p>a <img src=\"" + path + "\"> <img src=\"" + QUrl::fromLocalFile(path).toString() +
                               "\"> <img src=\"" + path.chopped(4) + "\"></p>");
  EXPECT_EQ(fifo.Opens(), 0);
}
}  // namespace
