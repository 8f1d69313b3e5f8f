// Unsigned 128-bit arithmetic for the software extended format: exactly the
// few operations its significands need, on a pair of 64-bit halves.
//
// Where the compiler has `unsigned __int128` the product and the quotient use
// it; everywhere else they are built from 32-bit pieces. Both forms are always
// compiled (the portable one under `portable::`) so that a test can hold them
// against each other on a machine that has the native one; defining
// ZELOVIT_NO_INT128 makes the portable one the one in use.
//   mul_64x64(2^63, 6)                    -> {3, 0}
//   div_128_by_64({1, 0}, 3, remainder)   -> 0x5555555555555555, remainder 1
//   shift_right_jam({0, 5}, 2)            -> {0, 1 | 1}   (a bit shifted out sticks)
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace engine::wide {

struct uint128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;

  friend constexpr bool operator==(const uint128&, const uint128&) = default;
};

constexpr bool less(uint128 a, uint128 b) {
  return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

constexpr uint128 add(uint128 a, uint128 b) {
  const std::uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo), lo};
}

constexpr uint128 sub(uint128 a, uint128 b) {
  return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo};
}

constexpr int countl_zero(uint128 a) {
  return a.hi != 0 ? std::countl_zero(a.hi) : 64 + std::countl_zero(a.lo);
}

// a × 2^n, for n in [0, 128); bits shifted out of the top are lost.
constexpr uint128 shift_left(uint128 a, int n) {
  assert(n >= 0 && n < 128);
  if (n == 0) return a;
  if (n >= 64) return {a.lo << (n - 64), 0};
  return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}

// a ÷ 2^n with the bits shifted out ORed into the lowest bit ("jamming"), so
// that a rounding decided later still sees whether anything was lost. Any
// n ≥ 0; from 128 on, only that sticky bit is left.
constexpr uint128 shift_right_jam(uint128 a, int n) {
  assert(n >= 0);
  if (n == 0) return a;
  if (n >= 128) return {0, (a.hi | a.lo) != 0};
  if (n >= 64) {
    const std::uint64_t lost = (n == 64 ? 0 : a.hi << (128 - n)) | a.lo;
    return {0, (n == 64 ? a.hi : a.hi >> (n - 64)) | (lost != 0)};
  }
  const std::uint64_t lost = a.lo << (64 - n);
  return {a.hi >> n, (a.hi << (64 - n)) | (a.lo >> n) | (lost != 0)};
}

namespace portable {

// The exact product of two 64-bit numbers from four 32 × 32-bit products.
constexpr uint128 mul_64x64(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kLow32 = 0xFFFFFFFF;
  const std::uint64_t a1 = a >> 32, a0 = a & kLow32;
  const std::uint64_t b1 = b >> 32, b0 = b & kLow32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t p11 = a1 * b1;
  // The middle column: the high half of p00 and the low halves of p01, p10.
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

// n ÷ d for n.hi < d, so that the quotient fits 64 bits: long division in
// base 2^32 with two estimated quotient digits, each corrected by at most two
// steps (Knuth's algorithm D; the divisor is normalised first).
constexpr std::uint64_t div_128_by_64(uint128 n, std::uint64_t d, std::uint64_t& remainder) {
  assert(n.hi < d);
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const int s = std::countl_zero(d);
  d <<= s;
  const std::uint64_t d1 = d >> 32, d0 = d & (kBase - 1);
  const std::uint64_t top = s == 0 ? n.hi : (n.hi << s) | (n.lo >> (64 - s));
  const std::uint64_t low = n.lo << s;
  const std::uint64_t n1 = low >> 32, n0 = low & (kBase - 1);

  const auto digit = [&](std::uint64_t partial, std::uint64_t next) {
    std::uint64_t q = partial / d1;
    std::uint64_t r = partial - q * d1;
    while (q >= kBase || q * d0 > ((r << 32) | next)) {
      --q;
      r += d1;
      if (r >= kBase) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(top, n1);
  const std::uint64_t partial = (top << 32) + n1 - q1 * d;  // < d: fits 64 bits
  const std::uint64_t q0 = digit(partial, n0);
  remainder = ((partial << 32) + n0 - q0 * d) >> s;
  return (q1 << 32) | q0;
}

}  // namespace portable

#if defined(__SIZEOF_INT128__) && !defined(ZELOVIT_NO_INT128)

constexpr uint128 mul_64x64(std::uint64_t a, std::uint64_t b) {
  __extension__ using u128 = unsigned __int128;
  const u128 p = static_cast<u128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

constexpr std::uint64_t div_128_by_64(uint128 n, std::uint64_t d, std::uint64_t& remainder) {
  assert(n.hi < d);
  __extension__ using u128 = unsigned __int128;
  const u128 numerator = (static_cast<u128>(n.hi) << 64) | n.lo;
  const auto q = static_cast<std::uint64_t>(numerator / d);
  remainder = n.lo - q * d;  // the true remainder is below d: its low 64 bits say it all
  return q;
}

#else

constexpr uint128 mul_64x64(std::uint64_t a, std::uint64_t b) {
  return portable::mul_64x64(a, b);
}
constexpr std::uint64_t div_128_by_64(uint128 n, std::uint64_t d, std::uint64_t& remainder) {
  return portable::div_128_by_64(n, d, remainder);
}

#endif

}  // namespace engine::wide
