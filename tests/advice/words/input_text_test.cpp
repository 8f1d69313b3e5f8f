// Numbers, names and the user's rings file as the user writes them.
#include "advice/words/input_text.h"

#include <gtest/gtest.h>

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
      "\xEF\xBB\xBF# my drawer, behind a byte-order mark\n"
      "  # the next one is from the old supply\n"
      "моё #2\t32\t20\t9\r\n"
      "\n"
      "  \t \n"
      "big one\t\t40,5\t24\t16\t\n"
      "last\t10\t6\t4.5",
      "my.rings");
  ASSERT_FALSE(file.error.has_value()) << rings_file_error_text(*file.error);
  ASSERT_EQ(file.rings.size(), 3u);
  EXPECT_EQ(file.rings[0].name, "моё #2");
  EXPECT_EQ(file.rings[0].series, Series::user);
  EXPECT_EQ(file.rings[0].outer_d_mm, 32);
  EXPECT_EQ(file.rings[0].inner_d_mm, 20);
  EXPECT_EQ(file.rings[0].height_mm, 9);
  EXPECT_EQ(file.rings[1].name, "big one");
  EXPECT_EQ(file.rings[1].outer_d_mm, 40.5);
  EXPECT_EQ(file.rings[2].height_mm, 4.5);
}

// The optional columns: how many, the ferrite, μ, or a test winding from
// which μ follows; "-" for what is not known, and a 4-column file as before.
TEST(ParseRings, ReadsTheOptionalColumnsOfTheDrawer) {
  const RingsFile file = parse_rings(
      "plain\t32\t20\t9\n"
      "counted\t32\t20\t9\t3\n"
      "ferrite\t32\t20\t9\t-\tN87\n"
      "unknown\t32\t20\t9\t2\tНеизвестен\t2300\n"
      "measured\t32\t20\t9\t1\t2000НМ\t-\t186,121\t10\n",
      "ящик.tsv");
  ASSERT_FALSE(file.error.has_value()) << rings_file_error_text(*file.error);
  ASSERT_EQ(file.rings.size(), 5u);
  ASSERT_EQ(file.tests.size(), 5u);
  const struct {
    int quantity;
    const char* material;
    double mu;
  } expected[] = {{0, "", 0}, {3, "", 0}, {0, "N87", 0}, {2, "", 2300}, {1, "2000НМ", 2200}};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(file.rings[i].name);
    EXPECT_EQ(file.rings[i].quantity, expected[i].quantity);
    EXPECT_EQ(file.rings[i].material, expected[i].material);
    EXPECT_NEAR(file.rings[i].mu, expected[i].mu, 0.01);  // 186,121 µH is given to 6 digits
    EXPECT_EQ(file.tests[i].given(), i == 4);
  }
  EXPECT_EQ(file.tests[4].inductance_uh, 186.121);
  EXPECT_EQ(file.tests[4].turns, 10);
}

// Windows line endings on every line and no comment to hide them behind: a
// trailing CR would make every height "9\r", which is no number.
TEST(ParseRings, ReadsWindowsLineEndingsWithoutComments) {
  const RingsFile file = parse_rings("a\t32\t20\t9\r\nb\t28\t16\t9\r\n", "crlf.rings");
  ASSERT_FALSE(file.error.has_value()) << rings_file_error_text(*file.error);
  ASSERT_EQ(file.rings.size(), 2u);
  EXPECT_EQ(file.rings[0].height_mm, 9);
  EXPECT_EQ(file.rings[1].name, "b");
  EXPECT_EQ(file.rings[1].height_mm, 9);
}

