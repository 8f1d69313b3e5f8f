// The software extended format against the x87 unit itself, bit for bit and
// fault for fault, on random and adversarial operands for every operation:
// ties and near-ties, cancellation, subnormal and pseudo-denormal operands and
// results, the edges of overflow and underflow, the double's range, signed
// zeros, zero divisors, negative roots, infinities, NaNs and invalid encodings.
//
// The unit runs with every fault masked; its status word tells the faults that
// it would have trapped on. Each operation runs --cases=N cases (10^7 unless
// told) from operands drawn with --seed=S (0 unless told); a long run:
// extended_differential_test --cases=1000000000 --seed=$RANDOM.
// The engine's checked layer (whichever path it was built with) is held
// against the unit too, on a sample of the same cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/errors.h"
#include "engine/extended.h"
#include "engine/soft_extended.h"
#include "engine/uint128.h"

namespace {

using engine::soft::extended;
using engine::soft::Faults;
namespace soft = engine::soft;

std::uint64_t g_cases_per_operation = 10'000'000;
std::uint64_t g_seed = 0;  // added to each operation's own seed

// ---------------------------------------------------------------------------
// The unit: each operation in one asm block that clears the status, computes
// and reads the status back, so that nothing else can touch the flags between.

static_assert(sizeof(long double) >= 10 && LDBL_MANT_DIG == 64);

struct Unit {
  long double value;
  std::uint16_t status;
};
struct UnitDouble {
  double value;
  std::uint16_t status;
};

constexpr std::uint16_t kStatusInvalid = 0x01;
constexpr std::uint16_t kStatusZeroDivide = 0x04;
constexpr std::uint16_t kStatusOverflow = 0x08;

// The three trapping faults of a status word, in the software's bits.
Faults faults_of(std::uint16_t status) {
  return ((status & kStatusInvalid) != 0 ? soft::kInvalidOp : 0) |
         ((status & kStatusZeroDivide) != 0 ? soft::kZeroDivide : 0) |
         ((status & kStatusOverflow) != 0 ? soft::kOverflow : 0);
}

// st(0) ← st(0) op st(1) with a in st(0) and b in st(1).
Unit unit_add(long double a, long double b) {
  Unit r;
  asm volatile("fnclex\n\tfadd %%st(1), %%st\n\tfnstsw %1"
               : "=t"(r.value), "=a"(r.status)
               : "0"(a), "u"(b));
  return r;
}
Unit unit_sub(long double a, long double b) {
  Unit r;
  asm volatile("fnclex\n\tfsub %%st(1), %%st\n\tfnstsw %1"
               : "=t"(r.value), "=a"(r.status)
               : "0"(a), "u"(b));
  return r;
}
Unit unit_mul(long double a, long double b) {
  Unit r;
  asm volatile("fnclex\n\tfmul %%st(1), %%st\n\tfnstsw %1"
               : "=t"(r.value), "=a"(r.status)
               : "0"(a), "u"(b));
  return r;
}
Unit unit_div(long double a, long double b) {
  Unit r;
  asm volatile("fnclex\n\tfdiv %%st(1), %%st\n\tfnstsw %1"
               : "=t"(r.value), "=a"(r.status)
               : "0"(a), "u"(b));
  return r;
}
Unit unit_sqrt(long double a) {
  Unit r;
  asm volatile("fnclex\n\tfsqrt\n\tfnstsw %1" : "=t"(r.value), "=a"(r.status) : "0"(a));
  return r;
}
UnitDouble unit_to_double(long double a) {
  UnitDouble r;
  asm volatile("fnclex\n\tfstl %0\n\tfnstsw %1" : "=m"(r.value), "=a"(r.status) : "t"(a));
  return r;
}
Unit unit_from_double(double d) {
  Unit r;
  asm volatile("fnclex\n\tfldl %2\n\tfnstsw %1" : "=t"(r.value), "=a"(r.status) : "m"(d));
  return r;
}

long double to_unit(extended a) {
  long double x = 0;
  std::memcpy(&x, &a.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &a.sign_exponent, 2);
  return x;
}
extended from_unit(long double x) {
  extended a;
  std::memcpy(&a.significand, &x, 8);
  std::memcpy(&a.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return a;
}

bool same_bits(extended a, extended b) {
  return a.significand == b.significand && a.sign_exponent == b.sign_exponent;
}

std::string show(extended a) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "{0x%016llX, 0x%04X} %La",
                static_cast<unsigned long long>(a.significand), a.sign_exponent, to_unit(a));
  return buffer;
}
std::string show(double d) {
  char buffer[64];
  std::uint64_t bits;
  std::memcpy(&bits, &d, 8);
  std::snprintf(buffer, sizeof buffer, "0x%016llX %a", static_cast<unsigned long long>(bits), d);
  return buffer;
}
std::string show_faults(Faults f) {
  std::string s;
  if (f & soft::kInvalidOp) s += " invalid";
  if (f & soft::kZeroDivide) s += " zero-divide";
  if (f & soft::kOverflow) s += " overflow";
  return s.empty() ? " none" : s;
}

