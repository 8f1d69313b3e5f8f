// The Calculate command on the real window, offscreen: the command alone, and
// the command with the window repainted. The fields alternate between two
// adequate designs, so that every run writes fifteen new slot texts.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <array>
#include <cstdlib>

#include "app/startup.h"
#include "engine/numeric_text.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"

namespace {

using Fields = std::array<const char*, 12>;
constexpr Fields kWorkedExample = {"0,2", "12", "5", "24", "310", "32",
                                   "20",  "9",  "2", "1",  "0,5", "50"};
constexpr Fields kBigCurrent = {"0,2", "5",  "5",   "24", "310", "100",
                                "60",  "30", "500", "1",  "0,5", "50"};

void fill(TForm1& window, const Fields& fields) {
  for (int i = 0; i < 12; ++i) window.E[i]->setText(QString::fromLatin1(fields[i]));
}

void calculate(benchmark::State& state, bool repaint) {
  app::setUpApplication();
  engine::set_decimal_separator(',');
  TForm1 window;
  window.show();
  QCoreApplication::processEvents();
  bool worked = false;
  for (auto _ : state) {
    state.PauseTiming();
    worked = !worked;
    fill(window, worked ? kWorkedExample : kBigCurrent);
    state.ResumeTiming();
    window.N1->trigger();
    if (repaint) window.repaint();
  }
  if (!window.StaticText1->isVisible() || window.L20->caption().isEmpty()) {
    state.SkipWithError("the command did not show its results");
  }
}

void BM_CalculateCommand(benchmark::State& state) {
  calculate(state, false);
}
void BM_CalculateCommandAndRepaint(benchmark::State& state) {
  calculate(state, true);
}
BENCHMARK(BM_CalculateCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateCommandAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
