/*
 * Checks parse_number, locale_decimal_separator, format_fixed and generate_digits against fixed
 * cases. For parsing, accepted texts give exact doubles, and rejected or overflowing texts throw
 * the exact exception class and message. The cases also cover underflow to zero, the extended
 * exponent limits and the flags left raised. For formatting, they check half-up rounding on the
 * digit string, the clamps on precision and decimals, and the choice of fixed or exponent form.
 */
#include "engine/numeric_text.h"

#include <langinfo.h>
#include <locale.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/errors.h"
#include "test_support.h"

namespace {

using namespace engine;
using engine_test::ThrowsExactly;

// The cases write numbers with the comma unless they name another separator.
constexpr char kComma = ',';

// ---------------------------------------------------------------------------
// parse_number

void expect_parse(std::string_view text, double expected, char separator = kComma) {
  // Cut to 60 characters because some texts run to thousands.
  SCOPED_TRACE(testing::Message() << "text '" << text.substr(0, 60) << "'");
  // Starts as NaN, so a throwing parse cannot pass the comparison by accident.
  double actual = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NO_THROW(actual = parse_number(text, separator));
  EXPECT_SAME_DOUBLE(actual, expected);
}

void expect_rejected(std::string_view text, char separator = kComma) {
  SCOPED_TRACE(testing::Message() << "text '" << text << "'");
  // The message quotes the whole text, not just the part where reading stopped.
  EXPECT_THAT([&] { parse_number(text, separator); },
              ThrowsExactly<EConvertError>("'" + std::string(text) +
                                           "' is not a valid floating point value"));
}

void expect_overflow(std::string_view text) {
  SCOPED_TRACE(testing::Message() << "text '" << text << "'");
  EXPECT_THAT([&] { parse_number(text, kComma); },
              ThrowsExactly<EOverflow>("Floating point overflow"));
}

TEST(ParseNumber, ReadsNumbersByTheGrammar) {
  // A sign, digits on either side of the separator and an exponent are all optional pieces: ","
  // alone is 0, "1e" and "1e+" are 1, and ",e3" is 0.
  expect_parse("0", 0.0);
  expect_parse("1,5", 1.5);
  expect_parse(" 12 ", 12.0);
  expect_parse("+3", 3.0);
  expect_parse("-3", -3.0);
  expect_parse(",5", 0.5);
  expect_parse("5,", 5.0);
  expect_parse(",", 0.0);
  // The sign survives a zero mantissa, giving −0.
  expect_parse("-0", -0.0);
  expect_parse("-,", -0.0);
  expect_parse("00012,500", 12.5);
  expect_parse("1e3", 1000.0);
  expect_parse("1E+3", 1000.0);
  expect_parse("2,5e-3", 0.0025);
  expect_parse("1e", 1.0);
  expect_parse("1e+", 1.0);
  expect_parse(",e3", 0.0);
  expect_parse("1e0005", 100000.0);
}

TEST(ParseNumber, TurnsValuesTooSmallForADoubleIntoZero) {
  expect_parse("1e-400", 0.0);
  expect_parse("1e-4999", 0.0);
  expect_parse("-1e-400", -0.0);
  // A scale of 10^-5120 or below gives 0 by rule, even where the value would fit:
  // M = 10^4900 with 5120 fraction digits is 10^-220.
  const std::string leading = "," + std::string(219, '0') + "1";
  // 219 zeros then 1 then 4900 zeros are 5120 fraction digits, a value of 10^−220 but a scale of
  // 10^−5120, so the rule gives 0.
  expect_parse(leading + std::string(4900, '0'), 0.0);
  // One digit fewer means a scale of 10^−5119; the value is kept, and the stepwise rounding of the
  // factors shows only as the small window checked below.
  const double just_inside = parse_number(leading + std::string(4899, '0'), kComma);
  EXPECT_GT(just_inside, 9.9e-221);
  EXPECT_LT(just_inside, 1.01e-220);
}

TEST(ParseNumber, OverflowsBeyondTheDoubleRange) {
  expect_overflow("1e400");
  expect_overflow("1e499");
  // 10^4932 is still finite in extended, so it is a double overflow, not a rejection.
  expect_overflow("1e4932");
  expect_overflow("-1e400");
  expect_overflow(std::string(400, '9'));
}

TEST(ParseNumber, RejectsTextsThatAreNotNumbers) {
  // 1e4933 and beyond leave the extended range and are rejected, as are a point where the comma is
  // expected, inner or outer tabs, a second separator, a sign without digits and a full-width
  // digit.
  for (const char* text :
       {"1e4933", "12e4932", "1e5000", "", " ", "1.5", "1 000", "1,5,3", "0x10", "e3", "-", "--1",
        "+-1", "- 1", "1,5\t", "\t1", "1e5 0", "１", "1,5 x"}) {
    expect_rejected(text);
  }
  // Beyond the extended range in the accumulation itself.
  expect_rejected(std::string(5000, '9') + "e-4999");
}

TEST(ParseNumber, ExponentDigitsStopOnceTheyReach500) {
  expect_overflow("1e499");   // three digits read
  expect_rejected("1e4999");  // four digits read: 10^4999 is beyond the extended range
  expect_parse("1e-4999", 0.0);
  expect_rejected("1e5000");  // stops after "500", the "0" is left over
  // Leading zeros keep the exponent's value below 500, so all of 0499 is read and 10^−499
  // underflows to 0.
  expect_parse("1e-0499", 0.0);
}

TEST(ParseNumber, GivesTheNearestDoubleForShortDecimals) {
  // The expected double is strtod's nearest double for the same text with a point in place of the
  // comma.
  for (const char* text : {"0,1", "0,2", "0,3", "153,4", "12,35", "0,5", "310", "3,14159265358"}) {
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    expect_parse(text, std::strtod(dotted.c_str(), nullptr));
  }
}

TEST(ParseNumber, AccumulatesLongInputsInExtended) {
  // One unit in the last place away from the nearest double, as the
  // accumulation in extended decides.
  expect_parse(",4024198556304662", 0.40241985563046623);
  expect_parse("522294574,220431", 522294574.22043097);
  // The two literals differ by one unit, so the expectations above tell the extended result apart
  // from the nearest double.
  EXPECT_NE(engine_test::bits(0.40241985563046623), engine_test::bits(0.4024198556304662));
}

TEST(ParseNumber, QuotesTheWholeTextWhenRejecting) {
  expect_rejected("  1,5 x  ");
  // A 200000-character text still appears whole in the message.
  expect_rejected(std::string(200000, 'z'));
  expect_rejected("число");
}

TEST(ParseNumber, LeavesNoFaultFlagStanding) {
#if !defined(FE_INVALID) || !defined(FE_DIVBYZERO) || !defined(FE_OVERFLOW)
  GTEST_SKIP() << "this machine keeps no floating-point exception flags (WebAssembly)";
#else
  // Flags are cleared first, so only those raised by the three calls are seen; the three texts
  // overflow, leave the extended range, and accumulate 6000 digits.
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const std::string& text :
       {std::string("1e400"), std::string("1e4933"), std::string(6000, '9')}) {
    try {
      parse_number(text, kComma);
    } catch (const Exception&) {
    }
  }
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
#endif
}