// ---------------------------------------------------------------------------
// Operands

constexpr int kBias = soft::kExponentBias;
constexpr int kTop = soft::kExponentAllOnes;
constexpr std::uint64_t kLead = soft::kLeadingBit;

class Operands {
 public:
  explicit Operands(std::uint64_t seed) : state_(seed + (g_seed << 8)) {}

  // splitmix64: fast, and every seed gives a full-period stream.
  std::uint64_t bits() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
  unsigned below(unsigned n) { return static_cast<unsigned>((bits() >> 32) * n >> 32); }
  int between(int lo, int hi) {
    return lo + static_cast<int>(below(static_cast<unsigned>(hi - lo + 1)));
  }
  bool coin() { return (bits() >> 63) != 0; }

  // A significand with its leading bit set, often with a structure that
  // makes roundings exact, tied or nearly tied.
  std::uint64_t significand() {
    const std::uint64_t r = bits();
    switch (below(8)) {
      case 0:  // a few leading bits, then zeros
        return kLead | (r & ~(~std::uint64_t{0} >> between(1, 63)));
      case 1:  // all ones below a point, maybe with a low bit or two changed
        return ((~std::uint64_t{0} << between(0, 63)) ^ (coin() ? r & 3 : 0)) | kLead;
      case 2:  // a power of two, maybe ± a small amount
        return kLead | (coin() ? r & 7 : 0);
      case 3:  // zeros under the leading bit, then random
        return kLead | (r >> between(1, 63));
      case 4:  // a short odd part somewhere
        return kLead | ((r & 0xFFFF) << between(0, 47));
      default:
        return kLead | r;
    }
  }

  // A significand for the subnormal field: below 2^63, sometimes tiny.
  std::uint64_t small_significand() {
    return coin() ? bits() >> between(1, 63) : significand() >> between(1, 63);
  }

  extended special() {
    const bool negative = coin();
    switch (below(9)) {
      case 0:
        return soft::from_parts(0, 0, negative);
      case 1:
        return soft::from_parts(kLead, kTop, negative);  // infinity
      case 2:                                            // a quiet NaN
        return soft::from_parts(kLead | (kLead >> 1) | (bits() >> between(2, 63)), kTop, negative);
      case 3:  // a signalling NaN
        return soft::from_parts(kLead | ((bits() >> 2) | 1) >> below(62), kTop, negative);
      case 4:  // the largest finite value
        return soft::from_parts(~std::uint64_t{0}, kTop - 1, negative);
      case 5:  // the smallest normal and the smallest subnormal
        return soft::from_parts(coin() ? kLead : 1, coin() ? 1 : 0, negative);
      case 6:  // a pseudo-denormal: the leading bit set with exponent 0
        return soft::from_parts(kLead | (bits() >> below(64) >> 1), 0, negative);
      case 7:  // an unnormal, pseudo-infinity or pseudo-NaN: refused by the unit
        return soft::from_parts(bits() >> 1 >> below(4), coin() ? kTop : between(1, kTop - 1),
                                negative);
      default:  // the default NaN
        return soft::from_parts(kLead | (kLead >> 1), kTop, true);
    }
  }

