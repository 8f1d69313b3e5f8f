// Doubles to text and back, as std::to_chars and std::from_chars do it, also
// where the standard library has only their integer forms (the WebAssembly
// toolchain's libc++ among them). Where the library has them, they are used;
// elsewhere the fallback below gives the same texts, built on snprintf and
// strtod, which are correctly rounded there too (in the "C" locale, which the
// programs that reach the fallback never leave).
//
//   to_chars_shortest(b, e, 0.1)      -> "0.1"     the shortest text that reads back
//   to_chars_shortest(b, e, 1e22)     -> "1e+22"   the shorter of the fixed and the
//   to_chars_shortest(b, e, 0.001)    -> "0.001"   scientific forms, fixed on a tie
//   to_chars_fixed(b, e, 2.675, 2)    -> "2.67"    the decimals asked for, nearest
//   from_chars_general(b, e, v)       reads [-]digits[.digits][e[sign]digits], inf,
//                                     infinity, nan, nan(chars); no "+", no spaces;
//                                     a value beyond a double's range or one that
//                                     rounds to zero is result_out_of_range, v unchanged
//
// The fallback is always compiled, so that the Linux build can hold it against
// the standard library's own forms.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

namespace float_chars_fallback {

inline std::to_chars_result copy_out(char* first, char* last, const char* text, std::size_t size) {
  if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
  std::memcpy(first, text, size);
  return {first + size, std::errc()};
}

// "inf", "-inf", "nan", "-nan", as the standard forms write them.
inline std::to_chars_result non_finite(char* first, char* last, double value) {
  const char* text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                       : (std::signbit(value) ? "-inf" : "inf");
  return copy_out(first, last, text, std::strlen(text));
}

// Whether `digits` × 10^exponent reads back as `value`.
inline bool reads_back(std::uint64_t digits, int exponent, double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits), exponent);
  return std::strtod(text, nullptr) == std::fabs(value);
}

inline std::to_chars_result shortest(char* first, char* last, double value) {
  if (!std::isfinite(value)) return non_finite(first, last, value);
  const bool negative = std::signbit(value);
  if (value == 0) return copy_out(first, last, negative ? "-0" : "0", negative ? 2 : 1);

  // The fewest significant digits that read back: snprintf rounds correctly, so
  // for each count its text is the nearest one; only next to a power of two,
  // where the doubles below lie closer than those above, may the nearest miss
  // while its neighbour on the far side reads back.
  std::uint64_t digits = 0;
  int exponent = 0;  // value = digits × 10^exponent
  int count = 1;
  for (;; ++count) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", count - 1, std::fabs(value));
    char* mark = std::strchr(text, 'e');
    const int scientific = std::atoi(mark + 1);
    digits = 0;
    for (const char* c = text; c != mark; ++c)
      if (*c >= '0' && *c <= '9') digits = digits * 10 + static_cast<unsigned>(*c - '0');
    exponent = scientific - (count - 1);
    if (reads_back(digits, exponent, value)) break;
    std::uint64_t low = 1;
    for (int k = 1; k < count; ++k) low *= 10;
    const double nearest = std::strtod(text, nullptr);
    std::uint64_t other = nearest < std::fabs(value) ? digits + 1 : digits - 1;
    int other_exponent = exponent;
    if (other == low * 10) {
      other = low;
      ++other_exponent;
    } else if (other < low) {
      other = low * 10 - 1;
      --other_exponent;
    }
    if (reads_back(other, other_exponent, value)) {
      digits = other;
      exponent = other_exponent;
      break;
    }
  }
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }

  char significant[24];
  const int n = std::snprintf(significant, sizeof significant, "%llu",
                              static_cast<unsigned long long>(digits));
  const int scientific = exponent + n - 1;  // value = d.ddd × 10^scientific

  std::string sci = negative ? "-" : "";
  sci += significant[0];
  if (n > 1) {
    sci += '.';
    sci.append(significant + 1, n - 1);
  }
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", scientific < 0 ? '-' : '+',
                scientific < 0 ? -scientific : scientific);
  sci += power;

  std::string fixed = negative ? "-" : "";
  if (exponent >= 0) {
    // A whole number written in full is written exactly, digit for digit of the
    // double, as printf's fixed form would write it.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", value);
    fixed = whole;
  } else if (scientific >= 0) {
    fixed.append(significant, scientific + 1);
    fixed += '.';
    fixed.append(significant + scientific + 1, n - scientific - 1);
  } else {
    fixed += "0.";
    fixed.append(-scientific - 1, '0');
    fixed.append(significant, n);
  }
  const std::string& text = fixed.size() <= sci.size() ? fixed : sci;
  return copy_out(first, last, text.data(), text.size());
}