TEST(ParseNumberWithPoint, UsesTheSeparatorItIsGiven) {
  expect_parse("1.5", 1.5, '.');
  expect_parse(".5", 0.5, '.');
  expect_rejected("1,5", '.');
}

// The locale is read at each call: a change of LC_ALL shows at the next one.
TEST(LocaleDecimalSeparator, IsTheLocalesRadixCharacterAsItIsNow) {
  // A static build under an emulator reads none of the host's locale data:
  // there even the Russian locale, asked for by name, has the point.
  bool russianReadable = false;
  if (const locale_t russian = newlocale(LC_NUMERIC_MASK, "ru_RU.UTF-8", locale_t{})) {
    russianReadable = std::strcmp(nl_langinfo_l(RADIXCHAR, russian), ",") == 0;
    freelocale(russian);
  }
  if (!russianReadable) GTEST_SKIP() << "the ru_RU.UTF-8 locale's data cannot be read here";
  const char* saved = std::getenv("LC_ALL");
  // Copied because the pointer from getenv may not survive the setenv calls below.
  const std::string restore = saved != nullptr ? saved : "";
  // Going ru, en, ru again shows each call reads the current locale rather than a cached one, and
  // an unknown locale name falls back to the point.
  for (const auto& [locale, separator] : {std::pair{"ru_RU.UTF-8", ','},
                                          {"en_US.UTF-8", '.'},
                                          {"ru_RU.UTF-8", ','},
                                          {"C", '.'},
                                          {"xx_NOWHERE.UTF-8", '.'}}) {
    SCOPED_TRACE(locale);
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(locale_decimal_separator(), separator);
  }
  if (saved != nullptr) {
    setenv("LC_ALL", restore.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

// ---------------------------------------------------------------------------
// format_fixed

struct FormatCase {
  // precision caps the significant digits, and decimals sets the digits after the comma.
  double value;
  int precision;
  int decimals;
  const char* text;
};

TEST(FormatFixed, RoundsHalfUpOnTheDigitStringAndWritesFixedOrExponentForm) {
  // Ties round up, not to even: 0.5 and 2.5 give 1 and 3. 0.15 gives 0,1 because the double lies
  // below 0.15. 123456789.123 with 2 decimals but precision 10 keeps ten digits, giving
  // 123456789,10.
  const FormatCase cases[] = {
      {12.5, 10, 0, "13"},
      {0.5, 10, 0, "1"},
      {2.5, 10, 0, "3"},
      {-0.5, 10, 0, "-1"},
      {-0.4, 10, 0, "0"},
      {1234.5, 10, 0, "1235"},
      {71.01851851851852, 10, 0, "71"},
      {9999999999.4, 10, 0, "9999999999"},
      {1e10, 10, 0, "1E10"},
      {41, 10, 1, "41,0"},
      {113.09733552888001, 10, 1, "113,1"},
      {0.15, 10, 1, "0,1"},
      {0.25, 10, 1, "0,3"},
      {9999999999.96, 10, 1, "1E10"},
      {12345678901.23, 10, 1, "1,23456789E10"},
      {-12345678901.23, 10, 1, "-1,23456789E10"},
      {0.0, 10, 2, "0,00"},
      {-0.0, 10, 2, "0,00"},
      {0.125, 10, 2, "0,13"},
      {8.125, 10, 2, "8,13"},
      {2.675, 10, 2, "2,67"},
      {1.005, 10, 2, "1,00"},
      {99.995, 10, 2, "100,00"},
      {-0.004, 10, 2, "0,00"},
      {-0.005, 10, 2, "-0,01"},
      {0.00001, 10, 2, "0,00"},
      {123456789.123, 10, 2, "123456789,10"},
      {999999999.99, 10, 2, "1000000000,00"},
      {246603815.8691797, 10, 2, "246603815,90"},
      {1.68926227781223e17, 10, 2, "1,689262278E17"},
      {1e300, 10, 2, "1E300"},
      {0.6, 3, 2, "0,60"},
      {1.2345, 3, 2, "1,23"},
      {12.345, 3, 2, "12,30"},
      {123.456, 3, 2, "123,00"},
      {-123.456, 3, 2, "-123,00"},
      {9.996, 3, 2, "10,00"},
      {999.6, 3, 2, "1E3"},
      {1234, 3, 2, "1,23E3"},
      {1500, 3, 2, "1,5E3"},
      {-1500, 3, 2, "-1,5E3"},
      {0.015, 3, 2, "0,01"},
      {0.025, 3, 2, "0,03"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << engine_test::shortest(c.value) << " at " << c.precision << ", " << c.decimals);
    EXPECT_EQ(format_fixed(c.value, c.precision, c.decimals, kComma), c.text);
  }
}

TEST(FormatFixed, ClampsPrecisionAndDecimals) {
  // Precision 1 counts as 2.
  EXPECT_EQ(format_fixed(1234, 1, 0, kComma), "1,2E3");                  // precision 1 counts as 2
  EXPECT_EQ(format_fixed(0.5, 10, 25, kComma), "0,500000000000000000");  // 18 decimals at most
  // Precision 40 is held to 18 digits, so the double's own digits show in the last three.
  EXPECT_EQ(format_fixed(1.0 / 3.0, 40, 18, kComma), "0,333333333333333315");  // 18 digits at most
}

TEST(FormatFixed, WritesExtremeDoubles) {
  // 309 integer digits exceed precision 10, so the maximum double takes exponent form.
  EXPECT_EQ(format_fixed(std::numeric_limits<double>::max(), 10, 2, kComma), "1,797693135E308");
  // Every digit of the smallest subnormal lies past the 18th decimal, so it writes as zero.
  EXPECT_EQ(format_fixed(std::numeric_limits<double>::denorm_min(), 10, 18, kComma),
            "0,000000000000000000");
  EXPECT_EQ(format_fixed(1e-18, 10, 18, kComma), "0,000000000000000001");
  // Exactly half of the last place rounds up through the zero-digit carry and keeps the sign.
  EXPECT_EQ(format_fixed(-5e-19, 10, 18, kComma), "-0,000000000000000001");
}

TEST(FormatFixedWithPoint, WritesTheSeparatorItIsGiven) {
  EXPECT_EQ(format_fixed(113.09733552888001, 10, 1, '.'), "113.1");
  EXPECT_EQ(format_fixed(12345678901.23, 10, 1, '.'), "1.23456789E10");
}

TEST(DigitGeneration, KeepsTheExtendedScalingsEighteenDigits) {
  // The double 0.1 is 0.1000000000000000055511…: its 18 digits end in 6.
  const DecimalDigits g = generate_digits(0.1, 18, 18);
  EXPECT_EQ(g.text(), "100000000000000006");
  EXPECT_EQ(g.exponent, 0);
  const DecimalDigits third = generate_digits(-1.0 / 3.0, 18, 18);
  EXPECT_EQ(third.text(), "333333333333333315");
  EXPECT_TRUE(third.negative);
  // The double 1e23 is 99999999999999991611392: 23 digits, rounding up at 10.
  EXPECT_EQ(generate_digits(1e23, 18, 0).text(), "999999999999999916");
  EXPECT_EQ(generate_digits(1e23, 18, 0).exponent, 23);
  // Precision 10 keeps "9999999999", and the next digit 9 carries through every nine into "1" with
  // the exponent raised to 24.
  EXPECT_EQ(generate_digits(1e23, 10, 0).text(), "1");
  EXPECT_EQ(generate_digits(1e23, 10, 0).exponent, 24);
}

}  // namespace