  // Any operand: finite values of every size, now and then a special one.
  extended any() {
    const bool negative = below(4) == 0;
    const unsigned kind = below(32);
    if (kind < 2) return special();
    if (kind < 5) return soft::from_parts(small_significand(), 0, negative);  // subnormal
    int exponent;
    if (kind < 12)
      exponent = between(1, kTop - 1);
    else if (kind < 14)
      exponent = between(kTop - 70, kTop - 1);
    else if (kind < 16)
      exponent = between(1, 70);
    else
      exponent = kBias + between(-80, 80);
    return soft::from_parts(significand(), exponent, negative);
  }

  // A finite operand with the given exponent, clamped into the format; below
  // 1 it becomes subnormal, its significand shifted down to match.
  extended with_exponent(int exponent, bool negative) {
    return with_exponent(exponent, negative, significand());
  }
  extended with_exponent(int exponent, bool negative, std::uint64_t s) {
    if (exponent >= kTop) exponent = kTop - 1;
    if (exponent < 1) {
      const int shift = 1 - exponent;
      s = shift >= 64 ? 0 : s >> shift;
      exponent = 0;
    }
    return soft::from_parts(s, exponent, negative);
  }

  // A second operand near a: the same exponent give or take a little, and
  // sometimes nearly the same significand (for cancellation).
  extended near(extended a) {
    const int ea = std::max(soft::exponent_field(a), 1);
    const bool negative = coin();
    switch (below(4)) {
      case 0: {  // a ± a few units in the last place
        const std::uint64_t delta = bits() & 0xF;
        std::uint64_t s = coin() ? a.significand + delta : a.significand - delta;
        if ((s & kLead) == 0 && soft::exponent_field(a) != 0) s = a.significand;
        return {s, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | soft::exponent_field(a))};
      }
      case 1:
        return with_exponent(ea + between(-2, 2), negative);
      default:
        return with_exponent(ea + between(-70, 70), negative);
    }
  }

 private:
  std::uint64_t state_;
};

// The inverse of an odd number modulo 2^64 (Newton's iteration doubles the
// correct low bits: 3, 6, 12, 24, 48, 96).
std::uint64_t inverse_mod_2_64(std::uint64_t odd) {
  std::uint64_t x = odd;  // right to 3 bits
  for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
  return x;
}

// s with s × (s + 1) ≡ t (mod 2^64), t even; s ≥ 2^63 (of the two roots, the
// high one), lifted bit by bit (the derivative 2s + 1 is odd).
std::uint64_t half_root(std::uint64_t t) {
  std::uint64_t s = 0;
  for (int i = 1; i < 64; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (((s * s + s - t) & bit) != 0) s |= bit;
  }
  return (s & kLead) != 0 ? s : ~s;  // the other root is −1 − s
}

// ---------------------------------------------------------------------------
// The checks

class Mismatches {
 public:
  explicit Mismatches(const char* operation) : operation_(operation) {}
  ~Mismatches() {
    if (count_ > 0)
      ADD_FAILURE() << count_ << " mismatches of " << operation_ << " in " << cases_ << " cases";
  }
  void count_case() { ++cases_; }
  bool stop() const { return count_ >= 20; }
  void report(const std::string& text) {
    if (count_++ < 20) ADD_FAILURE() << operation_ << ": " << text;
  }
  std::uint64_t cases() const { return cases_; }

