/*
 * Evaluates the engine's sizing steps and its fixed-point formatting with MPFR at 64-bit
 * precision, so that tests can compare the engine bit for bit. Every value lives in an X, which
 * owns one mpfr_t. Each operation is subnormalized and then checked, and a fault is thrown as
 * Fault. run_design holds the extended exponent range for its whole run, stores each step into a
 * double through put, and carries on from that stored double. The first Fault becomes the outcome,
 * and the members after it stay unwritten. format_fixed scales by up to three power-of-ten
 * factors, rounds to 18 digits and lays out fixed or exponent text.
 */
#include "mpfr_model.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace model {

namespace {

// The extended format's 64-bit significand; a double's 53 bits always fit, so from_double never
// rounds.
constexpr mpfr_prec_t kPrecision = 64;
constexpr mpfr_exp_t kExtendedEmin = -16444;  // smallest subnormal 2^-16445
// MPFR counts exponents for a significand in [1/2, 1), so emax 16384 keeps the largest finite
// value just below 2^16384, and overflow beyond it yields infinity.
constexpr mpfr_exp_t kExtendedEmax = 16384;

// Carries the fault's outcome out of any nested step to the single catch in run_design.
struct Fault {
  Outcome outcome;
};

// One extended value.
class X {
 public:
  // Every X starts as +0 at 64 bits; the copy constructor delegates here so that v_ is initialised
  // before mpfr_set writes to it.
  X() {
    mpfr_init2(v_, kPrecision);
    mpfr_set_zero(v_, 1);
  }
  X(const X& other) : X() { mpfr_set(v_, other.v_, MPFR_RNDN); }
  X& operator=(const X& other) {
    mpfr_set(v_, other.v_, MPFR_RNDN);
    return *this;
  }
  ~X() { mpfr_clear(v_); }
  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }

 private:
  mpfr_t v_;
};

// Runs all arithmetic in the extended exponent range.
struct ExtendedRange {
  // MPFR's exponent range is global, so this saves it, widens it for the scope and restores it on
  // exit, including when a Fault unwinds; mpfr_subnormalize and overflow to infinity depend on it.
  ExtendedRange() {
    old_emin = mpfr_get_emin();
    old_emax = mpfr_get_emax();
    mpfr_set_emin(kExtendedEmin);
    mpfr_set_emax(kExtendedEmax);
  }
  ~ExtendedRange() {
    mpfr_set_emin(old_emin);
    mpfr_set_emax(old_emax);
  }
  mpfr_exp_t old_emin, old_emax;
};

X from_double(double d) {
  X x;
  mpfr_set_d(x.get(), d, MPFR_RNDN);  // exact: 53 bits fit in 64
  return x;
}

X from_decimal(const char* text) {
  X x;
  const int inexact = mpfr_set_str(x.get(), text, 10, MPFR_RNDN);
  mpfr_subnormalize(x.get(), inexact, MPFR_RNDN);
  return x;
}

// A NaN counts as invalid_op only when neither operand was NaN, and an infinity counts as overflow
// only when both operands were finite, so NaN or infinite operands pass through without a fault.
void check(const X& r, const X& a, const X& b) {
  if (mpfr_nan_p(r.get()) && !mpfr_nan_p(a.get()) && !mpfr_nan_p(b.get()))
    throw Fault{Outcome::invalid_op};
  if (mpfr_inf_p(r.get()) && mpfr_number_p(a.get()) && mpfr_number_p(b.get()))
    throw Fault{Outcome::overflow};
}

template <typename Op>
X binary(Op op, const X& a, const X& b) {
  X r;
  // The ternary value tells mpfr_subnormalize which way the 64-bit result was rounded, so a result
  // in the subnormal range is rounded once more correctly, not twice.
  const int inexact = op(r.get(), a.get(), b.get(), MPFR_RNDN);
  mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
  check(r, a, b);
  return r;
}

X add(const X& a, const X& b) {
  return binary(mpfr_add, a, b);
}
X sub(const X& a, const X& b) {
  return binary(mpfr_sub, a, b);
}
X mul(const X& a, const X& b) {
  return binary(mpfr_mul, a, b);
}
X div(const X& a, const X& b) {
  // Division by zero is decided before MPFR: 0/0 is invalid_op and finite/0 is zero_divide, while
  // an infinite or NaN numerator falls through to mpfr_div and check.
  if (mpfr_zero_p(b.get())) {
    if (mpfr_zero_p(a.get())) throw Fault{Outcome::invalid_op};
    if (mpfr_number_p(a.get())) throw Fault{Outcome::zero_divide};
  }
  return binary(mpfr_div, a, b);
}
X root(const X& a) {
  if (mpfr_sgn(a.get()) < 0) throw Fault{Outcome::invalid_op};  // −0 has sign 0
  X r;
  const int inexact = mpfr_sqrt(r.get(), a.get(), MPFR_RNDN);
  mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
  return r;
}

