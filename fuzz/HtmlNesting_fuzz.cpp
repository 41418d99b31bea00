// Any bytes as a page from outside, capped as the page view caps it and laid
// out by the view that loads nothing the page names, as the page view and the
// update window lay it out.
//
// Properties, besides no crash and no input taking longer than the runner's
// time limit (the cap reads a page in time that grows with its length, and
// the layout it leaves never nests deep enough to take long):
// - the laid-out page nests no table inside more than the cap's limit of
//   tables;
// - it holds no picture: the cap writes each as its alternative text, so
//   nothing is left that the layout would read a file for.
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "platform/HtmlNesting.h"
#include "platform/InertBrowser.h"
#include "support/DocumentPictures.h"

namespace {
constexpr qreal kViewWidth = 400;

// The most tables a frame of the document lies within, walked without a call
// per level, so that a broken cap shows as a finding rather than a crash here.
int DeepestTable(QTextFrame* root) {
  int deepest = 0;
  std::vector<std::pair<QTextFrame*, int>> toVisit = {{root, 0}};
  while (!toVisit.empty()) {
    const auto [frame, tables] = toVisit.back();
    toVisit.pop_back();
    deepest = std::max(deepest, tables);
    for (QTextFrame* child : frame->childFrames())
      toVisit.emplace_back(child, tables + (qobject_cast<QTextTable*>(child) ? 1 : 0));
  }
  return deepest;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::StartFramework();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String page = String::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const String capped = HtmlNesting::Capped(page);
  InertBrowser view;
  view.setHtml(capped);
  QTextDocument& document = *view.document();
  const int pictures = PicturesIn(document);
  FUZZ_CHECK(pictures == 0, "%d pictures in the capped page:\n%s", pictures, qUtf8Printable(capped.left(2000)));
  document.setTextWidth(kViewWidth);
  document.size();  // lays the whole page out
  const int depth = DeepestTable(document.rootFrame());
  FUZZ_CHECK(depth <= HtmlNesting::kMaxTableNesting, "tables nested %d deep in the capped page:\n%s", depth,
             qUtf8Printable(capped.left(2000)));
  return 0;
}