 private:
  const char* operation_;
  std::uint64_t count_ = 0;
  std::uint64_t cases_ = 0;
};

// Runs the engine's checked operation and reports what it threw, as faults.
template <typename Operation>
std::optional<Faults> engine_fault(Operation op) {
  try {
    op();
    return Faults{0};
  } catch (const engine::EInvalidOp&) {
    return soft::kInvalidOp;
  } catch (const engine::EZeroDivide&) {
    return soft::kZeroDivide;
  } catch (const engine::EOverflow&) {
    return soft::kOverflow;
  } catch (...) {
    return std::nullopt;
  }
}

engine::ext::extended to_engine(extended a) {
#if ZELOVIT_HARDWARE_EXTENDED
  return to_unit(a);
#else
  return a;
#endif
}
extended from_engine(engine::ext::extended a) {
#if ZELOVIT_HARDWARE_EXTENDED
  return from_unit(a);
#else
  return a;
#endif
}

bool is_nan(extended a) {
  return soft::exponent_field(a) == kTop && (a.significand << 1) != 0;
}
bool is_unsupported(extended a) {
  return soft::exponent_field(a) != 0 && (a.significand & kLead) == 0;
}
// The engine never meets a NaN or an invalid encoding (an invalid operation
// faults before one could be stored); its checked layer is held to the unit
// on everything else.
bool engine_meets(extended a) {
  return !is_nan(a) && !is_unsupported(a);
}

using SoftBinary = extended (*)(extended, extended, Faults&);
using UnitBinary = Unit (*)(long double, long double);
using EngineBinary = engine::ext::extended (*)(engine::ext::extended, engine::ext::extended);

void check_binary(Mismatches& m, const char* name, SoftBinary soft_op, UnitBinary unit_op,
                  EngineBinary engine_op, extended a, extended b, bool sample_engine) {
  m.count_case();
  Faults faults = 0;
  const extended actual = soft_op(a, b, faults);
  const Unit expected = unit_op(to_unit(a), to_unit(b));
  const Faults expected_faults = faults_of(expected.status);
  if (!same_bits(actual, from_unit(expected.value)) || faults != expected_faults) {
    m.report(show(a) + " " + name + " " + show(b) + ": unit " + show(from_unit(expected.value)) +
             show_faults(expected_faults) + ", software " + show(actual) + show_faults(faults));
    return;
  }
  if (!sample_engine || !engine_meets(a) || !engine_meets(b)) return;
  engine::ext::extended result{};
  const auto thrown = engine_fault([&] { result = engine_op(to_engine(a), to_engine(b)); });
  if (thrown != expected_faults ||
      (expected_faults == 0 && !same_bits(from_engine(result), actual)))
    m.report(std::string("engine's checked ") + name + " on " + show(a) + ", " + show(b) +
             (thrown ? ": threw" + show_faults(*thrown) : ": threw something else") +
             ", the unit faults" + show_faults(expected_faults));
}

std::uint64_t cases() {
  return g_cases_per_operation;
}
bool sample(std::uint64_t i) {
  return i % 8 == 0;
}

// ---------------------------------------------------------------------------
// Addition and subtraction

// A pair whose exact sum has a tie or near-tie at the rounding point: b lies
// 64 ± a few binades below a, its top bits falling just under a's last bit.
std::pair<extended, extended> sum_tie(Operands& g) {
  const int ea = g.between(1, kTop - 1);
  const extended a = soft::from_parts(g.significand(), ea, g.coin());
  std::uint64_t s = kLead;
  switch (g.below(4)) {
    case 0:  // just above the power of two
      s |= g.bits() & 0xFF;
      break;
    case 1:  // a few bits under the leading one
      s |= g.bits() >> g.between(56, 63);
      break;
    case 2:
      s = g.significand();
      break;
  }
  return {a, g.with_exponent(ea - g.between(60, 68), g.coin(), s)};
}

