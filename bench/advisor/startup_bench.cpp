// Start-up cost of zelovit-advisor beside bare Qt main windows of the same
// size, in one run.
//
// Three kinds of window: "empty", a QMainWindow with nothing in it (no text,
// so Qt never loads a font); "bare", a main window of the same kind as the
// advisor's with nothing of ours: its title, a menu bar with its three menus, a
// label and a status bar; and "advisor", the program's start-up and window,
// its answer to the worked example computed and in place.
//
// The harness starts itself as a child process, once per run and kind, the
// kinds taking turns; the child prints the moment its window is first exposed
// and its resident memory then, and exits. Reported: the median over the runs
// of the time from spawning the child to that line, the median resident set
// size, and the advisor's time over the other two. Each advisor child starts
// as on a first run, with an empty configuration folder.
//
// usage: advisor_startup_bench [RUNS]   (default 15; offscreen unless QT_QPA_PLATFORM is set)

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/advisor/startup.h"
#include "bench/startup_timing.h"
#include "ui/advisor_window/advisor_window.h"

namespace {

using startup_timing::FirstExpose;
using startup_timing::median;
using startup_timing::Samples;

constexpr int kWidth = 1200;
constexpr int kHeight = 760;

void showSized(QWidget* window, FirstExpose& watcher) {
  window->resize(kWidth, kHeight);
  startup_timing::showWatched(window, watcher);
}

int child(const char* kind, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  FirstExpose watcher;
  if (std::strcmp(kind, "advisor") == 0) {
    // Start-up as the program does it, up to the window's first showing.
    advisor_app::setUpApplication();
    showSized(new advisor_window::AdvisorWindow, watcher);
  } else if (std::strcmp(kind, "bare") == 0) {
    auto* bare = new QMainWindow;
    bare->setWindowTitle(QString::fromUtf8(advisor_app::kTitle));
    bare->menuBar()->addMenu(QString::fromUtf8("&Файл"));
    bare->menuBar()->addMenu(QString::fromUtf8("&Отчёт"));
    bare->menuBar()->addMenu(QString::fromUtf8("Спр&авка"));
    bare->setCentralWidget(new QLabel(QString::fromUtf8("Зеловит — подбор кольца")));
    bare->statusBar();
    showSized(bare, watcher);
  } else {
    showSized(new QMainWindow, watcher);
  }
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0) return child(argv[1] + 8, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string self = argv[0];
  // An empty configuration and data folder: every advisor child starts as on a
  // first run, with an empty drawer of rings.
  char folder[] = "/tmp/advisor-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  setenv("XDG_CONFIG_HOME", folder, 1);
  setenv("XDG_DATA_HOME", folder, 1);

  const std::vector<Samples> samples =
      startup_timing::sampleKinds(self, {"empty", "bare", "advisor"}, runs);
  rmdir(folder);
  if (samples.empty()) return 1;
  startup_timing::printTable(samples, runs);
  const double advisor = median(samples[2].milliseconds);
  std::printf("advisor / bare: %.2f   advisor / empty: %.2f\n",
              advisor / median(samples[1].milliseconds), advisor / median(samples[0].milliseconds));
  return 0;
}
