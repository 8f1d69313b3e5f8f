#include "engine/soft_extended.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "engine/uint128.h"

namespace engine::soft {

namespace {

using wide::uint128;

constexpr std::uint64_t kQuietBit = kLeadingBit >> 1;
constexpr std::uint64_t kHalf = kLeadingBit;  // one half, in bits below a significand
// The x87's default NaN ("real indefinite"), the result of an invalid operation.
constexpr extended kDefaultNaN = from_parts(kLeadingBit | kQuietBit, kExponentAllOnes, true);

constexpr extended infinity(bool negative) {
  return from_parts(kLeadingBit, kExponentAllOnes, negative);
}
constexpr extended zero(bool negative) {
  return from_parts(0, 0, negative);
}

// Encodings the x87 refuses as operands: a clear leading bit with a non-zero
// exponent (unnormals, pseudo-infinities and pseudo-NaNs).
constexpr bool is_unsupported(extended a) {
  return exponent_field(a) != 0 && (a.significand & kLeadingBit) == 0;
}
constexpr bool is_nan(extended a) {
  return exponent_field(a) == kExponentAllOnes && (a.significand << 1) != 0;
}
constexpr bool is_signaling(extended a) {
  return is_nan(a) && (a.significand & kQuietBit) == 0;
}
constexpr bool is_zero(extended a) {
  return exponent_field(a) == 0 && a.significand == 0;
}
// NaNs, infinities and invalid encodings: everything the arithmetic proper
// leaves to the special cases.
constexpr bool is_special(extended a) {
  return exponent_field(a) == kExponentAllOnes || is_unsupported(a);
}

constexpr extended quieted(extended a) {
  return {a.significand | kQuietBit, a.sign_exponent};
}

// A finite value as significand × 2^(exponent − 16383 − 63), the significand
// shifted so that its leading bit is set (subnormals get an exponent below 1).
struct Unpacked {
  std::uint64_t significand;
  int exponent;
};

// Precondition: a is finite, supported and not zero.
Unpacked normalized(extended a) {
  const int field = exponent_field(a);
  if (field != 0) return {a.significand, field};
  // A subnormal or pseudo-denormal: its exponent counts as 1.
  const int shift = std::countl_zero(a.significand);
  return {a.significand << shift, 1 - shift};
}

// The result of an operation with a NaN or an invalid encoding among its
// operands (b may be the same as a for one operand): an invalid encoding gives
// the default NaN, a signalling NaN is quieted and faults; of two NaNs the
// quiet one wins over a signalling one, else the larger significand, else the
// positive one.
extended propagate_nan(extended a, extended b, Faults& faults) {
  if (is_unsupported(a) || is_unsupported(b)) {
    faults |= kInvalidOp;
    return kDefaultNaN;
  }
  if (is_signaling(a) || is_signaling(b)) faults |= kInvalidOp;
  if (!is_nan(b)) return quieted(a);
  if (!is_nan(a)) return quieted(b);
  if (is_signaling(a) != is_signaling(b)) return is_signaling(a) ? b : a;
  if (a.significand != b.significand) return quieted(a.significand > b.significand ? a : b);
  return quieted(is_negative(a) ? b : a);
}

// Rounds sign × significand × 2^(exponent − 16383 − 127), with the significand
// normalised (bit 127 set), to the format: into the subnormals when the
// exponent is below 1, to an infinity with kOverflow when it ends above the
// largest finite one. Ties go to the even significand.
extended round_and_pack(bool negative, int exponent, uint128 significand, Faults& faults) {
  assert((significand.hi & kLeadingBit) != 0);
  if (exponent <= 0) {
    significand = wide::shift_right_jam(significand, 1 - exponent);
    exponent = 0;
  }
  std::uint64_t kept = significand.hi;
  const std::uint64_t rest = significand.lo;
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
    if (++kept == 0) {  // all ones rounded up: the next binade
      kept = kLeadingBit;
      ++exponent;
    }
  }
  if (exponent == 0 && (kept & kLeadingBit) != 0) exponent = 1;  // rounded up out of the subnormals
  if (exponent >= kExponentAllOnes) {
    faults |= kOverflow;
    return infinity(negative);
  }
  return from_parts(kept, exponent, negative);
}

// Normalises an exact, non-zero 128-bit significand, then rounds.
extended normalize_round_and_pack(bool negative, int exponent, uint128 significand,
                                  Faults& faults) {
  const int shift = wide::countl_zero(significand);
  return round_and_pack(negative, exponent - shift, wide::shift_left(significand, shift), faults);
}

// |a| + |b| with the given sign; both finite and supported.
extended add_magnitudes(extended a, extended b, bool negative, Faults& faults) {
  int ea = std::max(exponent_field(a), 1);
  int eb = std::max(exponent_field(b), 1);
  if (ea < eb) {
    std::swap(a, b);
    std::swap(ea, eb);
  }
  const uint128 x{a.significand, 0};
  const uint128 sum = wide::add(x, wide::shift_right_jam({b.significand, 0}, ea - eb));
  if (wide::less(sum, x)) {  // carried out of bit 127: the sum is in the next binade
    uint128 halved = wide::shift_right_jam(sum, 1);
    halved.hi |= kLeadingBit;
    return round_and_pack(negative, ea + 1, halved, faults);
  }
  if (sum == uint128{}) return zero(negative);
  return normalize_round_and_pack(negative, ea, sum, faults);
}

// |a| − |b| with a's sign, the sign flipping when |b| is larger; an exact
// zero is +0. Both finite and supported.
extended subtract_magnitudes(extended a, extended b, bool negative, Faults& faults) {
  int ea = std::max(exponent_field(a), 1);
  int eb = std::max(exponent_field(b), 1);
  if (ea < eb || (ea == eb && a.significand < b.significand)) {
    std::swap(a, b);
    std::swap(ea, eb);
    negative = !negative;
  }
  // With ea − eb ≥ 2 the difference keeps bit 126, so at most one bit of
  // normalisation moves the jammed sticky bit, and it stays below the rounding bit.
  const uint128 difference =
      wide::sub({a.significand, 0}, wide::shift_right_jam({b.significand, 0}, ea - eb));
  if (difference == uint128{}) return zero(false);
  return normalize_round_and_pack(negative, ea, difference, faults);
}

extended add_special(extended a, extended b, bool b_negative, Faults& faults) {
  if (is_nan(a) || is_nan(b) || is_unsupported(a) || is_unsupported(b))
    return propagate_nan(a, b, faults);
  const bool a_infinite = !is_finite(a);
  const bool b_infinite = !is_finite(b);
  if (a_infinite && b_infinite && is_negative(a) != b_negative) {  // ∞ − ∞
    faults |= kInvalidOp;
    return kDefaultNaN;
  }
  return a_infinite ? a : infinity(b_negative);
}

extended add_signed(extended a, extended b, bool b_negative, Faults& faults) {
  if (is_special(a) || is_special(b)) [[unlikely]]
    return add_special(a, b, b_negative, faults);
  if (is_negative(a) == b_negative) return add_magnitudes(a, b, b_negative, faults);
  return subtract_magnitudes(a, b, is_negative(a), faults);
}

// 2^−64 for the remainder r of a division by d: above, at or below one half of
// d, and whether it is zero at all, as the rounding needs to know.
std::uint64_t remainder_as_rest(std::uint64_t r, std::uint64_t d) {
  if (r == 0) return 0;
  const std::uint64_t other = d - r;
  if (r > other) return kHalf | 1;
  return r == other ? kHalf : 1;
}

// floor(√n) and n − floor(√n)² for n in [2^126, 2^128).
struct RootAndRemainder {
  std::uint64_t root;
  uint128 remainder;
};

// ⌈√((i + 1) × 2^24)⌉ for i = n.hi >> 56: an upper bound of √(n.hi) ÷ 2^16
// good to about 7 bits, where Newton's iteration starts.
constexpr std::array<std::uint32_t, 256> kRootSeeds = [] {
  std::array<std::uint32_t, 256> seeds{};
  for (std::uint64_t i = 0; i < seeds.size(); ++i) {
    const std::uint64_t x = (i + 1) << 24;
    std::uint64_t r = 0;  // ⌊√x⌋ < 2^17, bit by bit
    for (std::uint64_t bit = std::uint64_t{1} << 16; bit != 0; bit >>= 1)
      if ((r + bit) * (r + bit) <= x) r += bit;
    seeds[i] = static_cast<std::uint32_t>(r * r == x ? r : r + 1);
  }
  return seeds;
}();

// Newton's iteration s ← ⌊(s + ⌊n ÷ s⌋) ÷ 2⌋ never falls below ⌊√n⌋ when it
// starts above it, and doubles the correct bits with each step.
RootAndRemainder integer_root(uint128 n) {
  assert(n.hi >> 62 != 0);
  const std::uint64_t t = n.hi;
  std::uint64_t y = std::uint64_t{kRootSeeds[t >> 56]} << 16;  // ≥ √t
  y = (y + t / y) / 2;                                         // ≥ ⌊√t⌋, ~14 bits
  y = (y + t / y) / 2;                                         // ~28 bits
  // (y + 1) × 2^32 ≥ √((t + 1) × 2^64) > √n; capped at 2^64 − 1, still ≥ ⌊√n⌋.
  std::uint64_t s = y + 1 >= (std::uint64_t{1} << 32) ? ~std::uint64_t{0} : (y + 1) << 32;
  for (int step = 0; step < 2; ++step) {
    if (n.hi >= s) break;  // then n ÷ s ≥ 2^64 > s: s cannot be above ⌊√n⌋
    std::uint64_t remainder;
    const std::uint64_t q = wide::div_128_by_64(n, s, remainder);
    if (q >= s) break;
    s = q + (s - q) / 2;
  }
  while (wide::less(n, wide::mul_64x64(s, s))) --s;
  return {s, wide::sub(n, wide::mul_64x64(s, s))};
}

}  // namespace

