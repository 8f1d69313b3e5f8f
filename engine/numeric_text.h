// Numbers as the user types them and as the result slots show them.
//
// The decimal separator travels as an argument: only the outermost layer (the
// window, the command line) asks the user's locale for it, once per command.
//
// parse_number turns a field's text into a double: spaces (code 32 only) around
// it, one optional sign, digits with at most one decimal separator, an optional
// exponent "E"/"e" with optional sign. Digits accumulate in the extended format
// and are scaled by a power of ten there; the value is rounded to double once.
//   parse_number("1,5", ',')    -> 1.5
//   parse_number("1.5", '.')    -> 1.5
//   parse_number(" 12 ", ',')   -> 12
//   parse_number("-,", ',')     -> -0
//   parse_number("1e", ',')     -> 1        (an exponent without digits counts as 0)
//   parse_number("1e-400", ',') -> 0        (too small is not an error)
//   parse_number("1.5", ',')    -> throws EConvertError "'1.5' is not a valid floating point value"
//   parse_number("1e400", ',')  -> throws EOverflow     "Floating point overflow"
//   parse_number("1e4933", ',') -> throws EConvertError (beyond the extended range)
//
// format_fixed writes a value with at most `precision` significant digits
// (clamped to 2…18) and exactly `decimals` digits after the separator (0…18),
// half up on the 18 digits of the extended scaling; with more than `precision`
// digits before the point it writes an exponent form instead.
//   format_fixed(12.5, 10, 0, ',')           -> "13"
//   format_fixed(2.675, 10, 2, ',')          -> "2,67"   (the double lies below 2.675)
//   format_fixed(-0.004, 10, 2, ',')         -> "0,00"   (no minus on a zero)
//   format_fixed(12345678901.23, 10, 1, ',') -> "1,23456789E10"
//   format_fixed(12345678901.23, 10, 1, '.') -> "1.23456789E10"
//   format_fixed(1500, 3, 2, ',')            -> "1,5E3"
//
// Texts are UTF-8 (only ASCII characters are ever part of a number).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The decimal separator of the user's locale (LC_NUMERIC's radix character) as
// it is now; "." when that is not exactly one byte or cannot be read. Nothing
// is kept: each call reads the locale again, so a change shows at the next call.
char locale_decimal_separator();

double parse_number(std::string_view text, char separator);

std::string format_fixed(double value, int precision, int decimals, char separator);

// The outcome of digit generation: value = 0.d1d2d3… × 10^exponent.
struct DecimalDigits {
  std::int16_t exponent = 0;  // E; 0 for zero
  bool negative = false;      // below zero and some digit survived rounding
  std::uint8_t count = 0;     // number of digits, 0…18
  char digits[18] = {};       // '0'…'9', never ending in '0'

  std::string_view text() const { return {digits, count}; }
};

// Digit generation for a finite value with `precision` significant digits and
// `decimals` places, as format_fixed uses it.
DecimalDigits generate_digits(double value, int precision, int decimals);

}  // namespace engine
