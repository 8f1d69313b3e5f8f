// Small helpers shared by the engine tests.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/errors.h"
#include "engine/sizing.h"
#include "engine/soft_extended.h"

namespace engine_test {

// Doubles compared bit for bit, so that −0 and +0 differ.
inline std::uint64_t bits(double d) {
  return engine::bit_cast<std::uint64_t>(d);
}

inline std::string shortest(double d) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", d);
  return buffer;
}

#define EXPECT_SAME_DOUBLE(actual, expected)                                \
  EXPECT_EQ(::engine_test::bits(actual), ::engine_test::bits(expected))     \
      << #actual " is " << ::engine_test::shortest(actual) << ", expected " \
      << ::engine_test::shortest(expected)

// Matches an exception of type E whose what() is exactly `text`.
template <typename E>
auto ThrowsExactly(const std::string& text) {
  return testing::ThrowsMessage<E>(testing::StrEq(text));
}

// The inputs from twelve values in record order, b_max … f_khz.
inline engine::DesignInputs make_inputs(const std::array<double, 12>& v) {
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
}

// Phases 2 and 3 of a design on values: "adequate", "too_small", or the name
// of the fault's kind ("EOverflow" …), as the model and the raw output name them.
inline std::string sizing_outcome(const engine::DesignInputs& in, engine::DesignResults& out) {
  try {
    if (engine::assess_core(in, out) == engine::CoreVerdict::too_small) return "too_small";
    engine::size_windings(in, out);
    return "adequate";
  } catch (const engine::Exception& error) {
    return std::string(engine::kind_name(error.kind()));
  }
}

}  // namespace engine_test