void run_additive(const char* name, SoftBinary soft_op, UnitBinary unit_op, EngineBinary engine_op,
                  std::uint64_t seed) {
  Mismatches m(name);
  Operands g(seed);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    extended a, b;
    switch (g.below(8)) {
      case 0:
        a = g.any();
        b = g.any();
        break;
      case 1:
        std::tie(a, b) = sum_tie(g);
        break;
      case 2:  // cancellation: the same value, or nearly, of the other sign
        a = g.any();
        b = g.coin() ? soft::negate(a) : a;
        break;
      default:
        a = g.any();
        b = g.near(a);
    }
    if (g.coin()) std::swap(a, b);
    check_binary(m, name, soft_op, unit_op, engine_op, a, b, sample(i));
  }
}

TEST(SoftExtendedAgainstUnit, Adds) {
  run_additive("+", soft::add, unit_add, engine::ext::add, 1);
}

TEST(SoftExtendedAgainstUnit, Subtracts) {
  run_additive("-", soft::sub, unit_sub, engine::ext::sub, 2);
}

// ---------------------------------------------------------------------------
// Multiplication

// Significands whose 128-bit product has its low half 2^63 + δ (or 2^62 + δ
// when the product needs a shift to normalise): a tie for δ = 0, else a near-tie.
std::pair<std::uint64_t, std::uint64_t> product_tie(Operands& g) {
  const std::int64_t delta = g.coin() ? 0 : static_cast<std::int64_t>(g.bits() % 9) - 4;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::uint64_t b = g.bits() | kLead | 1;
    const std::uint64_t inverse = inverse_mod_2_64(b);
    for (const std::uint64_t target : {kLead, kLead >> 1}) {
      const std::uint64_t a = (target + static_cast<std::uint64_t>(delta)) * inverse;
      if ((a & kLead) == 0) continue;
      const bool normalized = engine::wide::mul_64x64(a, b).hi >> 63 != 0;
      if (normalized == (target == kLead)) return {a, b};
    }
  }
  return {g.significand(), g.significand()};
}

// A significand of nearly all ones with a divisor or factor of nearly a power
// of two, the result's exponent at the edge of the subnormals: rounding may
// carry out of them into the smallest normal value.
std::pair<extended, extended> subnormal_edge(Operands& g, bool for_division) {
  const int ea = g.between(1, kTop - 1);
  const extended a = soft::from_parts(~std::uint64_t{0} - (g.bits() & 0xFF), ea, g.coin());
  const int result_exponent = g.between(-2, 1);
  const int eb = for_division ? ea - result_exponent + kBias : result_exponent - ea + kBias;
  const std::uint64_t s = kLead | (g.coin() ? 0 : g.bits() & 3);
  return {a, soft::from_parts(s, std::clamp(eb, 1, kTop - 1), g.coin())};
}

// An exponent for b that puts a × b near the top of the range, into the
// subnormals, or anywhere.
int product_exponent(Operands& g, int ea) {
  switch (g.below(4)) {
    case 0:
      return kTop - 1 - ea + kBias + g.between(-3, 2);
    case 1:
      return 1 - ea + kBias + g.between(-70, 3);
    default:
      return g.between(1, kTop - 1);
  }
}

TEST(SoftExtendedAgainstUnit, Multiplies) {
  Mismatches m("*");
  Operands g(3);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    extended a, b;
    switch (g.below(7)) {
      case 0:
        a = g.any();
        b = g.any();
        break;
      case 1:
        std::tie(a, b) = subnormal_edge(g, false);
        break;
      case 2: {
        const auto [sa, sb] = product_tie(g);
        const int ea = g.between(1, kTop - 1);
        a = soft::from_parts(sa, ea, g.coin());
        b = soft::from_parts(sb, std::clamp(product_exponent(g, ea), 1, kTop - 1), g.coin());
        break;
      }
      default: {
        a = g.any();
        const int ea = std::max(soft::exponent_field(a), 1);
        b = g.with_exponent(product_exponent(g, ea), g.coin());
      }
    }
    if (g.coin()) std::swap(a, b);
    check_binary(m, "*", soft::mul, unit_mul, engine::ext::mul, a, b, sample(i));
  }
}