inline std::to_chars_result fixed(char* first, char* last, double value, int decimals) {
  if (!std::isfinite(value)) return non_finite(first, last, value);
  const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"  // the size was measured just above
#endif
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  return copy_out(first, last, text.data(), static_cast<std::size_t>(size));
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

inline char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether [at, last) starts with `word`, letters in either case.
inline bool starts_with_word(const char* at, const char* last, const char* word) {
  for (; *word != '\0'; ++word, ++at)
    if (at == last || lower(*at) != *word) return false;
  return true;
}

inline std::from_chars_result general(const char* first, const char* last, double& value) {
  const char* at = first;
  const bool negative = at != last && *at == '-';
  if (negative) ++at;

  if (starts_with_word(at, last, "inf")) {
    at += starts_with_word(at, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    return {at, std::errc()};
  }
  if (starts_with_word(at, last, "nan")) {
    at += 3;
    if (at != last && *at == '(') {
      const char* close = at + 1;
      while (close != last &&
             (is_digit(*close) || (lower(*close) >= 'a' && lower(*close) <= 'z') || *close == '_'))
        ++close;
      if (close != last && *close == ')') at = close + 1;
    }
    value = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
    return {at, std::errc()};
  }

  const char* number = at;
  bool any_digit = false;
  bool nonzero = false;
  for (; at != last && is_digit(*at); ++at) {
    any_digit = true;
    nonzero = nonzero || *at != '0';
  }
  if (at != last && *at == '.') {
    ++at;
    for (; at != last && is_digit(*at); ++at) {
      any_digit = true;
      nonzero = nonzero || *at != '0';
    }
  }
  if (!any_digit) return {first, std::errc::invalid_argument};
  if (at != last && (*at == 'e' || *at == 'E')) {
    const char* power = at + 1;
    if (power != last && (*power == '+' || *power == '-')) ++power;
    if (power != last && is_digit(*power)) {
      while (power != last && is_digit(*power)) ++power;
      at = power;
    }
  }

  const std::string text(number, at);
  const double magnitude = std::strtod(text.c_str(), nullptr);
  if (std::isinf(magnitude) || (magnitude == 0 && nonzero))
    return {at, std::errc::result_out_of_range};
  value = negative ? -magnitude : magnitude;
  return {at, std::errc()};
}

}  // namespace float_chars_fallback

#if defined(__cpp_lib_to_chars)
inline constexpr bool kStandardFloatChars = true;
#else
inline constexpr bool kStandardFloatChars = false;
#endif

// The shortest text that reads back as `value`, as std::to_chars(first, last, value).
inline std::to_chars_result to_chars_shortest(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return float_chars_fallback::shortest(first, last, value);
#endif
}

// `decimals` digits after the point, as std::to_chars(first, last, value, fixed, decimals).
inline std::to_chars_result to_chars_fixed(char* first, char* last, double value, int decimals) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
#else
  return float_chars_fallback::fixed(first, last, value, decimals);
#endif
}

// As std::from_chars(first, last, value) in the general format.
inline std::from_chars_result from_chars_general(const char* first, const char* last,
                                                 double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return float_chars_fallback::general(first, last, value);
#endif
}

}  // namespace engine
