// Numbers and names as the user writes them.
#include "advice/words/typed_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "advice/words/text.h"

namespace {

using namespace advice;

TEST(ParseDecimal, TakesEitherSeparatorAndRejectsWhatIsNotAFiniteNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"0,2", 0.2},
      {"0.2", 0.2},
      {" 17.5 ", 17.5},
      {"+5", 5},
      {"-20", -20},
      {",5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2,5E-1", 0.25},
      {"1,5.2", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"1e", std::nullopt},
      {"1e400", std::nullopt},
      {"0x10", std::nullopt},
      {"12 V", std::nullopt},
      {"٣", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_decimal(c.text), c.value);
  }
}

// A text that does not read says why: not a number at all, or a number no
// double holds, told apart by where its first significant digit stands.
TEST(ReadDecimal, SaysWhetherATextIsNoNumberOrOneBeyondADouble) {
  struct Case {
    const char* text;
    NumberProblem problem;
    const char* message;  // as not_a_number_text words it
  };
  const Case cases[] = {
      {"1e400", NumberProblem::too_large, "«1e400» — слишком большое число"},
      {"-1e400", NumberProblem::too_large, "«-1e400» — слишком большое число"},
      {"0,01e311", NumberProblem::too_large, "«0,01e311» — слишком большое число"},
      {"123456789e99999999999999999999", NumberProblem::too_large,
       "«123456789e99999999999999999999» — слишком большое число"},
      {"1e-400", NumberProblem::too_small, "«1e-400» — слишком близко к нулю"},
      {"1000e-330", NumberProblem::too_small, "«1000e-330» — слишком близко к нулю"},
      {"0,2x", NumberProblem::not_a_number, "«0,2x» — не число"},
      {"inf", NumberProblem::not_a_number, "«inf» — не число"},
      {"1e", NumberProblem::not_a_number, "«1e» — не число"},
      {"", NumberProblem::not_a_number, "«» — не число"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DecimalReading reading = read_decimal(c.text);
    EXPECT_FALSE(reading.value.has_value());
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(not_a_number_text(c.text), c.message);
  }
  // The largest and the least a double holds still read, and zero is no problem at all.
  EXPECT_EQ(read_decimal("1.7976931348623157e308").value, 1.7976931348623157e308);
  EXPECT_EQ(read_decimal("0e999999").problem, NumberProblem::none);
  EXPECT_EQ(read_decimal("0,2").value, 0.2);
}

// The shortest text of a double reads back as the same bits, the sign of a zero too.
TEST(ShortestText, ReadsBackToTheSameDouble) {
  EXPECT_EQ(shortest_text(53.3), "53.3");
  EXPECT_EQ(shortest_text(1.0 / 3), "0.3333333333333333");
  for (double value : {113.09733552888001, 0.1 + 0.2, 5e-324, 1.7976931348623157e308, -0.0}) {
    SCOPED_TRACE(value);
    const double back = std::strtod(shortest_text(value).c_str(), nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value));
  }
}

TEST(FoldName, CyrillicLookAlikesAreTheirLatinCapitals) {
  EXPECT_EQ(fold_name("К"), "K");
  EXPECT_EQ(fold_name("к"), "K");
  EXPECT_EQ(fold_name("tx"), "TX");
  EXPECT_EQ(fold_name("2000нм"), "2000HM");
  EXPECT_EQ(fold_name("2500НМС"), "2500HMC");
  EXPECT_EQ(fold_name("3С90"), "3C90");
  EXPECT_EQ(fold_name("Ж"), "Ж");  // no look-alike: kept as it is
}

TEST(PrintableUtf8, RejectsMalformedSequencesAndControls) {
  EXPECT_TRUE(printable_utf8("К32×20×9 моё"));
  EXPECT_FALSE(printable_utf8("a\x01"));
  EXPECT_FALSE(printable_utf8("\xff"));
  EXPECT_FALSE(printable_utf8("\xd0"));          // cut short
  EXPECT_FALSE(printable_utf8("\xc0\xaf"));      // overlong "/"
  EXPECT_FALSE(printable_utf8("\xed\xa0\x80"));  // a UTF-16 surrogate
  EXPECT_FALSE(printable_utf8("\xc2\x85"));      // C1 control NEL
}

}  // namespace