// ---------------------------------------------------------------------------
// Division

TEST(SoftExtendedAgainstUnit, Divides) {
  Mismatches m("/");
  Operands g(4);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    extended a = g.any(), b;
    const int ea = std::max(soft::exponent_field(a), 1);
    switch (g.below(9)) {
      case 0:
        b = g.any();
        break;
      case 8:
        std::tie(a, b) = subnormal_edge(g, true);
        break;
      case 1:  // a zero divisor
        b = soft::from_parts(0, 0, g.coin());
        break;
      case 2: {  // a power of two: exact, or tied once shifted into the subnormals
        const int eb = ea - 1 + kBias + g.between(0, 70);
        b = soft::from_parts(kLead, std::clamp(eb, 1, kTop - 1), g.coin());
        break;
      }
      case 3: {  // a × q ÷ q for a small q: exact quotients and ones just off
        const std::uint64_t q = (g.bits() & 0xFF) | 1;
        const auto p = engine::wide::mul_64x64(a.significand, q);
        const int shift = 64 - std::countl_zero(p.hi);
        const std::uint64_t s = shift == 0 ? p.lo : (p.hi << (64 - shift)) | (p.lo >> shift);
        a = soft::from_parts(s | kLead, std::clamp(ea, 1, kTop - 1), soft::is_negative(a));
        b = soft::from_parts(q << std::countl_zero(q), g.between(1, kTop - 1), g.coin());
        break;
      }
      default: {  // a quotient near the top of the range, in the subnormals, or near 1
        const int target = g.below(3) == 0 ? kTop - 1 : g.coin() ? 1 - g.between(-3, 70) : kBias;
        b = g.with_exponent(ea - target + kBias + g.between(-2, 2), g.coin());
      }
    }
    check_binary(m, "/", soft::div, unit_div, engine::ext::div, a, b, sample(i));
  }
}

// ---------------------------------------------------------------------------
// Square root

// n = s × (s + 1) − t for a small even t: √n lies within about t ÷ 2^65 of
// the midpoint s + ½, as close to a tie as a square root comes.
extended root_near_tie(Operands& g) {
  const std::int64_t t = 2 * (static_cast<std::int64_t>(g.bits() % 64) - 32);
  const std::uint64_t s = half_root(static_cast<std::uint64_t>(t));
  // s(s + 1) − t ≡ 0 (mod 2^64): n = (s(s + 1) − t) ÷ 2^64 exactly, in [2^62, 2^64).
  const auto square = engine::wide::add(engine::wide::mul_64x64(s, s), {0, s});
  const auto n = engine::wide::sub(
      square, {static_cast<std::uint64_t>(t < 0 ? -1 : 0), static_cast<std::uint64_t>(t)});
  const std::uint64_t high = n.hi;
  const int shift = std::countl_zero(high);
  // An even power of two keeps the root's bits: n × 2^(2k) for any k.
  const int k = g.between(-8000, 8000);
  return soft::from_parts(high << shift, kBias + 63 - shift + 2 * k, false);
}