extended add(extended a, extended b, Faults& faults) {
  return add_signed(a, b, is_negative(b), faults);
}

extended sub(extended a, extended b, Faults& faults) {
  return add_signed(a, b, !is_negative(b), faults);
}

extended mul(extended a, extended b, Faults& faults) {
  const bool negative = is_negative(a) != is_negative(b);
  if (is_special(a) || is_special(b)) [[unlikely]] {
    if (is_nan(a) || is_nan(b) || is_unsupported(a) || is_unsupported(b))
      return propagate_nan(a, b, faults);
    if (is_zero(a) || is_zero(b)) {  // 0 × ∞
      faults |= kInvalidOp;
      return kDefaultNaN;
    }
    return infinity(negative);
  }
  if (is_zero(a) || is_zero(b)) return zero(negative);
  const Unpacked x = normalized(a);
  const Unpacked y = normalized(b);
  // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
  const uint128 product = wide::mul_64x64(x.significand, y.significand);
  const int exponent = x.exponent + y.exponent - kExponentBias + 1;
  if ((product.hi & kLeadingBit) != 0) return round_and_pack(negative, exponent, product, faults);
  return round_and_pack(negative, exponent - 1, wide::shift_left(product, 1), faults);
}

extended div(extended a, extended b, Faults& faults) {
  const bool negative = is_negative(a) != is_negative(b);
  if (is_special(a) || is_special(b)) [[unlikely]] {
    if (is_nan(a) || is_nan(b) || is_unsupported(a) || is_unsupported(b))
      return propagate_nan(a, b, faults);
    if (!is_finite(a) && !is_finite(b)) {  // ∞ ÷ ∞
      faults |= kInvalidOp;
      return kDefaultNaN;
    }
    return is_finite(a) ? zero(negative) : infinity(negative);
  }
  if (is_zero(b)) {
    if (is_zero(a)) {
      faults |= kInvalidOp;
      return kDefaultNaN;
    }
    faults |= kZeroDivide;
    return infinity(negative);
  }
  if (is_zero(a)) return zero(negative);
  const Unpacked x = normalized(a);
  const Unpacked y = normalized(b);
  // Numerator x × 2^64 or x × 2^63, so that the quotient is in [2^63, 2^64).
  const bool smaller = x.significand < y.significand;
  const uint128 numerator =
      smaller ? uint128{x.significand, 0} : uint128{x.significand >> 1, x.significand << 63};
  std::uint64_t remainder;
  const std::uint64_t q = wide::div_128_by_64(numerator, y.significand, remainder);
  const int exponent = x.exponent - y.exponent + kExponentBias - (smaller ? 1 : 0);
  return round_and_pack(negative, exponent, {q, remainder_as_rest(remainder, y.significand)},
                        faults);
}

