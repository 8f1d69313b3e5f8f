#include "engine/powers_of_ten.h"

#include <cstdio>

#include "mpfr_model.h"
#include "test_support.h"

namespace {

using namespace engine;

// The fields in hex, and where the unit computes, the value in %La as well.
std::string hex(const ExtendedParts& parts) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "{0x%016llX, 0x%04X}",
                static_cast<unsigned long long>(parts.significand),
                static_cast<unsigned>(parts.biased_exponent));
  std::string text = buffer;
#if ZELOVIT_HARDWARE_EXTENDED
  std::snprintf(buffer, sizeof buffer, " %La",
                ext::from_parts(parts.significand, parts.biased_exponent));
  text += buffer;
#endif
  return text;
}

ext::extended x(double d) {
  return ext::from_double(d);
}

bool same(ext::extended a, ext::extended b) {
  return ext::equal(a, b);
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
  ext::extended exact = ext::from_int(1);
  for (int k = 0; k <= 27; ++k, exact = ext::mul(exact, ext::from_int(10))) {
    const auto& p = kPowersOfTenSmall[k];
    EXPECT_TRUE(same(ext::from_parts(p.significand, p.biased_exponent), exact)) << "10^" << k;
  }
}

TEST(ScaleByPowerOfTen, AppliesTheFactorsInOrder) {
  EXPECT_TRUE(same(scale_by_power_of_ten(x(1.5), 3), x(1500)));
  EXPECT_TRUE(same(scale_by_power_of_ten(x(1500), -3), x(1.5)));
  EXPECT_TRUE(same(scale_by_power_of_ten(x(7), 0), x(7)));
  EXPECT_TRUE(same(scale_by_power_of_ten(x(1), -5120), x(0)));
  const ext::extended ten_to_4000 = scale_by_power_of_ten(x(1), 4000);
  ASSERT_TRUE(ext::is_finite(ten_to_4000));
  EXPECT_TRUE(ext::less(x(0), scale_by_power_of_ten(ten_to_4000, -5119)));
  // 10^4932 is A = 10^4 after B = 10^320 after C = 10^4608: finite in extended.
  EXPECT_TRUE(ext::is_finite(scale_by_power_of_ten(x(1), 4932)));
  EXPECT_FALSE(ext::is_finite(scale_by_power_of_ten(x(12), 4932)));
}

// Every operation rounds to 64 bits: 1 + 2^−63 is not 1 (at 53 bits it would be).
TEST(ExtendedArithmetic, RoundsToSixtyFourBits) {
  const ext::extended tiny = ext::from_parts(0x8000000000000000, 16383 - 63);
  EXPECT_FALSE(same(ext::add(x(1), tiny), x(1)));
}

#if ZELOVIT_HARDWARE_EXTENDED
// The unit must round every operation to 64 bits: a precision control left
// at 53 bits (as some run-times set it) would change every result.
TEST(ExtendedUnit, RoundsToSixtyFourBits) {
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-63L;
  EXPECT_NE(one + tiny, one);
}
#endif

}  // namespace