TEST(SoftExtendedAgainstUnit, TakesSquareRoots) {
  Mismatches m("sqrt");
  Operands g(5);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    extended a;
    switch (g.below(6)) {
      case 0:
        a = root_near_tie(g);
        break;
      case 1: {  // an exact square
        const std::uint64_t r = g.bits() >> g.between(32, 63);
        const auto square = engine::wide::mul_64x64(r | 1, r | 1);
        const std::uint64_t s = square.lo;
        const int shift = std::countl_zero(s);
        a = soft::from_parts(s << shift, g.between(1, kTop - 1), false);
        break;
      }
      default:
        a = g.any();
    }
    m.count_case();
    Faults faults = 0;
    const extended actual = soft::sqrt(a, faults);
    const Unit expected = unit_sqrt(to_unit(a));
    const Faults expected_faults = faults_of(expected.status);
    if (!same_bits(actual, from_unit(expected.value)) || faults != expected_faults) {
      m.report(show(a) + ": unit " + show(from_unit(expected.value)) +
               show_faults(expected_faults) + ", software " + show(actual) + show_faults(faults));
      continue;
    }
    if (!sample(i) || !engine_meets(a)) continue;
    engine::ext::extended result{};
    const auto thrown = engine_fault([&] { result = engine::ext::sqrt(to_engine(a)); });
    if (thrown != expected_faults ||
        (expected_faults == 0 && !same_bits(from_engine(result), actual)))
      m.report("engine's checked sqrt on " + show(a) + " disagrees; the unit faults" +
               show_faults(expected_faults));
  }
}

// ---------------------------------------------------------------------------
// Conversions

bool same_double(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Values around the double's range and its ties: 11 dropped bits for a normal
// double, more for a subnormal one.
extended double_edge(Operands& g) {
  int unbiased;
  switch (g.below(4)) {
    case 0:
      unbiased = g.between(1019, 1026);
      break;
    case 1:
      unbiased = g.between(-1090, -1018);
      break;
    case 2:
      unbiased = g.between(-1022, 1023);
      break;
    default:
      unbiased = g.between(-16400, 16383);
  }
  std::uint64_t s = g.significand();
  if (g.coin()) s = (s & ~std::uint64_t{0x7FF}) | ((std::uint64_t{1} << 10) ^ (g.bits() & 1));
  return g.with_exponent(unbiased + kBias, g.coin(), s);
}

TEST(SoftExtendedAgainstUnit, RoundsToDouble) {
  Mismatches m("to_double");
  Operands g(6);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    const extended a = g.coin() ? double_edge(g) : g.any();
    m.count_case();
    Faults faults = 0;
    const double actual = soft::to_double(a, faults);
    const UnitDouble expected = unit_to_double(to_unit(a));
    const Faults expected_faults = faults_of(expected.status);
    if (!same_double(actual, expected.value) || faults != expected_faults) {
      m.report(show(a) + ": unit " + show(expected.value) + show_faults(expected_faults) +
               ", software " + show(actual) + show_faults(faults));
      continue;
    }
    if (!sample(i) || !engine_meets(a)) continue;
    double result = 0;
    const auto thrown = engine_fault([&] { result = engine::ext::to_double(to_engine(a)); });
    if (thrown != expected_faults || (expected_faults == 0 && !same_double(result, actual)))
      m.report("engine's checked to_double on " + show(a) + " disagrees");
  }
}

TEST(SoftExtendedAgainstUnit, LoadsDoublesAndIntegers) {
  Mismatches m("from_double, from_int");
  Operands g(7);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    std::uint64_t bits = g.bits();
    if (g.coin()) bits &= 0x800FFFFFFFFFFFFF | (std::uint64_t{g.coin() ? 0x7FFu : 0u} << 52);
    double d;
    std::memcpy(&d, &bits, 8);
    m.count_case();
    const extended loaded = soft::from_double(d);
    const Unit expected = unit_from_double(d);
    if (!same_bits(loaded, from_unit(expected.value)))
      m.report(show(d) + ": unit " + show(from_unit(expected.value)) + ", software " +
               show(loaded));
    if (!same_bits(from_engine(engine::ext::from_double(d)), loaded))
      m.report("engine's from_double of " + show(d));

    const auto n = static_cast<std::int64_t>(g.coin() ? g.bits() : g.bits() >> g.below(64));
    const extended from_int = soft::from_int(n);
    if (!same_bits(from_int, from_unit(static_cast<long double>(n))))
      m.report("from_int(" + std::to_string(n) + "): software " + show(from_int));
  }
}

