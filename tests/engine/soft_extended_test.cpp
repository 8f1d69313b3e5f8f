// The software extended format on any machine: the examples of its headers,
// and the portable 128-bit arithmetic under it (long division and product
// checked by their defining identities, and against the compiler's own
// 128-bit integers where there are some).
#include "engine/soft_extended.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "engine/uint128.h"
#include "test_support.h"

namespace {

using namespace engine;
using soft::extended;
using wide::uint128;

constexpr std::uint64_t kLead = soft::kLeadingBit;
constexpr int kBias = soft::kExponentBias;

extended one() {
  return soft::from_int(1);
}

std::string fields(extended a) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "{0x%016llX, 0x%04X}",
                static_cast<unsigned long long>(a.significand), a.sign_exponent);
  return buffer;
}

#define EXPECT_SAME_EXTENDED(actual, expected) \
  EXPECT_EQ(fields(actual), fields(expected)) << #actual

TEST(SoftExtended, RoundsTiesToEven) {
  soft::Faults faults = 0;
  const extended half_unit = soft::from_parts(kLead, kBias - 64);  // 2^−64: half of 1's last bit
  EXPECT_SAME_EXTENDED(soft::add(one(), half_unit, faults), one());
  // 1 + 2^−63 is odd in its last bit: adding half a unit more rounds up to even.
  const extended odd = soft::from_parts(kLead | 1, kBias);
  EXPECT_SAME_EXTENDED(soft::add(odd, half_unit, faults), soft::from_parts(kLead | 2, kBias));
  EXPECT_EQ(faults, 0u);
}

