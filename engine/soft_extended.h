// The 80-bit extended format in software, bit for bit as the x87 unit computes
// it with 64-bit precision and rounding to nearest, ties to even.
//
// A value is the format's own two fields: a 64-bit significand with an explicit
// leading bit and a 16-bit word holding the sign and the 15-bit exponent (bias
// 16383). Results are correctly rounded over the whole extended range,
// subnormals included (the smallest is 2^−16445, and underflow is silent); an
// overflow gives an infinity, an invalid operation the x87's default NaN, and a
// NaN operand propagates as the x87 propagates it. Operands may be any
// encoding the x87 accepts, pseudo-denormals too (their exponent counts as 1);
// unnormals, pseudo-infinities and pseudo-NaNs are invalid operands, as there.
//
// An operation ORs into `faults` each fault that an x87 unit with invalid
// operation, division by zero and overflow unmasked would trap on, and returns
// what the unit returns with them masked.
//
// Examples (1, 0, 3, 2^63 written for the extended values):
//   add(1, from_parts(0x8000000000000000, 16383 - 64), f)  -> 1   (a tie: to even)
//   div(1, 0, f)                 -> +infinity, f has kZeroDivide
//   div(0, 0, f)                 -> the default NaN, f has kInvalidOp
//   sqrt(negate(0), f)           -> −0, no fault
//   to_double(from_parts(0xFFFFFFFFFFFFFC00, 16383 + 1023), f)  -> +infinity, f has kOverflow
//   round_to_integer(2.5)        -> 2
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace engine {

// std::bit_cast where the standard library has it; elsewhere the compiler's
// own built-in, or, failing that, a copy of the bytes (then not constexpr).
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#elif defined(__has_builtin)
#if __has_builtin(__builtin_bit_cast)
  return __builtin_bit_cast(To, from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

}  // namespace engine

namespace engine::soft {

struct extended {
  std::uint64_t significand = 0;    // with the explicit leading bit
  std::uint16_t sign_exponent = 0;  // sign in bit 15, biased exponent in bits 0–14
};

using Faults = unsigned;
inline constexpr Faults kInvalidOp = 1;
inline constexpr Faults kZeroDivide = 2;
inline constexpr Faults kOverflow = 4;

inline constexpr int kExponentBias = 16383;
inline constexpr int kExponentAllOnes = 0x7FFF;  // infinities and NaNs
inline constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// significand × 2^(biased_exponent − 16383 − 63), negated when asked: the fields as given.
constexpr extended from_parts(std::uint64_t significand, int biased_exponent,
                              bool negative = false) {
  return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased_exponent)};
}

constexpr bool is_negative(extended a) {
  return (a.sign_exponent >> 15) != 0;
}
constexpr int exponent_field(extended a) {
  return a.sign_exponent & kExponentAllOnes;
}

// An integer below 2^64 in magnitude, exactly.
constexpr extended from_magnitude(std::uint64_t magnitude, bool negative) {
  if (magnitude == 0) return from_parts(0, 0, negative);
  const int shift = std::countl_zero(magnitude);
  return from_parts(magnitude << shift, kExponentBias + 63 - shift, negative);
}

constexpr extended from_int(std::int64_t i) {
  const std::uint64_t magnitude = i < 0 ? 0 - static_cast<std::uint64_t>(i) : i;
  return from_magnitude(magnitude, i < 0);
}

// Exact for every double; a NaN comes out quiet, as the unit loads it.
constexpr extended from_double(double d) {
  static_assert(std::numeric_limits<double>::is_iec559);
  const auto bits = engine::bit_cast<std::uint64_t>(d);
  const bool negative = (bits >> 63) != 0;
  const int field = static_cast<int>(bits >> 52) & 0x7FF;
  const std::uint64_t fraction = bits & 0x000FFFFFFFFFFFFF;
  constexpr int kDoubleBias = 1023;
  if (field == 0x7FF) {
    const std::uint64_t payload = fraction << 11;
    return from_parts(kLeadingBit | (fraction != 0 ? (kLeadingBit >> 1) | payload : 0),
                      kExponentAllOnes, negative);
  }
  if (field != 0)
    return from_parts(kLeadingBit | (fraction << 11), field - kDoubleBias + kExponentBias,
                      negative);
  if (fraction == 0) return from_parts(0, 0, negative);
  // A subnormal double, fraction × 2^−1074, becomes a normal extended value.
  const int shift = std::countl_zero(fraction);
  return from_parts(fraction << shift, -1074 + 63 - shift + kExponentBias, negative);
}

constexpr extended negate(extended a) {
  return {a.significand, static_cast<std::uint16_t>(a.sign_exponent ^ 0x8000)};
}

constexpr bool is_finite(extended a) {
  return exponent_field(a) != kExponentAllOnes;
}

extended add(extended a, extended b, Faults& faults);
extended sub(extended a, extended b, Faults& faults);
extended mul(extended a, extended b, Faults& faults);
extended div(extended a, extended b, Faults& faults);
// Correctly rounded; the root of −0 is −0.
extended sqrt(extended a, Faults& faults);

// Rounded to double, to nearest with ties to even, into the double's
// subnormals too; beyond the double range after rounding: an infinity and
// kOverflow.
double to_double(extended a, Faults& faults);

// For a value in [−0, 2^64): the nearest integer, ties to even; +0 for any
// value below one half. From 2^63 on every value is already an integer.
extended round_to_integer(extended a);
// For an integral value in [0, 2^64): that integer.
std::uint64_t to_uint64(extended a);

// Ordered comparisons: false whenever a NaN (or an invalid encoding) takes
// part; −0 equals +0.
bool less(extended a, extended b);
bool less_equal(extended a, extended b);
bool equal(extended a, extended b);

}  // namespace engine::soft