// ---------------------------------------------------------------------------
// Integers: rounding to one and reading one off

// The engine's hardware recipe, here on the unit: (a + 2^63) − 2^63 below 2^63.
long double unit_round_to_integer(long double a) {
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  if (a >= kTwoTo63) return a;
  return unit_sub(unit_add(a, kTwoTo63).value, kTwoTo63).value;
}

TEST(SoftExtendedAgainstUnit, RoundsToIntegers) {
  Mismatches m("round_to_integer, to_uint64");
  Operands g(8);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    extended a;
    if (g.below(16) == 0) {
      a = g.coin() ? soft::from_parts(0, 0, g.coin()) : soft::from_parts(g.small_significand(), 0);
    } else {
      a = soft::from_parts(g.significand(), kBias + g.between(-3, 63));
    }
    m.count_case();
    const extended actual = soft::round_to_integer(a);
    const extended expected = from_unit(unit_round_to_integer(to_unit(a)));
    if (!same_bits(actual, expected)) {
      m.report("round_to_integer(" + show(a) + "): unit " + show(expected) + ", software " +
               show(actual));
      continue;
    }
    const std::uint64_t integer = soft::to_uint64(actual);
    if (integer != static_cast<std::uint64_t>(to_unit(actual)))
      m.report("to_uint64(" + show(actual) + ") = " + std::to_string(integer));
    if (sample(i) &&
        (!same_bits(from_engine(engine::ext::round_to_integer(to_engine(a))), actual) ||
         engine::ext::to_uint64(to_engine(actual)) != integer))
      m.report("engine's round_to_integer or to_uint64 on " + show(a));
  }
}

// ---------------------------------------------------------------------------
// Comparison

TEST(SoftExtendedAgainstUnit, Compares) {
  Mismatches m("comparison");
  Operands g(9);
  for (std::uint64_t i = 0; i < cases() && !m.stop(); ++i) {
    extended a = g.any(), b;
    switch (g.below(5)) {
      case 0:
        b = a;
        break;
      case 1:
        b = soft::negate(a);
        break;
      case 2:  // a pseudo-denormal and the normal value it equals
        a = soft::from_parts(kLead | g.bits(), 0, g.coin());
        b = soft::from_parts(a.significand, 1, g.coin());
        break;
      default:
        b = g.near(a);
    }
    if (g.coin()) std::swap(a, b);
    m.count_case();
    const long double x = to_unit(a), y = to_unit(b);
    const std::array<bool, 3> expected = {x < y, x <= y, x == y};
    const std::array<bool, 3> actual = {soft::less(a, b), soft::less_equal(a, b),
                                        soft::equal(a, b)};
    if (actual != expected)
      m.report(show(a) + " vs " + show(b) + ": unit <,<=,== " + std::to_string(expected[0]) +
               std::to_string(expected[1]) + std::to_string(expected[2]) + ", software " +
               std::to_string(actual[0]) + std::to_string(actual[1]) + std::to_string(actual[2]));
    const auto ea = to_engine(a), eb = to_engine(b);
    if (sample(i) && std::array<bool, 3>{engine::ext::less(ea, eb), engine::ext::less_equal(ea, eb),
                                         engine::ext::equal(ea, eb)} != expected)
      m.report("engine's comparison of " + show(a) + " and " + show(b));
  }
}

}  // namespace

// --cases=N sets the cases per operation and --seed=S draws other operands;
// every other argument is GoogleTest's.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--cases=")) {
      g_cases_per_operation = std::strtoull(argv[i] + 8, nullptr, 10);
    } else if (arg.starts_with("--seed=")) {
      g_seed = std::strtoull(argv[i] + 7, nullptr, 10);
    } else {
      std::fprintf(stderr, "unknown argument %s; use --cases=N and --seed=S\n", argv[i]);
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
