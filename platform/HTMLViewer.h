#pragma once
// A view of one web page, shown as formatted text: no script, no picture, no
// other resource of the page is loaded (a picture shows as its alternative
// text), and a click on a link goes nowhere.
//
// LoadURL fetches the page ("https:" and "file:" addresses only) and replaces a
// load under way. Its outcome arrives later on the event loop, never inside
// LoadURL: DocumentProgressChanged as the page comes in, then TitleChanged when
// the page's title differs from the one shown, then DocumentComplete; or Error
// with a code (a FetchError) and a readable message, leaving the page shown
// before. An HTML page shows formatted, any other text as it is; other kinds
// of document are an error.
#include <memory>
#include "platform/RectControl.h"
#include "platform/UrlFetcher.h"

class QTextBrowser;

class HTMLViewer : public RectControl {
public:
  HTMLViewer();
  ~HTMLViewer() override;

  void LoadURL(const String& url);
  // The title of the page shown, and its text without formatting.
  String Title() const { return title_; }
  String PlainText() const;

  // The standard Edit commands while the view has the focus: Copy (and Cut,
  // which cannot take text out of a page) put the selection on the clipboard,
  // Select All selects the page, Paste beeps, as a page takes no text. Undo
  // and Clear are left to the handlers, and change nothing on a page.
  bool Event_EditCommand(EditCommand command) override;

  virtual void Event_DocumentComplete(const String& url) { DocumentComplete.Raise(url); }
  virtual void Event_Error(int code, const String& message) { Error.Raise(code, message); }
  virtual void Event_TitleChanged(const String& title) { TitleChanged.Raise(title); }
  virtual void Event_DocumentProgressChanged(const String& url, int percent) {
    DocumentProgressChanged.Raise(url, percent);
  }
  Event<String> DocumentComplete;
  Event<int, String> Error;
  Event<String> TitleChanged;
  Event<String, int> DocumentProgressChanged;

protected:
  QWidget* MakeWidget() override;

private:
  void Show(const String& url, const FetchAnswer& page);
  // The page lives in the widget: made (with its window) at the first page.
  QTextBrowser* Browser() const;

  std::unique_ptr<UrlFetcher> fetcher_;
  String title_;
};
