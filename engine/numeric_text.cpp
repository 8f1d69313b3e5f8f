#include "engine/numeric_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <locale>

#if __has_include(<langinfo.h>)
#include <langinfo.h>
#define ZELOVIT_HAVE_LANGINFO 1
#endif

#include "engine/errors.h"
#include "engine/extended.h"
#include "engine/powers_of_ten.h"

namespace engine {

// ---------------------------------------------------------------------------
// The decimal separator

char locale_decimal_separator() {
  constexpr char kFallback = '.';
#ifdef ZELOVIT_HAVE_LANGINFO
  // A locale object of our own: the process-wide locale stays untouched.
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (user == locale_t{}) return kFallback;
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  const char separator =
      (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') ? radix[0] : kFallback;
  freelocale(user);
  return separator;
#else
  try {
    return std::use_facet<std::numpunct<char> >(std::locale("")).decimal_point();
  } catch (const std::exception&) {
    return kFallback;
  }
#endif
}

// ---------------------------------------------------------------------------
// Parsing: text -> (M, f, q, sign) -> scaled extended value -> double

namespace {

// What the grammar took from a text: value = ±M × 10^(q − f).
struct ParsedDecimal {
  ext::extended mantissa = ext::from_int(0);  // M, accumulated in extended
  std::int64_t fraction_digits = 0;           // f
  int exponent = 0;                           // q, |q| < 5000
  bool negative = false;
};

constexpr int kExponentStop = 500;  // exponent digits stop once q reaches this
constexpr ext::extended kTen = ext::from_int(10);

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// M ← M × 10 + digit, each operation rounded to extended; overflow leaves M infinite.
// Once M is infinite it stays so whatever digits follow, so they are
// only counted: arithmetic on infinities is slow on the x87 unit (a microcode
// assist per operation), and a long field must still parse in linear time.
void accumulate(ext::extended& m, char digit) {
  if (!ext::is_finite(m)) return;
  m = ext::add_quiet(ext::mul_quiet(m, kTen), ext::from_int(digit - '0'));
}

// Returns false when the text is not a number by the grammar.
bool scan_decimal(std::string_view text, char separator, ParsedDecimal& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out.negative = text[i++] == '-';

  bool took_any = false;  // a digit or the separator
  for (; i < n && is_digit(text[i]); ++i, took_any = true) accumulate(out.mantissa, text[i]);
  if (i < n && text[i] == separator) {
    ++i;
    took_any = true;
    for (; i < n && is_digit(text[i]); ++i, ++out.fraction_digits)
      accumulate(out.mantissa, text[i]);
  }
  if (!took_any) return false;

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    int q = 0;
    while (i < n && is_digit(text[i]) && q < kExponentStop) q = q * 10 + (text[i++] - '0');
    out.exponent = exponent_negative ? -q : q;
  }

  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

}  // namespace

double parse_number(std::string_view text, char separator) {
  ParsedDecimal parsed;
  if (!scan_decimal(text, separator, parsed)) throw EConvertError(text);

  // n = q − f; anything at or below −5120 scales to 0 alike.
  const std::int64_t n = std::max<std::int64_t>(parsed.exponent - parsed.fraction_digits, -5120);
  ext::extended value = scale_by_power_of_ten(parsed.mantissa, static_cast<int>(n));
  if (parsed.negative) value = ext::negate(value);

  // Overflow in the accumulation or the scaling leaves M or the value infinite
  // (the 5120 rule can turn an infinite M into 0, so M is looked at too).
  if (!ext::is_finite(parsed.mantissa) || !ext::is_finite(value)) {
    ext::clear_fault_flags();
    throw EConvertError(text);
  }
  return ext::to_double(value);
}

// ---------------------------------------------------------------------------
// Digit generation: double -> DecimalDigits

namespace {

constexpr int kDigits = 18;  // digits that the extended scaling yields
constexpr ext::extended kTenToThe18 = ext::from_int(1'000'000'000'000'000'000);

DecimalDigits zero_digits() {
  return DecimalDigits{};
}

// E = ⌊e2 × 19728 / 65536⌋ + 1: the digit count of |v| or one less.
int estimate_exponent(double magnitude) {
  const int e2 = std::ilogb(magnitude);
  return ((e2 * 19728) >> 16) + 1;  // >> floors negative values too
}

// "00" … "99": two digits per division.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The 9 digits of n < 10^9, zero-padded, ending before `end`.
void write_nine_digits(std::uint32_t n, char* end) {
  for (int pair = 0; pair < 4; ++pair, n /= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (n % 100)], 2);
  }
  end[-1] = static_cast<char>('0' + n);
}

// The 18 decimal digits of n < 10^18, zero-padded: two 9-digit halves in
// 32-bit arithmetic, two digits per step.
void write_eighteen_digits(std::uint64_t n, char (&digits)[kDigits]) {
  constexpr std::uint64_t kHalf = 1'000'000'000;
  write_nine_digits(static_cast<std::uint32_t>(n / kHalf), digits + kDigits / 2);
  write_nine_digits(static_cast<std::uint32_t>(n % kHalf), digits + kDigits);
}

// Half up on the digit string: keep c digits of d1…d18, deciding by d(c+1).
// Returns the digit count kept; a carry past d1 gives "1" and raises E.
int round_half_up(char (&digits)[kDigits], int c, int& exponent) {
  assert(c >= 0 && c < kDigits);
  if (digits[c] < '5') return c;
  int i = c - 1;
  while (i >= 0 && digits[i] == '9') --i;
  if (i < 0) {
    digits[0] = '1';
    ++exponent;
    return 1;
  }
  ++digits[i];
  return i + 1;
}

}  // namespace

