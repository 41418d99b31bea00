// One keystroke in the main window's quantity field, through the field's
// validation, to the match indicator's new colour. The keys alternate between
// typing "0" after "6" (H = 60 s matches B - A: green) and erasing it (red).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/App.h"
#include "app/LanguagePass.h"
#include "app/Startup.h"
#include "calculator/MW.h"
#include "platform/Date.h"
#include "platform/TextField.h"
#include "texts/RiredBasic.h"

namespace {

constexpr double kSpan = 60.0;

// The program's start-up chain on the offscreen platform, once per process.
class MW& StartedMainWindow() {
  static int argc = 1;
  static char name[] = "MWKeystroke_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* made = new QApplication(argc, argv);
    static std::unique_ptr<class App> program;  // kept for the whole run
    Startup(program);
    RiredBasic::SetLangage();
    return made;
  }();
  (void)application;
  return MW();
}

void PressKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

void BM_QuantityKeystroke(benchmark::State& state) {
  class MW& window = StartedMainWindow();
  window.DB->SetTotalSeconds(window.DA->TotalSeconds() + kSpan);
  window.PopupUnits().SetListIndex(0);
  window.SetFactor(0);
  TextField& field = window.CEditNum1().EF();
  field.SetText("6");
  field.SetSelStart(1);
  QWidget* widget = field.Widget();

  bool typed = false;
  bool coloursRight = true;
  for (auto _ : state) {
    if (typed) PressKey(widget, Qt::Key_Backspace, QString());
    else PressKey(widget, Qt::Key_0, "0");
    typed = !typed;
    const bool green = window.OvalDif().FillColor() == RGB(0, 255, 0);
    coloursRight = coloursRight && green == typed;
    benchmark::DoNotOptimize(green);
  }
  if (!coloursRight) state.SkipWithError("the indicator did not follow the keystrokes");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuantityKeystroke);

}  // namespace
