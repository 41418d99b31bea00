// A release's notes of 1 MiB, shaped to cost the update window most, shown and
// laid out as the window shows them: hidden parts dropped, the markup cut to
// the window's bound, its nesting capped, nothing it names loaded, and the
// page laid out at the window's width. The window is made anew, untimed, for
// each pass.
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

void ShownNotes(benchmark::State& state, const QString& notes) {
  StartApplication();
  UpdateWindowActions actions;
  actions.openPage = [](const QString&) { return true; };
  actions.cancel = [] {};
  actions.quit = [] {};
  actions.programWindow = [] { return nullptr; };
  AppcastItem item;
  item.version = "2.0";
  item.description = notes;
  for (auto pass : state) {
    state.PauseTiming();
    auto window = std::make_unique<UpdateWindow>(UpdateLanguage::For({"en"}), actions);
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
}  // namespace
