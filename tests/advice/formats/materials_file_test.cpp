// The user's materials file: what it reads and how it names each fault.
#include "advice/formats/materials_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace advice;

TEST(ParseMaterials, ReadsMaterialsRowsCommentsAndLineEndings) {
  const MaterialsFile file = parse_materials(
      "# 2500НМС from my handbook\n"
      "material\t2500НМС\t0,3\t2500\t20\t100\tСправочник, табл. 4.2  # the red one\r\n"
      "\n"
      "  \t \n"
      "loss\t10\t100\t12,5\t1,3\t2,6\t1,9\t0,02\t0,0001\n"
      "loss\t\t100\t200\t0.4\t1.6\t2.5\t100\t\n"
      "material\t2000нм\t-\t-\t-60\t150\tpaper",
      "мои.tsv");
  ASSERT_FALSE(file.error.has_value()) << file.error->message();
  ASSERT_EQ(file.materials.size(), 2u);
  const Ferrite& m = file.materials[0];
  EXPECT_EQ(m.name, "2500НМС");
  EXPECT_EQ(m.bsat_100c_t, 0.3);
  EXPECT_EQ(m.mu_i, 2500);
  EXPECT_EQ(m.temperatures.low_c, 20);
  EXPECT_EQ(m.temperatures.high_c, 100);
  EXPECT_EQ(m.source, "Справочник, табл. 4.2");
  ASSERT_EQ(m.rows.size(), 2u);
  EXPECT_EQ(m.rows[0].k, 12.5);
  EXPECT_EQ(m.rows[0].ct1, 0.02);
  EXPECT_TRUE(std::isnan(m.rows[0].fixed_temp_c));
  EXPECT_EQ(m.rows[1].f_min_khz, 100);
  EXPECT_EQ(m.rows[1].fixed_temp_c, 100);
  EXPECT_EQ(m.rows[1].temperature_factor(40), 1);  // one temperature: no dependence
  const Ferrite& bare = file.materials[1];
  EXPECT_TRUE(std::isnan(bare.bsat_100c_t));
  EXPECT_TRUE(std::isnan(bare.mu_i));
  EXPECT_TRUE(bare.rows.empty());
  EXPECT_EQ(find_ferrite("2000HM", file.materials), &file.materials[1]);
}

TEST(ParseMaterials, ABadLineNamesFileLineAndFieldAndKeepsNoMaterial) {
  struct Case {
    const char* line;
    const char* message;
  };
  const char* const kAt = "Файл «мои.tsv», строка 3";
  const Case cases[] = {
      {"loss\t100\t200\tx\t1,3\t2,6\t60", ", поле k: «x» — не число"},
      {"materal\tA\t0,3\t2500\t20\t100\ts",
       ", поле вид строки: «materal» — ни «material», ни «loss»"},
      {"loss\t100\t200\t1\t1,3\t2,6", ": ожидалось 7 или 9 полей через TAB, найдено 6"},
      {"material\tB\t0,3\t2500\t20\t100", ": ожидалось 7 полей через TAB, найдено 6"},
      {"material\tМ1\t0,3\t2500\t20\t100\ts",
       ", поле название: «М1» — такой материал в файле уже есть"},
      {"material\tB\t0,3\t2500\t20\t100\t\x01", ", поле источник: не печатный текст UTF-8"},
      {"material\tB\t3\t2500\t20\t100\ts",
       ", поле Bs при 100 °C: «3» — должно быть больше 0 и не больше 2 Тл"},
      {"material\tB\t0,3\t0\t20\t100\ts",
       ", поле μi: «0» — должно быть больше 0 и не больше 100000"},
      {"material\tB\t0,3\t2500\t20\t20\ts", ", поле T макс: «20» — не больше T мин"},
      {"loss\t150\t120\t1\t1,3\t2,6\t60", ", поле f макс: «120» — не больше f мин"},
      {"loss\t40\t120\t1\t1,3\t2,6\t60",
       ", поле f мин: «40» — меньше f макс предыдущей строки loss"},
      {"loss\t100\t200\t1\t5,5\t2,6\t60", ", поле α: «5,5» — должно быть больше 0 и не больше 5"},
      {"loss\t100\t200\t1\t1,3\t2,6\t120",
       ", поле ct0 или T: «120» — должно быть в пределах T мин … T макс материала"},
      // 1 − 0.04·T + 0.0002·T²: least at T = 100, 1 − 4 + 2 = −1
      {"loss\t100\t200\t1\t1,3\t2,6\t1\t0,04\t0,0002",
       ", поле ct0 или T: ct0 − ct1·T + ct2·T² не больше 0 где-то между T мин и T макс"},
      // 3 − 0.12·T + 0.001·T²: 1 at both ends, 20 and 100 °C, but −0.6 at its vertex, 60 °C
      {"loss\t100\t200\t1\t1,3\t2,6\t3\t0,12\t0,001",
       ", поле ct0 или T: ct0 − ct1·T + ct2·T² не больше 0 где-то между T мин и T макс"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const MaterialsFile file = parse_materials(
        std::string("material\tМ1\t0,3\t2500\t20\t100\ts\nloss\t50\t100\t1\t1,3\t2,6\t60\n") +
            c.line + "\nmaterial\tlast\t-\t-\t0\t1\ts\n",
        "мои.tsv");
    ASSERT_TRUE(file.error.has_value());
    EXPECT_EQ(file.error->message(), std::string(kAt) + c.message);
    EXPECT_TRUE(file.materials.empty());
  }
}

// Some editors begin a UTF-8 file with a byte-order mark: the file reads as
// without it. Anywhere else the mark is text, and no kind of line.
TEST(ParseMaterials, AByteOrderMarkAtTheStartReadsAsWithout) {
  const std::string content =
      "material\tN87\t0,39\t2200\t25\t140\tмой справочник\n"
      "loss\t10\t100\t12,5\t1,3\t2,6\t100\n";
  const MaterialsFile plain = parse_materials(content, "мои.tsv");
  const MaterialsFile marked = parse_materials("\xEF\xBB\xBF" + content, "мои.tsv");
  ASSERT_FALSE(plain.error.has_value()) << plain.error->message();
  ASSERT_FALSE(marked.error.has_value()) << marked.error->message();
  ASSERT_EQ(marked.materials.size(), 1u);
  const Ferrite& a = plain.materials[0];
  const Ferrite& b = marked.materials[0];
  EXPECT_EQ(b.name, a.name);
  EXPECT_EQ(b.bsat_100c_t, a.bsat_100c_t);
  EXPECT_EQ(b.mu_i, a.mu_i);
  EXPECT_EQ(b.source, a.source);
  ASSERT_EQ(b.rows.size(), 1u);
  EXPECT_EQ(b.rows[0].k, a.rows[0].k);
  EXPECT_EQ(b.rows[0].fixed_temp_c, a.rows[0].fixed_temp_c);

  EXPECT_EQ(parse_materials(content + "\xEF\xBB\xBFmaterial\tx\n", "мои.tsv").error->message(),
            "Файл «мои.tsv», строка 3, поле вид строки: «\xEF\xBB\xBFmaterial» — ни «material», "
            "ни «loss»");
}

TEST(ParseMaterials, AFileWithoutAMaterialIsAnError) {
  EXPECT_EQ(parse_materials("# nothing yet\n\n", "мои.tsv").error->message(),
            "Файл «мои.tsv»: нет ни одной строки material");
  EXPECT_EQ(parse_materials("loss\t1\t2\t1\t1\t2\t25\n", "мои.tsv").error->message(),
            "Файл «мои.tsv», строка 1: строка loss выше первой строки material");
}

}  // namespace
