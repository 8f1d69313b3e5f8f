#include "advice/words/input_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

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

constexpr std::size_t kMostRingFields = 9;
using RingFields = std::array<std::string_view, kMostRingFields>;

// Splits a line on runs of TAB, leading and trailing ones ignored, into at
// most kMostRingFields fields; returns how many there are.
std::size_t split_on_tabs(std::string_view line, RingFields& fields) {
  std::size_t count = 0;
  for (std::size_t start = line.find_first_not_of('\t'); start != std::string_view::npos; ++count) {
    const std::size_t tab = std::min(line.find('\t', start), line.size());
    if (count < fields.size()) fields[count] = trim_spaces(line.substr(start, tab - start));
    start = line.find_first_not_of('\t', tab);
  }
  return count;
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

using Problem = RingsFileError::Problem;

using Field = RingsFileError::Field;

// A numeric field's value, or what is wrong with its text.
std::optional<Problem> number_problem(Field field, std::string_view text, double& value) {
  const std::optional<double> parsed = parse_decimal(text);
  if (!parsed) return Problem::not_a_number;
  value = *parsed;
  return ring_value_problem(field, value);
}

bool not_given(std::string_view text) {
  return text == "-";
}

// "-" or «неизвестен», in either case.
bool unknown_material(std::string_view text) {
  return not_given(text) || fold_name(text) == fold_name("неизвестен");
}

// The optional fields after h of a line of `count` fields.
std::optional<std::pair<Field, Problem>> parse_ring_extras(const RingFields& fields,
                                                           std::size_t count, Ring& ring,
                                                           TestWinding& test) {
  const auto given = [&](Field field) {
    return count > static_cast<std::size_t>(field) && !not_given(fields[field]);
  };
  double value = 0;
  if (given(Field::quantity)) {
    if (auto problem = number_problem(Field::quantity, fields[Field::quantity], value))
      return std::pair(Field::quantity, *problem);
    ring.quantity = static_cast<int>(value);
  }
  if (given(Field::material) && !unknown_material(fields[Field::material])) {
    if (!printable_utf8(fields[Field::material]))
      return std::pair(Field::material, Problem::unprintable);
    ring.material = fields[Field::material];
  }
  if (given(Field::test_inductance) != given(Field::test_turns))
    return std::pair(given(Field::test_turns) ? Field::test_inductance : Field::test_turns,
                     Problem::test_half);
  if (given(Field::test_inductance)) {
    if (auto problem = number_problem(Field::test_inductance, fields[Field::test_inductance],
                                      test.inductance_uh))
      return std::pair(Field::test_inductance, *problem);
    if (auto problem = number_problem(Field::test_turns, fields[Field::test_turns], value))
      return std::pair(Field::test_turns, *problem);
    test.turns = static_cast<int>(value);
  }
  if (given(Field::mu)) {
    if (test.given()) return std::pair(Field::mu, Problem::mu_twice);
    if (auto problem = number_problem(Field::mu, fields[Field::mu], ring.mu))
      return std::pair(Field::mu, *problem);
  }
  if (test.given()) ring.mu = mu_from_test_winding(ring, test);
  return std::nullopt;
}

// The ring on one line's fields, or the error for the field at fault.
std::optional<RingsFileError> parse_ring_line(const RingFields& fields, std::size_t count,
                                              Ring& ring, TestWinding& test) {
  const auto fault = [&fields](int field, Problem problem) {
    RingsFileError error;
    error.problem = problem;
    error.field = field;
    error.written = fields[static_cast<std::size_t>(field)];
    return error;
  };
  if (const std::optional<Problem> problem = ring_name_problem(fields[Field::name]))
    return fault(Field::name, *problem);
  ring.name = fields[Field::name];
  ring.series = Series::user;
  double* dimensions[] = {&ring.outer_d_mm, &ring.inner_d_mm, &ring.height_mm};
  for (const Field field : {Field::outer_d, Field::inner_d, Field::height})
    if (const std::optional<Problem> problem =
            number_problem(field, fields[field], *dimensions[field - Field::outer_d]))
      return fault(field, *problem);
  if (ring.inner_d_mm >= ring.outer_d_mm) return fault(Field::inner_d, Problem::not_below_outer);
  if (const auto extra = parse_ring_extras(fields, count, ring, test))
    return fault(extra->first, extra->second);
  return std::nullopt;
}

bool is_whole(double value) {
  return std::trunc(value) == value;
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

RingsFile parse_rings(std::string_view content, std::string_view file_name) {
  RingsFile result;
  int line_number = 0;
  // Some editors begin a UTF-8 file with a byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  while (!content.empty()) {
    const std::size_t newline = content.find('\n');
    std::string_view line = content.substr(0, newline);
    content.remove_prefix(newline == std::string_view::npos ? content.size() : newline + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A comment is a line of its own; elsewhere '#' is part of a name ("К #2").
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;

    RingFields fields;
    const std::size_t count = split_on_tabs(line, fields);
    std::optional<RingsFileError> error;
    Ring ring;
    TestWinding test;
    // 4 fields, or more up to 9, less the test winding's inductance without its turns.
    if (count < 4 || count > kMostRingFields || count == kMostRingFields - 1) {
      error = RingsFileError{};
      error->found = count;
    } else {
      error = parse_ring_line(fields, count, ring, test);
    }
    if (error) {
      error->file = file_name;
      error->line = line_number;
      return {{}, {}, std::move(error)};
    }
    result.rings.push_back(std::move(ring));
    result.tests.push_back(test);
  }
  return result;
}

std::optional<RingsFileError::Problem> ring_name_problem(std::string_view name) {
  if (name.empty()) return Problem::empty;
  if (!printable_utf8(name)) return Problem::unprintable;
  if (name.front() == '#') return Problem::comment_mark;
  return std::nullopt;
}

double ring_value_largest(RingsFileError::Field field) {
  switch (field) {
    case Field::quantity:
      return kMostPieces;
    case Field::mu:
      return kLargestMu;
    case Field::test_inductance:
      return kLargestTestInductanceUh;
    case Field::test_turns:
      return kMostTestTurns;
    default:
      return kLargestRingMm;
  }
}

std::optional<RingsFileError::Problem> ring_value_problem(RingsFileError::Field field,
                                                          double value) {
  const bool count = field == Field::quantity || field == Field::test_turns;
  if (count && !is_whole(value)) return Problem::not_whole;
  if (!(value > 0)) return Problem::not_above_zero;
  if (value > ring_value_largest(field)) return Problem::above_largest;
  return std::nullopt;
}

}  // namespace advice