extended sqrt(extended a, Faults& faults) {
  if (is_special(a)) [[unlikely]] {
    if (is_nan(a) || is_unsupported(a)) return propagate_nan(a, a, faults);
    if (!is_negative(a)) return a;  // +∞
  }
  if (is_zero(a)) return a;
  if (is_negative(a)) {
    faults |= kInvalidOp;
    return kDefaultNaN;
  }
  const Unpacked x = normalized(a);
  // a = n × 2^(2k) with n = significand × 2^63 or × 2^64 in [2^126, 2^128),
  // whichever makes the power even; then √a = √n × 2^k.
  const int unbiased = x.exponent - kExponentBias;  // a = significand × 2^(unbiased − 63)
  const int shift = (unbiased & 1) != 0 ? 64 : 63;  // unbiased − 63 − shift even
  const uint128 n = wide::shift_left({0, x.significand}, shift);
  const int k = (unbiased - 63 - shift) / 2;
  const RootAndRemainder r = integer_root(n);
  // √n is never exactly halfway: above root + ½ exactly when the remainder exceeds root.
  std::uint64_t rest = 0;
  if (r.remainder != uint128{}) rest = wide::less({0, r.root}, r.remainder) ? kHalf | 1 : 1;
  // root × 2^k = root × 2^(exponent − 16383 − 63)
  return round_and_pack(false, k + 63 + kExponentBias, {r.root, rest}, faults);
}

