// Numbers, names and the user's rings file as the user writes them.
#include "advice/input_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

TEST(ParseRings, ReadsRingsAroundCommentsBlankLinesAndLineEndings) {
  const RingsFile file = parse_rings(
      "# my drawer\n"
      "моё\t32\t20\t9  # the one from the old supply\r\n"
      "\n"
      "  \t \n"
      "big one\t\t40,5\t24\t16\t\n"
      "last\t10\t6\t4.5",
      "my.rings");
  ASSERT_FALSE(file.error.has_value()) << file.error->text();
  ASSERT_EQ(file.rings.size(), 3u);
  EXPECT_EQ(file.rings[0].name, "моё");
  EXPECT_EQ(file.rings[0].series, Series::user);
  EXPECT_EQ(file.rings[0].outer_d_mm, 32);
  EXPECT_EQ(file.rings[0].inner_d_mm, 20);
  EXPECT_EQ(file.rings[0].height_mm, 9);
  EXPECT_EQ(file.rings[1].name, "big one");
  EXPECT_EQ(file.rings[1].outer_d_mm, 40.5);
  EXPECT_EQ(file.rings[2].height_mm, 4.5);
}

TEST(ParseRings, ABadLineNamesFileLineAndFieldAndKeepsNoRing) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"b\t32\t2O\t9", "my.rings:2: field d (inner diameter): '2O' is not a number"},
      {"b\t32\t20", "my.rings:2: expected 4 fields (name, D, d, h) separated by TAB, found 3"},
      {"b 32 20 9", "my.rings:2: expected 4 fields (name, D, d, h) separated by TAB, found 1"},
      {"b\t32\t20\t9\t1",
       "my.rings:2: expected 4 fields (name, D, d, h) separated by TAB, found 5"},
      {" \t32\t20\t9", "my.rings:2: field name: empty"},
      {"b\x01\t32\t20\t9", "my.rings:2: field name: not printable UTF-8 text"},
      {"b\t-32\t20\t9", "my.rings:2: field D (outer diameter): '-32' is not above 0"},
      {"b\t32\t20\t0", "my.rings:2: field h (height): '0' is not above 0"},
      {"b\t32\t32\t9", "my.rings:2: field d (inner diameter): '32' is not below D"},
      {"b\t1001\t20\t9", "my.rings:2: field D (outer diameter): '1001' is above 1000 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const RingsFile file =
        parse_rings(std::string("a\t32\t20\t9\n") + c.line + "\nc\t10\t6\t3\n", "my.rings");
    ASSERT_TRUE(file.error.has_value());
    EXPECT_EQ(file.error->text(), c.error);
    EXPECT_TRUE(file.rings.empty());
  }
}

}  // namespace
