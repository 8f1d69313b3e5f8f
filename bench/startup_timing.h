// What the start-up benchmarks share: a child process that prints the moment
// its window is first exposed, with its resident memory then, and a harness
// that times the child from spawning it to that line.
//
// Child:   FirstExpose watcher; window->windowHandle()->installEventFilter(&watcher);
//          prints "shown <rss kB>" at the first Expose and ends the process.
// Harness: runChild(argv[0], "kind") runs "argv[0] --child=kind" and returns the
//          milliseconds to that line and the kilobytes it printed; {-1, -1} on failure.
#pragma once

#include <QEvent>
#include <QObject>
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

}  // namespace startup_timing