// The error keeps the line, the field and the text as written; the message,
// in Russian like everything else both programs say, names all three.
TEST(ParseRings, ABadLineNamesFileLineAndFieldAndKeepsNoRing) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"b\t32\t2O\t9", "Файл «мои.txt», строка 2, поле d (внутренний диаметр): «2O» — не число"},
      {"b\t32\t20",
       "Файл «мои.txt», строка 2: нужно 4 поля через табуляцию (название, D, d, h), по желанию ещё "
       "число колец, феррит, "
       "μ и пробная обмотка (L, мкГн, и витки), а их 3"},
      {"b 32 20 9",
       "Файл «мои.txt», строка 2: нужно 4 поля через табуляцию (название, D, d, h), по желанию ещё "
       "число колец, феррит, "
       "μ и пробная обмотка (L, мкГн, и витки), а их 1"},
      {"b\t32\t20\t9\t1\tN87\t-\t100",
       "Файл «мои.txt», строка 2: нужно 4 поля через табуляцию (название, D, d, h), по желанию "
       "ещё число колец, феррит, μ и пробная обмотка (L, мкГн, и витки), а их 8"},
      {"b\t32\t20\t9\t1\tN87\t-\t100\t10\tx",
       "Файл «мои.txt», строка 2: нужно 4 поля через табуляцию (название, D, d, h), по желанию "
       "ещё число колец, феррит, μ и пробная обмотка (L, мкГн, и витки), а их 10"},
      {"b\t32\t20\t9\t2,5",
       "Файл «мои.txt», строка 2, поле число колец: «2,5» — нужно целое число"},
      {"b\t32\t20\t9\t0",
       "Файл «мои.txt», строка 2, поле число колец: «0» — должно быть больше нуля"},
      {"b\t32\t20\t9\t1e400",
       "Файл «мои.txt», строка 2, поле число колец: «1e400» — слишком большое число"},
      {"b\t32\t20\t9\t-\t-\t200000", "Файл «мои.txt», строка 2, поле μ: «200000» — больше 100000"},
      {"b\t32\t20\t9\t-\t-\t2000\t100\t10",
       "Файл «мои.txt», строка 2, поле μ: «2000» — μ следует из пробной обмотки: поставьте «-»"},
      {"b\t32\t20\t9\t-\t-\t-\t100\t-",
       "Файл «мои.txt», строка 2, поле витки пробной обмотки: нужны и индуктивность пробной "
       "обмотки, и её витки"},
      {"b\t32\t20\t9\t-\t-\t-\t100\t10,5",
       "Файл «мои.txt», строка 2, поле витки пробной обмотки: «10,5» — нужно целое число"},
      {"b\t32\t20\t9\t-\t-\t-\t2e7\t10",
       "Файл «мои.txt», строка 2, поле L пробной обмотки (мкГн): «2e7» — больше 10000000 мкГн"},
      {"b\t32\t20\t9\t-\tN\x01",
       "Файл «мои.txt», строка 2, поле феррит: не текст UTF-8 или есть "
       "управляющие символы"},
      {" \t32\t20\t9", "Файл «мои.txt», строка 2, поле название: пусто"},
      {"b\x01\t32\t20\t9",
       "Файл «мои.txt», строка 2, поле название: не текст UTF-8 или есть управляющие символы"},
      {"b\t-32\t20\t9",
       "Файл «мои.txt», строка 2, поле D (наружный диаметр): «-32» — должно быть больше нуля"},
      {"b\t32\t20\t0", "Файл «мои.txt», строка 2, поле h (высота): «0» — должно быть больше нуля"},
      {"b\t32\t32\t9",
       "Файл «мои.txt», строка 2, поле d (внутренний диаметр): «32» — должно быть меньше D"},
      {"b\t1001\t20\t9",
       "Файл «мои.txt», строка 2, поле D (наружный диаметр): «1001» — больше 1000 мм"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const RingsFile file =
        parse_rings(std::string("a\t32\t20\t9\n") + c.line + "\nc\t10\t6\t3\n", "мои.txt");
    ASSERT_TRUE(file.error.has_value());
    EXPECT_EQ(file.error->line, 2);
    EXPECT_EQ(rings_file_error_text(*file.error), c.error);
    EXPECT_TRUE(file.rings.empty());
  }
}

}  // namespace
