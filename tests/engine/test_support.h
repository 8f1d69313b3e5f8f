// Small helpers shared by the engine tests.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine_test {

// Doubles compared bit for bit, so that −0 and +0 differ.
inline std::uint64_t bits(double d) {
  return std::bit_cast<std::uint64_t>(d);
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

}  // namespace engine_test
