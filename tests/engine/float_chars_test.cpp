// Doubles to text and back: the fallback held against the standard library's
// own forms where it has them (random bit patterns, random texts, the edges),
// and the texts of a few values wherever the tests run.
#include "engine/float_chars.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/soft_extended.h"
#include "test_support.h"

namespace {

using namespace engine;

std::string shortest_text(double value) {
  char buffer[400];
  const auto result = to_chars_shortest(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string fixed_text(double value, int decimals) {
  char buffer[400];
  const auto result = to_chars_fixed(buffer, buffer + sizeof buffer, value, decimals);
  return std::string(buffer, result.ptr);
}

// The table pins exact texts: 2^53 = 9007199254740992 is written in full, and
// 123456789012345680000.0 is stored as the double 123456789012345683968, so the full whole number
// shows digits that a shorter rounded text would hide. Each failure is tagged with the expected
// text so the case can be found.
TEST(FloatChars, WritesTheShortestTextThatReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {-0.0, "-0"},
      {1e22, "1e+22"},
      {0.001, "0.001"},  // a tie of lengths goes to the fixed form
      {1e-5, "1e-05"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {9007199254740992.0, "9007199254740992"},
      {123456789012345680000.0, "123456789012345683968"},  // a whole number in full
      {113.09733552888001, "113.09733552888001"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(shortest_text(c.value), c.text) << c.text;
}

TEST(FloatChars, WritesTheDecimalsAskedFor) {
  // 2.675 is held as a double slightly below 2.675, so two decimals give 2.67. -0.004 rounds to
  // zero but keeps its minus sign. The exact tie 0.5 with no decimals rounds to the even digit 0.
  EXPECT_EQ(fixed_text(2.675, 2), "2.67");
  EXPECT_EQ(fixed_text(-0.004, 2), "-0.00");
  EXPECT_EQ(fixed_text(1e21, 1), "1000000000000000000000.0");
  EXPECT_EQ(fixed_text(0.5, 0), "0");
}

// The reader stops at the longest valid prefix. "1e" and "1e+" stop before the exponent that has
// no digits. "0x10" stops after "0" because no hex prefix is read. "infinit" takes only "inf".
// "3e-324" lies above half the smallest subnormal, so it rounds up to 5e-324. "2e-324" lies below
// half and is reported out of range. A leading "+" is invalid.
TEST(FloatChars, ReadsTheGeneralFormat) {
  const struct {
    const char* text;
    std::errc error;
    int consumed;
    double value;  // 42 where the value must stay unchanged
  } cases[] = {
      {"1.5", std::errc(), 3, 1.5},
      {".5", std::errc(), 2, 0.5},
      {"5.", std::errc(), 2, 5},
      {"1e", std::errc(), 1, 1},
      {"1e+", std::errc(), 1, 1},
      {"0x10", std::errc(), 1, 0},
      {"-INFINITY", std::errc(), 9, -std::numeric_limits<double>::infinity()},
      {"infinit", std::errc(), 3, std::numeric_limits<double>::infinity()},
      {"3e-324", std::errc(), 6, 5e-324},
      {"0e999", std::errc(), 5, 0},
      {"1e400", std::errc::result_out_of_range, 5, 42},
      {"2e-324", std::errc::result_out_of_range, 6, 42},
      {"+1", std::errc::invalid_argument, 0, 42},
      {".", std::errc::invalid_argument, 0, 42},
      {"e5", std::errc::invalid_argument, 0, 42},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    // 42 marks the value as untouched, so a failing read can be checked for leaving its output
    // alone.
    double value = 42;
    const auto result = from_chars_general(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, c.error) << c.text;
    // On out-of-range errors the pointer still moves past the whole number, as the "1e400" case
    // expects 5. On invalid input it stays at the start.
    EXPECT_EQ(result.ptr - text.data(), c.consumed) << c.text;
    EXPECT_SAME_DOUBLE(value, c.value);
  }
}

#if defined(__cpp_lib_to_chars)

// Finite and not, normal and subnormal, at the edges of the exponents and of the
// powers of two and ten.
std::vector<double> edge_values() {
  std::vector<double> values = {0.0,
                                -0.0,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::quiet_NaN()};
  // Every power of two from the smallest subnormal 2^-1074 to 2^1023 is taken with its neighbour
  // toward zero, its neighbour away from zero, and its negative. For 2^-1074 the neighbour toward
  // zero is 0.
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    values.insert(values.end(),
                  {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308), -power});
  }
  for (int e = -325; e <= 308; ++e) {
    // Each power of ten is built by reading its text, so it is the double nearest that decimal
    // power. The range runs from below the subnormals up to 1e308.
    const double power = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308)});
  }
  // Whole numbers 1 to 4999 in steps of 7, and the same values over 1000, give short decimal texts
  // such as 8 / 1000 = 0.008.
  for (std::uint64_t whole = 1; whole < 5000; whole += 7) {
    values.push_back(static_cast<double>(whole));
    values.push_back(static_cast<double>(whole) / 1000);
  }
  return values;
}