// Store into a double: MPFR rounds correctly into the double's subnormals too.
double store(const X& a) {
  // A value finite in extended can still exceed the double range, for example 1e306 × 1000 at step
  // 1, and that becomes overflow here.
  const double d = mpfr_get_d(a.get(), MPFR_RNDN);
  if (std::isinf(d) && mpfr_number_p(a.get())) throw Fault{Outcome::overflow};
  return d;
}

}  // namespace

// These texts must equal what sizing_outcome returns, since the model test compares the two as
// strings.
const char* name(Outcome outcome) {
  switch (outcome) {
    case Outcome::adequate:
      return "adequate";
    case Outcome::too_small:
      return "too_small";
    case Outcome::invalid_op:
      return "EInvalidOp";
    case Outcome::zero_divide:
      return "EZeroDivide";
    case Outcome::overflow:
      return "EOverflow";
  }
  return "?";
}

DesignRun run_design(const std::array<double, 12>& in) {
  const ExtendedRange range;
  DesignRun run;
  // Stores first and marks written only after store succeeds, so an overflowing store leaves the
  // member unwritten; the returned X is the rounded double, so later steps start from what the
  // engine stored, not from the 64-bit value.
  const auto put = [&run](int member, const X& value) {
    run.results[member] = store(value);
    run.written[member] = true;
    return from_double(run.results[member]);
  };
  const X b_max = from_double(in[0]), u1 = from_double(in[1]), u2 = from_double(in[2]),
          u3 = from_double(in[3]), supply = from_double(in[4]), outer = from_double(in[5]),
          inner = from_double(in[6]), height = from_double(in[7]), i1 = from_double(in[8]),
          i2 = from_double(in[9]), i3 = from_double(in[10]), f_khz = from_double(in[11]);
  // Constants: the extended values nearest to their decimals, derived here anew.
  const X c1_3 = from_decimal("1.3"), c0_01 = from_decimal("0.01"),
          pi = from_decimal("3.14159265358"), c1_6 = from_decimal("1.6"),
          c0_8 = from_decimal("0.8"), c0_6 = from_decimal("0.6"), c2 = from_decimal("2"),
          c4 = from_decimal("4"), c150 = from_decimal("150"), c1000 = from_decimal("1000"),
          c2500 = from_decimal("2500");
  try {
    // Members 0 to 15 in record order; any Fault skips every put after it.
    const X f_hz = put(0, mul(f_khz, c1000));
    const X p_load = put(1, add(add(mul(u1, i1), mul(u2, i2)), mul(u3, i3)));
    const X p_used = put(2, mul(c1_3, p_load));
    const X s_core = put(3, mul(div(mul(sub(outer, inner), height), c2), c0_01));
    const X s_window = put(4, mul(div(mul(mul(inner, inner), pi), c4), c0_01));
    const X p_overall = put(5, div(mul(mul(mul(s_core, s_window), f_hz), b_max), c150));
    // Compares the stored doubles, and the negated >= also sends a NaN comparison to too_small; in
    // the worked example 113.097… ≥ 53.3, so sizing goes on.
    if (!(run.results[5] >= run.results[2])) {
      run.outcome = Outcome::too_small;
      return run;
    }
    // With supply 310 this is 155 − 1.6 = 153.4; with 3.2 the double 1.6 minus the 64-bit nearest
    // to 1.6 leaves about 8.9e-17, not zero.
    const X u_primary = put(6, sub(div(supply, c2), c1_6));
    const X w_primary = put(7, div(mul(c2500, u_primary), mul(mul(f_hz, b_max), s_core)));
    const X i_primary = put(8, div(p_load, mul(c0_8, u_primary)));
    // A negative member 8, as with supply 3 giving −512.5, makes root throw invalid_op, and
    // members 9 to 15 stay unwritten.
    put(9, mul(root(i_primary), c0_6));
    put(10, div(mul(w_primary, u1), u_primary));
    put(11, div(mul(w_primary, u2), u_primary));
    put(12, div(mul(w_primary, u3), u_primary));
    put(13, mul(root(i1), c0_6));
    put(14, mul(root(i2), c0_6));
    put(15, mul(root(i3), c0_6));
    run.outcome = Outcome::adequate;
  } catch (const Fault& fault) {
    run.outcome = fault.outcome;
  }
  return run;
}

// Worked case k = 0: 1 is z = 2^63 times 2^−63, so e = −63 and the biased exponent is −63 + 63 +
// 16383 = 16383; k is cast to unsigned, so it must not be negative.
void nearest_power_of_ten(int k, std::uint64_t& significand, int& biased_exponent) {
  const ExtendedRange range;
  X x;
  mpfr_ui_pow_ui(x.get(), 10, static_cast<unsigned long>(k), MPFR_RNDN);
  mpz_t z;
  mpz_init(z);
  const mpfr_exp_t e = mpfr_get_z_2exp(z, x.get());  // x = z × 2^e, z of 64 bits
  if (mpz_sizeinbase(z, 2) != 64) throw std::logic_error("not a 64-bit significand");
  // mpz_get_ui returns unsigned long, which must hold all 64 significand bits.
  static_assert(sizeof(unsigned long) == 8);
  significand = mpz_get_ui(z);
  mpz_clear(z);
  biased_exponent = static_cast<int>(e) + 63 + 16383;
}

