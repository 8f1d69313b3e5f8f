// Start-up cost of the program beside a bare Qt window of the same size.
//
// The harness starts itself as a child process, once per run and kind, the
// kinds taking turns; the child prints the moment its window is first exposed
// and its resident memory then, and exits. Reported: the median over the runs
// of the time from spawning the child to that line, and the median resident
// set size.
//
// usage: gui_startup_bench [RUNS]   (default 15; offscreen unless QT_QPA_PLATFORM is set)

#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "bench/startup_timing.h"
#include "ui/about_window/about_window.h"
#include "ui/main_window/main_window.h"

using about_window::AboutWindow;
using main_window::MainWindow;

namespace {

using startup_timing::FirstExpose;
using startup_timing::median;
using startup_timing::Samples;

int child(const char* kind, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  FirstExpose watcher;
  QWidget* shown = nullptr;
  if (std::strcmp(kind, "zelovit") == 0) {
    // Start-up as the program does it, up to the main window's first showing.
    app::setUpApplication();
    auto* mainWindow = new MainWindow;
    startup_timing::showWatched(mainWindow, watcher);
    auto* aboutWindow = new AboutWindow;
    app::connectWindows(*mainWindow, *aboutWindow);
    shown = mainWindow;
  } else {
    auto* bare = new QMainWindow;
    bare->setFixedSize(697, 475);
    startup_timing::showWatched(bare, watcher);
    shown = bare;
  }
  (void)shown;
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0) return child(argv[1] + 8, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string self = argv[0];
  const std::vector<Samples> samples = startup_timing::sampleKinds(self, {"bare", "zelovit"}, runs);
  if (samples.empty()) return 1;
  startup_timing::printTable(samples, runs);
  return 0;
}