DecimalDigits generate_digits(double value, int precision, int decimals) {
  const int p = std::clamp(precision, 2, kDigits);
  const int d = std::clamp(decimals, 0, kDigits);
  if (value == 0) return zero_digits();

  const double magnitude = std::fabs(value);
  int exponent = estimate_exponent(magnitude);
  ext::extended x =
      ext::round_to_integer(scale_by_power_of_ten(ext::from_double(magnitude), kDigits - exponent));
  if (ext::less_equal(kTenToThe18, x)) {
    x = ext::round_to_integer(ext::div_quiet(x, kTen));
    ++exponent;
  }
  assert(ext::less(x, kTenToThe18));

  DecimalDigits out;
  write_eighteen_digits(ext::to_uint64(x), out.digits);

  int c = exponent + d;  // digits that reach the d-th decimal place
  if (c < 0) return zero_digits();
  c = std::min(c, p);
  int count = c >= kDigits ? kDigits : round_half_up(out.digits, c, exponent);
  while (count > 0 && out.digits[count - 1] == '0') --count;
  if (count == 0) return zero_digits();

  out.count = static_cast<std::uint8_t>(count);
  out.exponent = static_cast<std::int16_t>(exponent);
  out.negative = value < 0;
  return out;
}

// ---------------------------------------------------------------------------
// Fixed text: DecimalDigits -> text

namespace {

void append_exponent_form(std::string& text, const DecimalDigits& g, char separator) {
  text += g.digits[0];
  if (g.count > 1) {
    text += separator;
    text.append(g.digits + 1, g.count - 1);
  }
  text += 'E';
  text += std::to_string(g.exponent - 1);
}

void append_fixed_form(std::string& text, const DecimalDigits& g, int decimals, char separator) {
  const int e = g.exponent;
  const int count = g.count;
  if (e <= 0) {
    text += '0';
  } else {
    text.append(g.digits, std::min(e, count));
    if (e > count) text.append(static_cast<std::size_t>(e - count), '0');
  }
  if (decimals == 0) return;
  text += separator;
  const std::size_t fraction_start = text.size();
  if (e < 0) text.append(static_cast<std::size_t>(std::min(-e, decimals)), '0');
  const int first = std::max(e, 0);
  if (count > first) text.append(g.digits + first, static_cast<std::size_t>(count - first));
  const std::size_t written = text.size() - fraction_start;
  if (written < static_cast<std::size_t>(decimals)) text.append(decimals - written, '0');
}

}  // namespace

std::string format_fixed(double value, int precision, int decimals, char separator) {
  const int p = std::clamp(precision, 2, kDigits);
  const int d = std::clamp(decimals, 0, kDigits);
  const DecimalDigits g = generate_digits(value, p, d);

  std::string text;
  if (g.negative) text += '-';
  if (g.exponent > p)
    append_exponent_form(text, g, separator);
  else
    append_fixed_form(text, g, d, separator);
  return text;
}

}  // namespace engine