TEST(SoftExtended, FaultsWhereTheUnitTraps) {
  using Operation = extended (*)(soft::Faults&);
  const extended infinity = soft::from_parts(kLead, 0x7FFF);
  const extended default_nan = soft::from_parts(0xC000000000000000, 0x7FFF, true);
  const struct {
    const char* what;
    Operation operation;
    extended expected;
    soft::Faults faults;
  } cases[] = {
      {"1 / 0", [](soft::Faults& f) { return soft::div(one(), soft::from_int(0), f); }, infinity,
       soft::kZeroDivide},
      {"1 / -0",
       [](soft::Faults& f) { return soft::div(one(), soft::negate(soft::from_int(0)), f); },
       soft::negate(infinity), soft::kZeroDivide},
      {"0 / 0", [](soft::Faults& f) { return soft::div(soft::from_int(0), soft::from_int(0), f); },
       default_nan, soft::kInvalidOp},
      {"sqrt(-3)", [](soft::Faults& f) { return soft::sqrt(soft::from_int(-3), f); }, default_nan,
       soft::kInvalidOp},
      {"sqrt(-0)", [](soft::Faults& f) { return soft::sqrt(soft::negate(soft::from_int(0)), f); },
       soft::negate(soft::from_int(0)), 0},
      {"largest * 3",
       [](soft::Faults& f) {
         return soft::mul(soft::from_parts(~std::uint64_t{0}, 0x7FFE), soft::from_int(3), f);
       },
       infinity, soft::kOverflow},
      {"inf - inf",
       [](soft::Faults& f) {
         const extended inf = soft::from_parts(kLead, 0x7FFF);
         return soft::sub(inf, inf, f);
       },
       default_nan, soft::kInvalidOp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    soft::Faults faults = 0;
    EXPECT_SAME_EXTENDED(c.operation(faults), c.expected);
    EXPECT_EQ(faults, c.faults);
  }
}

TEST(SoftExtended, StoresIntoDoubles) {
  soft::Faults faults = 0;
  // Half a unit above the largest double rounds, to even, beyond the range.
  EXPECT_EQ(soft::to_double(soft::from_parts(0xFFFFFFFFFFFFFC00, kBias + 1023), faults),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(faults, soft::kOverflow);
  faults = 0;
  // Just below that it is the largest double, and no fault.
  EXPECT_SAME_DOUBLE(soft::to_double(soft::from_parts(0xFFFFFFFFFFFFFBFF, kBias + 1023), faults),
                     std::numeric_limits<double>::max());
  // Three quarters of the smallest subnormal rounds up to it; a quarter, to +0.
  EXPECT_SAME_DOUBLE(soft::to_double(soft::from_parts(0xC000000000000000, kBias - 1075), faults),
                     std::numeric_limits<double>::denorm_min());
  EXPECT_SAME_DOUBLE(soft::to_double(soft::from_parts(kLead, kBias - 1076), faults), 0.0);
  // A tie between 0 and the smallest subnormal goes to 0, the even one.
  EXPECT_SAME_DOUBLE(soft::to_double(soft::from_parts(kLead, kBias - 1075, true), faults), -0.0);
  EXPECT_EQ(faults, 0u);
  for (const double d : {0.1, -2.5e-310, 1.7976931348623157e308, 4.9e-324, -0.0})
    EXPECT_SAME_DOUBLE(soft::to_double(soft::from_double(d), faults), d);
}

TEST(SoftExtended, RoundsToIntegersTiesToEven) {
  const struct {
    extended value;
    std::uint64_t integer;
  } cases[] = {
      {soft::from_double(2.5), 2},
      {soft::from_double(3.5), 4},
      {soft::from_double(0.5), 0},
      {soft::from_double(0.75), 1},
      {soft::from_parts(1, 0), 0},                                        // the smallest subnormal
      {soft::from_parts(kLead | 1, kBias + 62), std::uint64_t{1} << 62},  // 2^62 + ½
      {soft::from_parts(kLead | 3, kBias + 62), (std::uint64_t{1} << 62) + 2},  // 2^62 + 1½
      {soft::from_parts(~std::uint64_t{0}, kBias + 63), ~std::uint64_t{0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fields(c.value));
    EXPECT_EQ(soft::to_uint64(soft::round_to_integer(c.value)), c.integer);
  }
}

TEST(SoftExtended, ComparesAsNumbers) {
  const extended nan = soft::from_parts(0xC000000000000000, 0x7FFF);
  const extended zero = soft::from_int(0);
  EXPECT_TRUE(soft::less(soft::from_int(1), soft::from_double(1.5)));
  EXPECT_TRUE(soft::less(soft::from_int(-2), soft::from_int(-1)));
  EXPECT_TRUE(soft::equal(zero, soft::negate(zero)));
  EXPECT_FALSE(soft::less(soft::negate(zero), zero));
  EXPECT_FALSE(soft::less_equal(nan, nan));
  EXPECT_FALSE(soft::equal(nan, nan));
  // A pseudo-denormal equals the normal number it stands for.
  EXPECT_TRUE(soft::equal(soft::from_parts(kLead, 0), soft::from_parts(kLead, 1)));
}

// ---------------------------------------------------------------------------
// 128-bit arithmetic

TEST(Uint128, MultipliesAndDividesTheExamples) {
  EXPECT_EQ(wide::mul_64x64(kLead, 6), (uint128{3, 0}));
  EXPECT_EQ(wide::portable::mul_64x64(kLead, 6), (uint128{3, 0}));
  std::uint64_t remainder = 0;
  EXPECT_EQ(wide::div_128_by_64({1, 0}, 3, remainder), 0x5555555555555555u);
  EXPECT_EQ(remainder, 1u);
  EXPECT_EQ(wide::portable::div_128_by_64({1, 0}, 3, remainder), 0x5555555555555555u);
  EXPECT_EQ(remainder, 1u);
}

TEST(Uint128, ShiftsWithASticky) {
  EXPECT_EQ(wide::shift_right_jam({0, 5}, 2), (uint128{0, 1 | 1}));
  EXPECT_EQ(wide::shift_right_jam({0, 4}, 2), (uint128{0, 1}));
  EXPECT_EQ(wide::shift_right_jam({1, 0}, 64), (uint128{0, 1}));
  EXPECT_EQ(wide::shift_right_jam({1, 1}, 64), (uint128{0, 1}));
  EXPECT_EQ(wide::shift_right_jam({2, 1}, 65), (uint128{0, 1 | 1}));
  EXPECT_EQ(wide::shift_right_jam({kLead, 0}, 127), (uint128{0, 1}));
  EXPECT_EQ(wide::shift_right_jam({0, 1}, 500), (uint128{0, 1}));
  EXPECT_EQ(wide::shift_right_jam({0, 0}, 500), (uint128{0, 0}));
  EXPECT_EQ(wide::shift_left({0, 3}, 127), (uint128{kLead, 0}));
}

// Numbers with long runs of ones and zeros, where carries and corrections live.
std::uint64_t operand(std::mt19937_64& random) {
  const std::uint64_t r = random();
  switch (random() % 4) {
    case 0:
      return ~std::uint64_t{0} >> (r % 64);
    case 1:
      return (std::uint64_t{1} << (r % 64)) + (r >> 58) - 32;
    default:
      return r >> (random() % 64);
  }
}

TEST(Uint128, MultipliesAndDividesExactly) {
  std::mt19937_64 random(128);
  for (int i = 0; i < 1'000'000; ++i) {
    const std::uint64_t a = operand(random);
    const std::uint64_t b = operand(random);
    const uint128 product = wide::portable::mul_64x64(a, b);
    // The product's low half is the wrapped product; its high half, checked
    // through the long division: (a × b) ÷ b = a when b ≠ 0.
    ASSERT_EQ(product.lo, a * b);
    if (b == 0) continue;
    std::uint64_t remainder = ~std::uint64_t{0};
    if (product.hi < b) {
      ASSERT_EQ(wide::portable::div_128_by_64(product, b, remainder), a) << a << " * " << b;
      ASSERT_EQ(remainder, 0u);
    }
    // n = q × d + r with r < d, for n = {hi < d, anything}.
    const uint128 n{operand(random) % b, operand(random)};
    const std::uint64_t q = wide::portable::div_128_by_64(n, b, remainder);
    ASSERT_LT(remainder, b);
    ASSERT_EQ(wide::add(wide::portable::mul_64x64(q, b), {0, remainder}), n)
        << std::hex << n.hi << ":" << n.lo << " / " << b;
#if defined(__SIZEOF_INT128__)
    ASSERT_EQ(wide::mul_64x64(a, b), product);
    std::uint64_t native_remainder;
    ASSERT_EQ(wide::div_128_by_64(n, b, native_remainder), q);
    ASSERT_EQ(native_remainder, remainder);
#endif
  }
}

}  // namespace