std::vector<double> random_values(int count) {
  // The fixed seed draws the same values on every run. Each 64-bit draw becomes a double's bit
  // pattern, so NaNs, infinities and subnormals turn up as often as their share of patterns.
  std::mt19937_64 random(20261215);
  std::vector<double> values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) values.push_back(engine::bit_cast<double>(random()));
  return values;
}

std::string standard_shortest(double value) {
  char buffer[400];
  // to_chars with no format writes the shortest text that reads back, the reference form.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string fallback_shortest(double value) {
  char buffer[400];
  return std::string(buffer,
                     float_chars_fallback::shortest(buffer, buffer + sizeof buffer, value).ptr);
}

TEST(FloatCharsFallback, WritesAsTheStandardShortestForm) {
  std::vector<double> values = edge_values();
  const std::vector<double> random = random_values(100000);
  values.insert(values.end(), random.begin(), random.end());
  int differing = 0;
  for (const double value : values) {
    const std::string expected = standard_shortest(value);
    const std::string actual = fallback_shortest(value);
    // Only the first ten differences are reported in detail. The count still covers every value.
    if (actual != expected && ++differing <= 10)
      ADD_FAILURE() << engine_test::shortest(value) << ": " << actual << " instead of " << expected;
  }
  EXPECT_EQ(differing, 0) << "of " << values.size();
}

TEST(FloatCharsFallback, WritesAsTheStandardFixedForm) {
  // A separate generator picks the decimals, so the values drawn in random_values stay the same.
  std::mt19937 random(40);
  std::vector<double> values = edge_values();
  for (const double value : random_values(100000)) {
    // Most random bit patterns are far too large or too small to show any
    // digit in a fixed form: bring them into the range the programs write.
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // frexp splits a value into a fraction in [0.5, 1) and an exponent. The remainder keeps its
    // sign, so exponents fall within -63..63. For example, 1e300 has exponent 997, and 997 % 64 =
    // 37. Infinities and NaNs pass through unchanged.
    values.push_back(std::isfinite(value) ? std::ldexp(fraction, exponent % 64) : value);
  }
  int differing = 0;
  for (const double value : values) {
    // 0 to 17 decimals.
    const int decimals = static_cast<int>(random() % 18);
    char expected[400];
    char actual[400];
    const auto want = std::to_chars(expected, expected + sizeof expected, value,
                                    std::chars_format::fixed, decimals);
    const auto got = float_chars_fallback::fixed(actual, actual + sizeof actual, value, decimals);
    if (std::string(expected, want.ptr) != std::string(actual, got.ptr) && ++differing <= 10)
      ADD_FAILURE() << engine_test::shortest(value) << " with " << decimals << ": "
                    << std::string(actual, got.ptr);
  }
  EXPECT_EQ(differing, 0) << "of " << values.size();
  char small[4];
  // "12345.00" needs 8 characters, so a 4-character buffer must be refused with value_too_large.
  EXPECT_EQ(float_chars_fallback::fixed(small, small + sizeof small, 12345.0, 2).ec,
            std::errc::value_too_large);
}

