// A closed range of values an option accepts.
//
// Examples:
//   Range{1, 10}.holds(10)  -> true
//   Range{1, 10}.holds(0.5) -> false
#pragma once

namespace advice {

struct Range {
  double low, high;
  bool holds(double value) const { return value >= low && value <= high; }
};

}  // namespace advice
