/*
 * Fetches an address and shows the answer in a text browser, raising the viewer's events through
 * Dispatch. LoadURL hands the fetch to UrlFetcher: its progress callback reports a percentage, and
 * its completion either shows the page or raises Event_Error. Show then reports 100 percent, a
 * changed title and completion, in that order.
 */
#include "platform/HTMLViewer.h"

#include <QStringDecoder>

#include "platform/HtmlNesting.h"
#include "platform/InertBrowser.h"
#include "platform/MenuItem.h"
#include "platform/MsgBox.h"

namespace {
constexpr int kWholePercent = 100;

// A server that names no type most likely sends HTML.
bool IsHtml(const String& mimeType) {
  return mimeType.isEmpty() || mimeType == "text/html" || mimeType == "application/xhtml+xml";
}
bool IsText(const String& mimeType) { return mimeType.startsWith("text/"); }

// The page's characters, by its byte-order mark or its meta charset, else UTF-8.
String DecodedHtml(const QByteArray& body) {
  QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  return decoder(body);
}
}  // namespace

HTMLViewer::HTMLViewer() : fetcher_(std::make_unique<UrlFetcher>()) {}

QWidget* HTMLViewer::MakeWidget() { return new InertBrowser; }

bool HTMLViewer::Event_EditCommand(EditCommand command) {
  switch (command) {
    case EditCommand::Copy:
    case EditCommand::Cut: Browser()->copy(); return true;
    case EditCommand::SelectAll: Browser()->selectAll(); return true;
    // Paste only beeps, but it returns true, so the command counts as handled.
    case EditCommand::Paste: Beep(); return true;
    case EditCommand::Undo:
    // Undo and Clear return false and leave the command unhandled.
    case EditCommand::Clear: break;
  }
  return false;
}

QTextBrowser* HTMLViewer::Browser() const { return static_cast<QTextBrowser*>(Widget()); }

HTMLViewer::~HTMLViewer() = default;

String HTMLViewer::PlainText() const { return MadeWidget() ? Browser()->toPlainText() : String(); }

void HTMLViewer::LoadURL(const String& url) {
  // The callbacks capture url by value because they run after LoadURL has returned.
  fetcher_->Fetch(
      url, [this, url](int percent) { Dispatch([&] { Event_DocumentProgressChanged(url, percent); }); },
      [this, url](const FetchAnswer& answer) {
        if (answer.Error == FetchError::None) Show(url, answer);
        else Dispatch([&] { Event_Error(static_cast<int>(answer.Error), answer.Message); });
      });
}

void HTMLViewer::Show(const String& url, const FetchAnswer& page) {
  if (IsHtml(page.MimeType)) {
    Browser()->setHtml(HtmlNesting::Capped(DecodedHtml(page.Body)));
  } else if (IsText(page.MimeType)) {
    // Text that is not HTML is read as UTF-8, whatever charset the server named.
    Browser()->setPlainText(String::fromUtf8(page.Body));
  } else {
    Dispatch([&] {
      Event_Error(static_cast<int>(FetchError::NotAPage),
                  "The document \"" + url + "\" is not a page (" + page.MimeType + ").");
    });
    return;
  }
  Dispatch([&] { Event_DocumentProgressChanged(url, kWholePercent); });
  const String title = Browser()->documentTitle();
  // Event_TitleChanged fires only when the title differs from the last one shown, so a page with
  // no title never raises it while title_ is still empty.
  if (title != title_) {
    title_ = title;
    Dispatch([&] { Event_TitleChanged(title); });
  }
  Dispatch([&] { Event_DocumentComplete(url); });
}