double to_double(extended a, Faults& faults) {
  const bool negative = is_negative(a);
  const std::uint64_t sign = negative ? std::uint64_t{1} << 63 : 0;
  constexpr std::uint64_t kDoubleInfinity = 0x7FF0000000000000;
  if (is_special(a)) [[unlikely]] {
    if (is_unsupported(a)) {
      faults |= kInvalidOp;
      return engine::bit_cast<double>(0xFFF8000000000000);  // the double's default NaN
    }
    if (!is_nan(a)) return engine::bit_cast<double>(sign | kDoubleInfinity);
    if (is_signaling(a)) faults |= kInvalidOp;
    const std::uint64_t payload = (a.significand >> 11) & 0x000FFFFFFFFFFFFF;
    return engine::bit_cast<double>(sign | kDoubleInfinity | 0x0008000000000000 | payload);
  }
  if (is_zero(a)) return engine::bit_cast<double>(sign);

  const Unpacked x = normalized(a);
  const int unbiased = x.exponent - kExponentBias;  // a = significand × 2^(unbiased − 63)
  constexpr int kDoubleMinExponent = -1022;
  if (unbiased > 1023) {
    faults |= kOverflow;
    return engine::bit_cast<double>(sign | kDoubleInfinity);
  }
  // 53 bits are kept for a normal double; fewer, down to none, for a subnormal one.
  const int dropped = 11 + std::max(kDoubleMinExponent - unbiased, 0);
  if (dropped > 64) return engine::bit_cast<double>(sign);  // below half the smallest subnormal
  const std::uint64_t kept = dropped == 64 ? 0 : x.significand >> dropped;
  const std::uint64_t rest = dropped == 64 ? x.significand : x.significand << (64 - dropped);
  const bool up = rest > kHalf || (rest == kHalf && (kept & 1) != 0);
  // Normal: exponent field − 1 above a 53-bit significand, so that its leading
  // bit (and a carry out of it) adds the missing one. Subnormal: the bits alone.
  const std::uint64_t field_below =
      unbiased >= kDoubleMinExponent ? static_cast<std::uint64_t>(unbiased + 1022) << 52 : 0;
  const std::uint64_t bits = field_below + kept + (up ? 1 : 0);
  if (bits >= kDoubleInfinity) {
    faults |= kOverflow;
    return engine::bit_cast<double>(sign | kDoubleInfinity);
  }
  return engine::bit_cast<double>(sign | bits);
}

extended round_to_integer(extended a) {
  assert(!is_negative(a) || is_zero(a));
  const int unbiased = exponent_field(a) - kExponentBias;
  if (unbiased >= 63) return a;
  if (exponent_field(a) == 0 || unbiased < -1) return zero(false);
  const int dropped = 63 - unbiased;  // 1 … 64 fraction bits
  const std::uint64_t kept = dropped == 64 ? 0 : a.significand >> dropped;
  const std::uint64_t rest = a.significand << (64 - dropped);
  const bool up = rest > kHalf || (rest == kHalf && (kept & 1) != 0);
  return from_magnitude(kept + (up ? 1 : 0), false);
}

std::uint64_t to_uint64(extended a) {
  const int unbiased = exponent_field(a) - kExponentBias;
  if (is_negative(a) || unbiased < 0) return 0;
  assert(unbiased < 64);
  return a.significand >> (63 - unbiased);
}

namespace {

// The magnitude as one ordered number: effective exponent above significand
// (a pseudo-denormal thus equals the normal value it stands for).
uint128 magnitude(extended a) {
  const int field = exponent_field(a);
  return {static_cast<std::uint64_t>(field == 0 && a.significand != 0 ? 1 : field), a.significand};
}

bool unordered(extended a, extended b) {
  return is_nan(a) || is_nan(b) || is_unsupported(a) || is_unsupported(b);
}

}  // namespace

bool less(extended a, extended b) {
  if (unordered(a, b) || (is_zero(a) && is_zero(b))) return false;
  if (is_negative(a) != is_negative(b)) return is_negative(a);
  return is_negative(a) ? wide::less(magnitude(b), magnitude(a))
                        : wide::less(magnitude(a), magnitude(b));
}

bool equal(extended a, extended b) {
  if (unordered(a, b)) return false;
  if (is_zero(a) && is_zero(b)) return true;
  return is_negative(a) == is_negative(b) && magnitude(a) == magnitude(b);
}

bool less_equal(extended a, extended b) {
  return less(a, b) || equal(a, b);
}

}  // namespace engine::soft
