// A release's notes, HTML or Markdown, shaped to cost the update window most
// (of 1 MiB, but for the links, which are as many as a feed writes in a long
// release), shown and laid out as the window shows them: hidden parts dropped,
// the notes cut to the window's bound, Markdown written as HTML, its nesting
// capped, nothing it names loaded, links it will not open shown as text, and
// the page laid out at the window's width.
// The notes arrive while the window is on show, as for a second check: it
// showed an earlier version's notes, then that the check runs. The window is
// made and shown anew for each pass, and closed, untimed.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBrowser>
#include <memory>

#include "update/framework/Appcast.h"
#include "update/framework/UpdateTexts.h"
#include "update/framework/UpdateWindow.h"

namespace {
constexpr int kSize = 1024 * 1024;
constexpr int kLinks = 1000;

QString Repeated(const QString& piece) { return piece.repeated(kSize / piece.size()); }

void StartApplication() {
  static int argc = 1;
  static char name[] = "ReleaseNotes_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)application;
}

std::unique_ptr<UpdateWindow> SecondCheckWindow() {
  UpdateWindowActions actions;
  actions.openPage = [](const QString&) { return true; };
  actions.cancel = [] {};
  actions.quit = [] {};
  actions.programWindow = [] { return nullptr; };
  auto window = std::make_unique<UpdateWindow>(UpdateLanguage::For({"en"}), std::move(actions));
  AppcastItem earlier;
  earlier.version = "1.5";
  earlier.description = "<p>Earlier notes</p>";
  window->ShowNewer(earlier, "1.0");
  QCoreApplication::processEvents();
  window->ShowChecking();
  QCoreApplication::processEvents();
  return window;
}

void ShownNotes(benchmark::State& state, const QString& notes, NotesFormat format = NotesFormat::Unmarked) {
  StartApplication();
  AppcastItem item;
  item.version = "2.0";
  item.description = notes;
  item.descriptionFormat = format;
  std::unique_ptr<UpdateWindow> window;
  for (auto pass : state) {
    state.PauseTiming();
    window.reset();
    window = SecondCheckWindow();
    state.ResumeTiming();
    window->ShowNewer(item, "1.0");
    benchmark::DoNotOptimize(
        window->findChild<QTextBrowser*>("Notes")->document()->documentLayout()->documentSize().height());
  }
}

BENCHMARK_CAPTURE(ShownNotes, NestedElements, Repeated("<div><b>"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, NestedTables, Repeated("<table><tr><td>x"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, OneWordInAParagraph, "<p>" + QString(kSize, u'x'))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, UnclosedStyles, Repeated("<style>"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, ManyListItems, Repeated("<li>a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, OpenTags, Repeated("<p"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, ManyPictures, Repeated("<img src=\"/tmp/x.png\" alt=\"x\">"))
    ->Unit(benchmark::kMillisecond);
// Links the window will not open, each shown as text.
BENCHMARK_CAPTURE(ShownNotes, ManyUnopenedLinks, QString("<a href=a>y</a><a href=b>y</a>").repeated(kLinks / 2))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, MarkdownNestedQuotes, Repeated(">"), NotesFormat::Markdown)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShownNotes, MarkdownOpenEmphasis, Repeated("*a_"), NotesFormat::Markdown)
    ->Unit(benchmark::kMillisecond);
}  // namespace
