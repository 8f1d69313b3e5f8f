// A keystroke in the advisor window, offscreen: the key typed into the
// frequency field, the advice over the whole catalogue run again, the rings
// table and the windings reset, and the whole window repainted. The field
// alternates between "50" and "5" (a key, then Backspace), so every keystroke
// gives a new answer.
//
// usage: advisor_keystroke_bench [benchmark options]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "app/advisor/startup.h"
#include "ui/advisor_window/advisor_window.h"

namespace {

void keystroke(benchmark::State& state, bool allRings) {
  QTemporaryDir folder;
  advisor_window::AdvisorWindow window(folder.filePath(QStringLiteral("advisor.conf")),
                                       folder.filePath(QStringLiteral("rings.tsv")));
  window.resize(1200, 760);
  window.show();
  QCoreApplication::processEvents();
  window.findChild<QCheckBox*>(QStringLiteral("showFailing"))->setChecked(allRings);
  auto* frequency = window.findChild<QLineEdit*>(QStringLiteral("frequency"));
  frequency->setFocus();
  frequency->end(false);
  bool shortened = false;
  for (auto _ : state) {
    if (shortened)
      QTest::keyClick(frequency, Qt::Key_0);
    else
      QTest::keyClick(frequency, Qt::Key_Backspace);
    shortened = !shortened;
    window.repaint();
  }
  const std::size_t rings = window.currentAdvice().rings.size();
  if (rings != 48 || window.selectedRing() == nullptr)
    state.SkipWithError("the window did not show an answer on the whole catalogue");
  state.counters["rings"] = static_cast<double>(rings);
}

void BM_KeystrokeToRepaintedWindow(benchmark::State& state) {
  keystroke(state, false);
}
void BM_KeystrokeToRepaintedWindowAllRingsShown(benchmark::State& state) {
  keystroke(state, true);
}
BENCHMARK(BM_KeystrokeToRepaintedWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeToRepaintedWindowAllRingsShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  advisor_app::setUpApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
