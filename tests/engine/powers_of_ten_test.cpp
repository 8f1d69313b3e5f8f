#include "engine/powers_of_ten.h"

#include <cstdio>

#include "mpfr_model.h"
#include "test_support.h"

namespace {

using namespace engine;

std::string hex(const ExtendedParts& parts) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%La",
                ext::from_parts(parts.significand, parts.biased_exponent));
  return buffer;
}

template <std::size_t N>
void expect_table(const std::array<ExtendedParts, N>& table, int step) {
  for (std::size_t i = 0; i < N; ++i) {
    const int k = static_cast<int>(i) * step;
    ExtendedParts expected{};
    model::nearest_power_of_ten(k, expected.significand, expected.biased_exponent);
    EXPECT_TRUE(table[i].significand == expected.significand &&
                table[i].biased_exponent == expected.biased_exponent)
        << "10^" << k << ": table " << hex(table[i]) << ", nearest " << hex(expected);
  }
}

TEST(PowersOfTen, AreTheNearestExtendedValues) {
  expect_table(kPowersOfTenSmall, 1);
  expect_table(kPowersOfTenMedium, 32);
  expect_table(kPowersOfTenLarge, 512);
}

TEST(PowersOfTen, UpTo27AreExact) {
  ext::extended exact = 1;
  for (int k = 0; k <= 27; ++k, exact *= 10) {
    const auto& p = kPowersOfTenSmall[k];
    EXPECT_EQ(ext::from_parts(p.significand, p.biased_exponent), exact) << "10^" << k;
  }
}

TEST(ScaleByPowerOfTen, AppliesTheFactorsInOrder) {
  EXPECT_EQ(scale_by_power_of_ten(1.5L, 3), 1500.0L);
  EXPECT_EQ(scale_by_power_of_ten(1500.0L, -3), 1.5L);
  EXPECT_EQ(scale_by_power_of_ten(7.0L, 0), 7.0L);
  EXPECT_EQ(scale_by_power_of_ten(1.0L, -5120), 0.0L);
  EXPECT_EQ(scale_by_power_of_ten(1e4000L, -5119) > 0, true);
  // 10^4932 is A = 10^4 after B = 10^320 after C = 10^4608: finite in extended.
  EXPECT_TRUE(std::isfinite(scale_by_power_of_ten(1.0L, 4932)));
  EXPECT_TRUE(std::isinf(scale_by_power_of_ten(12.0L, 4932)));
}

// The unit must round every operation to 64 bits: a precision control left
// at 53 bits (as some run-times set it) would change every result.
TEST(ExtendedUnit, RoundsToSixtyFourBits) {
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-63L;
  EXPECT_NE(one + tiny, one);
}

}  // namespace
