// Scaling by a power of ten in the extended format, shared by parsing and
// digit generation.
//
// x × 10^n (or x ÷ 10^−n) is formed with up to three factors, each the
// extended value nearest to its power of ten, in this order:
//   A = 10^(m mod 32), always;  B = 10^(32 × ((m div 32) mod 16)) unless 1;
//   C = 10^(512 × (m div 512)) unless 1;       with m = |n|.
// For n ≤ −5120 the result is 0. Overflow shows as an infinite result (the
// callers run this with faults off and look at the result).
//   scale_by_power_of_ten(1.5, 3)   -> 1500
//   scale_by_power_of_ten(1, -5120) -> 0
#pragma once

#include <array>

#include "engine/extended.h"

namespace engine {

struct ExtendedParts {
  std::uint64_t significand;  // with the explicit leading bit
  int biased_exponent;        // bias 16383
};

// 10^0 … 10^31; up to 10^27 exact.
extern const std::array<ExtendedParts, 32> kPowersOfTenSmall;
// 10^0, 10^32, 10^64 … 10^480.
extern const std::array<ExtendedParts, 16> kPowersOfTenMedium;
// 10^0, 10^512, 10^1024 … 10^4608.
extern const std::array<ExtendedParts, 10> kPowersOfTenLarge;

// Precondition: n < 5120.
ext::extended scale_by_power_of_ten(ext::extended x, int n);

}  // namespace engine
