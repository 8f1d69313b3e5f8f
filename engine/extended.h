// Checked arithmetic in the 80-bit extended format.
//
// Every operation rounds to a 64-bit significand, to nearest with ties to even,
// and faults exactly where an x87 unit with invalid operation, division by zero
// and overflow unmasked would trap: the faulting result is never returned, an
// EInvalidOp, EZeroDivide or EOverflow is thrown instead. Underflow, subnormal
// operands and inexact results pass silently.
//
// The engine does all its arithmetic through these functions and never through
// bare operators, so that the representation of `extended` stays a detail of
// this header. Where long double is the x87 format, `extended` is long double
// and the unit does the work; everywhere else (or with ZELOVIT_SOFT_EXTENDED
// set to 1) it is the software format of soft_extended.h, which gives the same
// bits and the same faults. ZELOVIT_HARDWARE_EXTENDED tells which one is in use.
//
// Examples:
//   to_double(mul(from_double(1e300), from_double(1e300)))  -> throws EOverflow
//   div(from_double(1), from_double(0))                     -> throws EZeroDivide
//   div(from_double(0), from_double(0))                     -> throws EInvalidOp
//   sqrt(from_double(-0.0))                                 -> -0, no fault
//   less(from_int(1), from_double(1.5))                     -> true
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#ifndef ZELOVIT_SOFT_EXTENDED
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define ZELOVIT_SOFT_EXTENDED 0
#else
#define ZELOVIT_SOFT_EXTENDED 1
#endif
#endif

#if ZELOVIT_SOFT_EXTENDED
#define ZELOVIT_HARDWARE_EXTENDED 0
#include "engine/soft_extended.h"
#else
#define ZELOVIT_HARDWARE_EXTENDED 1
#endif

namespace engine::ext {

// Raise a fault: clear the sticky fault flags that the failed operation left
// (the next command must start with a clean unit), then throw.
[[noreturn]] void raise_invalid_op();
[[noreturn]] void raise_zero_divide();
[[noreturn]] void raise_overflow();

#if ZELOVIT_HARDWARE_EXTENDED

static_assert(std::numeric_limits<long double>::digits == 64 && LDBL_MANT_DIG == 64,
              "the hardware path needs long double to be the x87 80-bit extended format");
static_assert(std::numeric_limits<long double>::max_exponent == 16384);

using extended = long double;

// Clear the fault flags (invalid, division by zero, overflow) of the unit.
void clear_fault_flags();

// The extended value significand × 2^(biased_exponent − 16383 − 63), exactly:
// the format's own fields, with the explicit leading bit in the significand.
constexpr extended from_parts(std::uint64_t significand, int biased_exponent) {
  extended v = static_cast<extended>(significand);
  for (int shift = biased_exponent - 16383 - 63; shift > 0; --shift) v *= 2;
  for (int shift = biased_exponent - 16383 - 63; shift < 0; ++shift) v /= 2;
  return v;
}

constexpr extended from_double(double d) {
  return d;
}
constexpr extended from_int(std::int64_t i) {
  return static_cast<extended>(i);
}

inline bool is_finite(extended a) {
  return std::isfinite(a);
}

// A result that is NaN although no operand was, is an invalid operation; one
// that is infinite although every operand was finite, an overflow.
inline extended checked(extended r, extended a, extended b) {
  if (std::isfinite(r)) [[likely]]
    return r;
  if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) raise_invalid_op();
  if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) raise_overflow();
  return r;
}

inline extended add(extended a, extended b) {
  return checked(a + b, a, b);
}
inline extended sub(extended a, extended b) {
  return checked(a - b, a, b);
}
inline extended mul(extended a, extended b) {
  return checked(a * b, a, b);
}

inline extended div(extended a, extended b) {
  if (b == 0) [[unlikely]] {
    if (a == 0) raise_invalid_op();
    if (std::isfinite(a)) raise_zero_divide();
  }
  return checked(a / b, a, b);
}

// Correctly rounded square root; the root of −0 is −0 and no fault.
inline extended sqrt(extended a) {
  if (a < 0) [[unlikely]]
    raise_invalid_op();
  return std::sqrt(a);
}

// Store into a double: rounded to nearest, ties to even; overflow beyond the
// double range faults, a value too small becomes subnormal or zero silently.
inline double to_double(extended a) {
  const double d = static_cast<double>(a);
  if (std::isinf(d) && std::isfinite(a)) [[unlikely]]
    raise_overflow();
  return d;
}

