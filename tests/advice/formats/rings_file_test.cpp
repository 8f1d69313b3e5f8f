// The user's rings file: read around comments, blank lines, line endings and
// a byte-order mark, each bad field named in Russian, and written back so that
// it reads as it was.
#include "advice/formats/rings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace advice;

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

TEST(RingsFileText, ReadsBackAsWrittenAndStaysFourColumnsWithoutExtras) {
  std::vector<Ring> rings = {
      {.name = "plain", .outer_d_mm = 32, .inner_d_mm = 20, .height_mm = 9},
      {.name = "счётом", .outer_d_mm = 25.3, .inner_d_mm = 14.8, .height_mm = 10, .quantity = 3},
      {.name = "в феррите", .outer_d_mm = 40, .inner_d_mm = 24, .height_mm = 16, .material = "N87"},
      {.name = "измеренное", .outer_d_mm = 16, .inner_d_mm = 9.6, .height_mm = 6.3, .mu = 2345.5},
      {.name = "намотанное",
       .outer_d_mm = 32,
       .inner_d_mm = 20,
       .height_mm = 9,
       .quantity = 12,
       .material = "2000НМ"},
  };
  std::vector<TestWinding> tests(rings.size());
  tests[4] = {186.121, 10};
  rings[4].mu = mu_from_test_winding(rings[4], tests[4]);

  const std::string text = rings_file_text(rings, tests);
  const RingsFile back = parse_rings(text, "ящик.tsv");
  ASSERT_FALSE(back.error.has_value()) << rings_file_error_text(*back.error) << "\n" << text;
  ASSERT_EQ(back.rings.size(), rings.size());
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(rings[i].name);
    EXPECT_EQ(back.rings[i].name, rings[i].name);
    EXPECT_EQ(back.rings[i].outer_d_mm, rings[i].outer_d_mm);
    EXPECT_EQ(back.rings[i].inner_d_mm, rings[i].inner_d_mm);
    EXPECT_EQ(back.rings[i].height_mm, rings[i].height_mm);
    EXPECT_EQ(back.rings[i].quantity, rings[i].quantity);
    EXPECT_EQ(back.rings[i].material, rings[i].material);
    EXPECT_EQ(back.rings[i].mu, rings[i].mu);
    EXPECT_EQ(back.tests[i].inductance_uh, tests[i].inductance_uh);
    EXPECT_EQ(back.tests[i].turns, tests[i].turns);
  }
  // Lines carry only the fields they need, "-" before a later one.
  EXPECT_NE(text.find("\nplain\t32\t20\t9\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nв феррите\t40\t24\t16\t-\tN87\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nнамотанное\t32\t20\t9\t12\t2000НМ\t-\t186,121\t10\n"), std::string::npos)
      << text;
}

}  // namespace
