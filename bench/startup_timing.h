// What the start-up benchmarks share: a child process that prints the moment
// its window is first exposed, with its resident memory then, and a harness
// that times the child from spawning it to that line.
//
// Child:   FirstExpose watcher; showWatched(window, watcher);
//          prints "shown <rss kB>" at the first Expose and ends the process.
// Harness: runChild(argv[0], "kind") runs "argv[0] --child=kind" and returns the
//          milliseconds to that line and the kilobytes it printed; {-1, -1} on failure.
//          sampleKinds(argv[0], {"bare", "program"}, runs) runs each kind that often,
//          the kinds taking turns, and printTable() prints their medians.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace startup_timing {

inline long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Prints "shown <rss kB>" and ends the process when the window is first exposed.
class FirstExpose : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      std::printf("shown %ld\n", residentKilobytes());
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }
};

// Shows `window`, its first Expose reported to `watcher`.
inline void showWatched(QWidget* window, FirstExpose& watcher) {
  window->winId();
  window->windowHandle()->installEventFilter(&watcher);
  window->show();
}

struct Sample {
  double milliseconds;
  long kilobytes;
};

inline Sample runChild(const std::string& self, const char* kind) {
  // Qt's warnings on the child's stderr would bury the figures; run it by hand to see them.
  const std::string command = "'" + self + "' --child=" + kind + " 2>/dev/null";
  const auto start = std::chrono::steady_clock::now();
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, -1};
  char line[128] = {};
  const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
  const auto end = std::chrono::steady_clock::now();
  pclose(pipe);
  long kilobytes = -1;
  if (!got || std::sscanf(line, "shown %ld", &kilobytes) != 1) return {-1, -1};
  return {std::chrono::duration<double, std::milli>(end - start).count(), kilobytes};
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The runs of one kind.
struct Samples {
  const char* kind;
  std::vector<double> milliseconds;
  std::vector<long> kilobytes;
};

// `runs` children of each kind, the kinds taking turns so that a machine
// growing busier weighs on all alike; empty when a child failed (said on stderr).
inline std::vector<Samples> sampleKinds(const std::string& self, std::vector<const char*> kinds,
                                        int runs) {
  std::vector<Samples> samples;
  for (const char* kind : kinds) samples.push_back({kind, {}, {}});
  for (int i = 0; i < runs; ++i)
    for (Samples& s : samples) {
      const Sample sample = runChild(self, s.kind);
      if (sample.milliseconds < 0) {
        std::fprintf(stderr, "the %s child failed\n", s.kind);
        return {};
      }
      s.milliseconds.push_back(sample.milliseconds);
      s.kilobytes.push_back(sample.kilobytes);
    }
  return samples;
}

// A line a kind: the median and least time, and the median resident set size.
inline void printTable(const std::vector<Samples>& samples, int runs) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("%-10s %8s %8s %10s  (median of %d runs, %s)\n", "window", "ms", "min ms", "RSS kB",
              runs, platform != nullptr ? platform : "offscreen");
  for (const Samples& s : samples)
    std::printf("%-10s %8.1f %8.1f %10ld\n", s.kind, median(s.milliseconds),
                *std::min_element(s.milliseconds.begin(), s.milliseconds.end()),
                median(s.kilobytes));
}

}  // namespace startup_timing
