#include "advice/words/typed_text.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/float_chars.h"

namespace advice {

namespace {

std::string_view trim_spaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The Cyrillic look-alikes of Latin capitals: the second byte of the capital
// (after D0) and of the small letter (after D0 or D1), with the Latin letter.
struct LookAlike {
  unsigned char capital, small_lead, small;
  char latin;
};
constexpr LookAlike kLookAlikes[] = {
    {0x90, 0xD0, 0xB0, 'A'}, {0x92, 0xD0, 0xB2, 'B'}, {0x95, 0xD0, 0xB5, 'E'},
    {0x9A, 0xD0, 0xBA, 'K'}, {0x9C, 0xD0, 0xBC, 'M'}, {0x9D, 0xD0, 0xBD, 'H'},
    {0x9E, 0xD0, 0xBE, 'O'}, {0xA0, 0xD1, 0x80, 'P'}, {0xA1, 0xD1, 0x81, 'C'},
    {0xA2, 0xD1, 0x82, 'T'}, {0xA5, 0xD1, 0x85, 'X'}, {0xA3, 0xD1, 0x83, 'Y'},
};

// The Latin letter for the two-byte Cyrillic letter lead, trail; 0 when none.
char latin_look_alike(unsigned char lead, unsigned char trail) {
  for (const LookAlike& l : kLookAlikes) {
    if (lead == 0xD0 && trail == l.capital) return l.latin;
    if (lead == l.small_lead && trail == l.small) return l.latin;
  }
  return 0;
}

// Length of the UTF-8 sequence starting at text[i], 0 when it is malformed.
std::size_t utf8_length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  const unsigned char second = byte(i + 1);
  // Overlong forms, UTF-16 surrogates and code points above U+10FFFF.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
    return 0;
  return length;
}

// The power of ten of the first significant digit of a number that
// from_chars read whole, digits[.digits][e[sign]digits]: 2 for "123.4", -3 for
// "0.00123"; the exponent saturates far beyond any double's.
long long leading_exponent(std::string_view number) {
  constexpr long long kFar = 1'000'000;
  long long integer_digits = 0;    // before the point, leading zeros too
  long long digit = 0;             // digits seen, the point not counted
  std::optional<long long> first;  // which digit is the first that is not 0
  bool point = false;
  std::size_t i = 0;
  for (; i < number.size() && (is_digit(number[i]) || number[i] == '.'); ++i) {
    if (number[i] == '.') {
      point = true;
      continue;
    }
    if (!point) ++integer_digits;
    if (!first && number[i] != '0') first = digit;
    ++digit;
  }
  if (!first) return -kFar;  // zero
  long long exponent = 0;
  const bool negative = i + 1 < number.size() && number[i + 1] == '-';
  for (std::size_t k = i + 1; k < number.size(); ++k)
    if (is_digit(number[k])) exponent = std::min(exponent * 10 + (number[k] - '0'), kFar);
  return integer_digits - 1 - *first + (negative ? -exponent : exponent);
}

}  // namespace

DecimalReading read_decimal(std::string_view text) {
  text = trim_spaces(text);
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);  // from_chars takes only a minus
  const std::size_t first = !plus && !text.empty() && text.front() == '-' ? 1 : 0;
  // A digit or a separator comes first: no "inf", no "nan", no second sign.
  if (first == text.size() || !(is_digit(text[first]) || text[first] == '.' || text[first] == ','))
    return {std::nullopt, NumberProblem::not_a_number};
  std::string plain(text);
  std::replace(plain.begin(), plain.end(), ',', '.');
  double value = 0;
  const char* end = plain.data() + plain.size();
  const auto [ptr, error] = engine::from_chars_general(plain.data(), end, value);
  if (ptr != end || (error != std::errc() && error != std::errc::result_out_of_range))
    return {std::nullopt, NumberProblem::not_a_number};
  if (error == std::errc::result_out_of_range || !std::isfinite(value))
    return {std::nullopt, leading_exponent(std::string_view(plain).substr(first)) >= 0
                              ? NumberProblem::too_large
                              : NumberProblem::too_small};
  return {value, NumberProblem::none};
}

std::optional<double> parse_decimal(std::string_view text) {
  return read_decimal(text).value;
}

std::string shortest_text(double value) {
  assert(std::isfinite(value));
  char buffer[32];  // the longest shortest form, "-2.2250738585072014e-308", is 24
  const auto result = engine::to_chars_shortest(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string fold_name(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') {
      folded += static_cast<char>(c - 'a' + 'A');
      continue;
    }
    if (i + 1 < text.size()) {
      if (const char latin = latin_look_alike(c, static_cast<unsigned char>(text[i + 1]))) {
        folded += latin;
        ++i;
        continue;
      }
    }
    folded += static_cast<char>(c);
  }
  return folded;
}

bool printable_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8_length(text, i);
    if (length == 0) return false;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x20 || lead == 0x7F) return false;
    // C1 controls, U+0080…U+009F.
    if (lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
    i += length;
  }
  return true;
}

bool valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = utf8_length(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace advice