namespace {

// 10^m scaled into x the engine's way: three factors from the three tables.
X scale(X x, int n) {
  if (n == 0) return x;
  const int m = std::abs(n);
  // At scales of 10^−5120 or below the result is +0 by rule, matching the engine even where the
  // value would fit.
  if (n < 0 && m >= 5120) return X();
  const auto factor = [](int k) {
    X p;
    mpfr_ui_pow_ui(p.get(), 10, static_cast<unsigned long>(k), MPFR_RNDN);
    return p;
  };
  const auto apply = [n](const X& value, const X& f) {
    X r;
    const int inexact = n > 0 ? mpfr_mul(r.get(), value.get(), f.get(), MPFR_RNDN)
                              : mpfr_div(r.get(), value.get(), f.get(), MPFR_RNDN);
    mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
    return r;
  };
  // The exponent splits into m mod 32, 32·((m/32) mod 16) and 512·(m/512); for 4932 that is 4, 320
  // and 4608. Each factor is 10^k rounded to 64 bits, and each step rounds again.
  x = apply(x, factor(m % 32));
  if ((m / 32) % 16 != 0) x = apply(x, factor(32 * ((m / 32) % 16)));
  if (m / 512 != 0) x = apply(x, factor(512 * (m / 512)));
  return x;
}

// mpfr_rint with RNDN breaks ties to even.
X round_to_integer(const X& x) {
  X r;
  mpfr_rint(r.get(), x.get(), MPFR_RNDN);
  return r;
}

}  // namespace

std::string format_fixed(double value, int precision, int decimals, char separator) {
  const ExtendedRange range;
  const int p = std::clamp(precision, 2, 18);
  const int d = std::clamp(decimals, 0, 18);
  std::string digits;
  int e = 0;
  bool negative = false;
  if (value != 0) {
    int e2 = std::ilogb(value);
    // 19728/65536 is close to log10 2, so e estimates the count of integer digits. For 12.5, ilogb
    // 3 gives floor(0.903) + 1 = 1, one too few; the check below corrects it.
    e = static_cast<int>(std::floor(e2 * 19728.0 / 65536.0)) + 1;
    X x = round_to_integer(scale(from_double(std::fabs(value)), 18 - e));
    X limit;
    mpfr_set_ui(limit.get(), 10, MPFR_RNDN);
    mpfr_pow_ui(limit.get(), limit.get(), 18, MPFR_RNDN);
    // An estimate one too low leaves 19 digits, as 12.5 × 10^17 = 1.25e18 does, so one digit is
    // divided off and e raised.
    if (mpfr_cmp(x.get(), limit.get()) >= 0) {
      X ten;
      mpfr_set_ui(ten.get(), 10, MPFR_RNDN);
      X q;
      mpfr_div(q.get(), x.get(), ten.get(), MPFR_RNDN);
      x = round_to_integer(q);
      ++e;
    }
    digits = std::to_string(mpfr_get_ui(x.get(), MPFR_RNDN));
    digits.insert(0, 18 - digits.size(), '0');
    // c is the digits kept: e + d reach the last decimal, capped at p significant. Below zero,
    // every digit lies past the last decimal and the value writes as zero.
    int c = e + d;
    if (c < 0) {
      digits.clear();
    } else {
      c = std::min(c, p);
      if (c < 18) {
        // Rounds half-up on the digit string alone, so the double 2.675, stored just below, gives
        // 2,67. With c = 0, −0.005 at d = 2 (e = −2) carries to "1" with e = −1 and writes −0,01.
        const bool up = digits[c] >= '5';
        digits.resize(c);
        if (up) {
          int i = c - 1;
          while (i >= 0 && digits[i] == '9') digits.pop_back(), --i;
          if (i < 0) {
            digits = "1";
            ++e;
          } else {
            ++digits[i];
          }
        }
      }
      while (!digits.empty() && digits.back() == '0') digits.pop_back();
    }
    // A value rounded to nothing becomes plain zero, and it loses its sign, so −0.004 writes 0,00.
    if (digits.empty()) e = 0;
    negative = value < 0 && !digits.empty();
  }

  std::string text = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  // More integer digits than the precision switch to exponent form: 1234 at p = 3 gives e = 4 and
  // writes 1,23E3.
  if (e > p) {
    text += digits[0];
    if (count > 1) text += separator + digits.substr(1);
    return text + "E" + std::to_string(e - 1);
  }
  if (e <= 0) {
    text += '0';
  } else {
    for (int i = 0; i < e; ++i) text += i < count ? digits[i] : '0';
  }
  if (d > 0) {
    // For e < 0, the zeros between the separator and the first digit come first, at most d of
    // them.
    std::string fraction(e < 0 ? std::min(-e, d) : 0, '0');
    if (count > std::max(e, 0)) fraction += digits.substr(std::max(e, 0));
    fraction.resize(d, '0');
    text += separator + fraction;
  }
  return text;
}

}  // namespace model