// Unchecked forms for the steps that run with every fault off (parsing and
// digit generation); overflow shows as an infinite result.
inline extended mul_quiet(extended a, extended b) {
  return a * b;
}
inline extended div_quiet(extended a, extended b) {
  return a / b;
}
inline extended add_quiet(extended a, extended b) {
  return a + b;
}
inline extended negate(extended a) {
  return -a;
}

// Ordered comparisons; false when a NaN takes part.
inline bool less(extended a, extended b) {
  return a < b;
}
inline bool less_equal(extended a, extended b) {
  return a <= b;
}
inline bool equal(extended a, extended b) {
  return a == b;
}

// Round a non-negative value below 2^64 to an integral value, to nearest with
// ties to even: below 2^63, adding and removing 2^63 leaves exactly the integer
// part rounded (the sum's last significand bit has weight 1); from 2^63 on
// every extended value is already an integer.
inline extended round_to_integer(extended a) {
  constexpr extended kTwoTo63 = 9223372036854775808.0L;
  if (a >= kTwoTo63) return a;
  // Without fast-math the compiler may not fold (a + c) − c: both roundings happen.
  return (a + kTwoTo63) - kTwoTo63;
}

// An integral value in [0, 2^64) as an unsigned integer, read off the format's
// fields: the significand shifted down by the bits below the binary point.
inline std::uint64_t to_uint64(extended a) {
  if (a < 1) return 0;
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  static_assert(sizeof(extended) >= 10);
  std::memcpy(&significand, &a, sizeof significand);
  std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&a) + 8, sizeof sign_exponent);
  const int fraction_bits = 16383 + 63 - (sign_exponent & 0x7FFF);
  return significand >> fraction_bits;
}

#else  // the software format

using extended = soft::extended;

// The software format keeps no flags between operations: nothing to clear.
inline void clear_fault_flags() {}

constexpr extended from_parts(std::uint64_t significand, int biased_exponent) {
  return soft::from_parts(significand, biased_exponent);
}
constexpr extended from_double(double d) {
  return soft::from_double(d);
}
constexpr extended from_int(std::int64_t i) {
  return soft::from_int(i);
}

inline bool is_finite(extended a) {
  return soft::is_finite(a);
}

// Runs op(faults) and throws the fault it raised, if any (an operation raises
// at most one of the three).
template <typename Operation>
inline auto checked(Operation op) {
  soft::Faults faults = 0;
  const auto r = op(faults);
  if (faults != 0) [[unlikely]] {
    if ((faults & soft::kInvalidOp) != 0) raise_invalid_op();
    if ((faults & soft::kZeroDivide) != 0) raise_zero_divide();
    raise_overflow();
  }
  return r;
}

inline extended add(extended a, extended b) {
  return checked([&](soft::Faults& f) { return soft::add(a, b, f); });
}
inline extended sub(extended a, extended b) {
  return checked([&](soft::Faults& f) { return soft::sub(a, b, f); });
}
inline extended mul(extended a, extended b) {
  return checked([&](soft::Faults& f) { return soft::mul(a, b, f); });
}
inline extended div(extended a, extended b) {
  return checked([&](soft::Faults& f) { return soft::div(a, b, f); });
}
inline extended sqrt(extended a) {
  return checked([&](soft::Faults& f) { return soft::sqrt(a, f); });
}
inline double to_double(extended a) {
  return checked([&](soft::Faults& f) { return soft::to_double(a, f); });
}

inline extended mul_quiet(extended a, extended b) {
  soft::Faults ignored = 0;
  return soft::mul(a, b, ignored);
}
inline extended div_quiet(extended a, extended b) {
  soft::Faults ignored = 0;
  return soft::div(a, b, ignored);
}
inline extended add_quiet(extended a, extended b) {
  soft::Faults ignored = 0;
  return soft::add(a, b, ignored);
}
constexpr extended negate(extended a) {
  return soft::negate(a);
}

inline bool less(extended a, extended b) {
  return soft::less(a, b);
}
inline bool less_equal(extended a, extended b) {
  return soft::less_equal(a, b);
}
inline bool equal(extended a, extended b) {
  return soft::equal(a, b);
}

inline extended round_to_integer(extended a) {
  return soft::round_to_integer(a);
}
inline std::uint64_t to_uint64(extended a) {
  return soft::to_uint64(a);
}

#endif

}  // namespace engine::ext
