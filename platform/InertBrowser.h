#pragma once
// A view of formatted text from outside (a web page, a release's notes) that
// shows the text's own characters only: nothing the text names is read or
// fetched, a picture included, and a click on a link moves nothing; the
// holder hears of it through anchorClicked.
//
// The toolkit's document reads a local file for any resource its view gives
// none of, and its picture handler, given no picture, reads the file the
// picture names itself, trying a dozen suffixes and again at each paint. So
// every resource asked for is given: an empty one, and a picture of one
// clear pixel.
#include <QTextBrowser>

class InertBrowser : public QTextBrowser {
public:
  explicit InertBrowser(QWidget* parent = nullptr);

protected:
  QVariant loadResource(int type, const QUrl& name) override;
};