// Texts as the programs read them (numbers written by printf in many forms),
// and texts of random characters from the format's alphabet.
std::vector<std::string> texts_to_read() {
  // The fixed texts cover empty and sign-only inputs, spaces around a number, infinity and NaN
  // spellings with and without a parenthesised tail, and a hex form. They also include texts on
  // either side of the rounding midpoints at both ends of the range, and digit strings longer than
  // any buffer the writers use.
  std::vector<std::string> texts = {"",
                                    "-",
                                    ".",
                                    "-.",
                                    "e",
                                    "1e",
                                    "1e-",
                                    "1E+5",
                                    "+1",
                                    " 1",
                                    "1 ",
                                    "inf",
                                    "-inf",
                                    "INF",
                                    "infinity",
                                    "infinitY",
                                    "infinit",
                                    "nan",
                                    "-nan",
                                    "NaN(123)",
                                    "nan(",
                                    "nan(1_a)",
                                    "nan(1 )",
                                    "0x1p3",
                                    "1e-400",
                                    "-1e-400",
                                    "1e400",
                                    "4e-324",
                                    "2e-324",
                                    "2.4703282292062328e-324",
                                    "2.4703282292062327e-324",
                                    "1.7976931348623158e308",
                                    "1.7976931348623159e308",
                                    std::string(500, '9'),
                                    "0." + std::string(400, '0') + "1",
                                    std::string(400, '0') + "1e-10"};
  std::mt19937_64 random(13);
  for (const double value : random_values(60000)) {
    char buffer[400];
    // Each drawn value gives three printf texts with 0 to 19 digits. For %f the exponent is first
    // cut with % 40, so the text stays far shorter than 400 characters. 1e300 in %f alone would
    // need over 300 digits.
    const int digits = static_cast<int>(random() % 20);
    std::snprintf(buffer, sizeof buffer, "%.*e", digits, value);
    texts.emplace_back(buffer);
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    texts.emplace_back(buffer);
    int exponent = 0;
    std::snprintf(buffer, sizeof buffer, "%.*f", digits,
                  std::ldexp(std::frexp(value, &exponent), exponent % 40));
    texts.emplace_back(buffer);
  }
  const std::string alphabet = "0123456789.eE+-infaINFAty()_x ";
  for (int i = 0; i < 200000; ++i) {
    // Lengths run 0 to 11, mixing signs, exponents, parentheses and letters of
    // "inf"/"nan"/"infinity" in both cases.
    std::string text(random() % 12, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    texts.push_back(text);
  }
  return texts;
}

TEST(FloatCharsFallback, ReadsAsTheStandardGeneralForm) {
  int differing = 0;
  const std::vector<std::string> texts = texts_to_read();
  for (const std::string& text : texts) {
    const char* first = text.data();
    const char* last = first + text.size();
    // Both outputs start at 42, so a read that must leave its value untouched is compared too.
    double expected = 42;
    double actual = 42;
    const auto want = std::from_chars(first, last, expected);
    const auto got = float_chars_fallback::general(first, last, actual);
    // The results agree only when the error code and the end pointer match. NaNs must also share
    // the sign bit, since their payloads are not compared. Any other pair is compared through
    // engine_test::bits, so 0 and -0 are told apart.
    const bool same =
        want.ec == got.ec && want.ptr == got.ptr &&
        (std::isnan(expected) ? std::isnan(actual) && std::signbit(expected) == std::signbit(actual)
                              : engine_test::bits(expected) == engine_test::bits(actual));
    if (!same && ++differing <= 10)
      ADD_FAILURE() << "'" << text << "': " << engine_test::shortest(actual) << " after "
                    << got.ptr - first << " instead of " << engine_test::shortest(expected)
                    << " after " << want.ptr - first;
  }
  EXPECT_EQ(differing, 0) << "of " << texts.size();
}

#endif

}  // namespace
