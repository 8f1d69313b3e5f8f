// The Calculate command on the real window, offscreen: the command alone, and
// the command with the window repainted. The fields alternate between two
// adequate designs, so that every run writes fifteen new slot texts.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "app/startup.h"
#include "engine/numeric_text.h"
#include "ui/main_window/main_window.h"
#include "ui/platform/controls.h"

using main_window::MainWindow;

namespace {

using Fields = std::array<const char*, 12>;
constexpr Fields kWorkedExample = {"0,2", "12", "5", "24", "310", "32",
                                   "20",  "9",  "2", "1",  "0,5", "50"};
constexpr Fields kBigCurrent = {"0,2", "5",  "5",   "24", "310", "100",
                                "60",  "30", "500", "1",  "0,5", "50"};

// The window's controls by their design names.
template <typename T>
T* control(const MainWindow& window, const QString& name) {
  // A missing control ends the process with status 1 and its name on stderr, instead of handing a
  // null pointer to the benchmark.
  T* found = window.findChild<T*>(name);
  if (found == nullptr) {
    std::fprintf(stderr, "gui_calculate_bench: no control %s\n", qPrintable(name));
    std::exit(1);
  }
  return found;
}

void fill(const std::array<platform::Edit*, 12>& fields, const Fields& texts) {
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setText(QString::fromLatin1(texts[i]));
}

void calculate(benchmark::State& state, bool repaint) {
  app::setUpApplication();
  MainWindow window;
  // The fields' texts below are written with a comma, matching the separator set here.
  window.setDecimalSeparator(',');
  window.show();
  // Lets the window handle its show events before any timing starts.
  QCoreApplication::processEvents();
  std::array<platform::Edit*, 12> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // E1 to E12 are filled in order from the twelve texts of each design.
    fields[i] = control<platform::Edit>(window, QStringLiteral("E%1").arg(i + 1));
  }
  QAction* calculateItem = control<QAction>(window, QStringLiteral("N1"));
  bool worked = false;
  for (auto _ : state) {
    state.PauseTiming();
    // The first iteration fills the worked example, the next the big-current design, and so on;
    // filling is paused out of the timing, so only the command, and the repaint when asked, is
    // measured.
    worked = !worked;
    fill(fields, worked ? kWorkedExample : kBigCurrent);
    state.ResumeTiming();
    calculateItem->trigger();
    if (repaint) window.repaint();
  }
  // Checked once after the loop: StaticText1 must be visible and L20 must have a caption, else the
  // run is marked as failed.
  if (!control<platform::StaticText>(window, QStringLiteral("StaticText1"))->isVisible() ||
      control<platform::Label>(window, QStringLiteral("L20"))->caption().isEmpty()) {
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
  // Overwrite flag 0 keeps a platform already set in the environment; Qt gets only the program
  // name, so the benchmark's own flags reach benchmark::Initialize untouched.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
