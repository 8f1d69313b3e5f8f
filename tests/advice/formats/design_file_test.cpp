// Design files: written and read back exactly, missing keys to their
// defaults, unknown keys reported, and a damaged file named in Russian.
#include "advice/formats/design_file.h"

#include <gtest/gtest.h>

#include <string>

#include "advice/formats/json_reader.h"

namespace {

using namespace advice;

// The note holds guillemets, quotes, a backslash and a slash so that escaping is exercised. The
// second ring is a copy of the first with other sizes, quantity 0 and no material.
SavedDesign example() {
  SavedDesign design;
  design.options = {{"b", {"0,2"}},        {"supply", {"310"}},
                    {"freq", {"50"}},      {"load", {"12:2", "5:1", "24:0,5"}},
                    {"material", {"N87"}}, {"note", {"«кавычки» \"и\" \\ /"}}};
  design.only_own = true;
  design.ring = "моё";
  Ring mine;
  mine.name = "моё";
  mine.outer_d_mm = 32;
  mine.inner_d_mm = 20;
  mine.height_mm = 9;
  mine.quantity = 3;
  mine.material = "N87";
  mine.mu = 2200.5;
  Ring measured = mine;
  measured.name = "измеренное";
  measured.outer_d_mm = 25.3;
  measured.inner_d_mm = 14.8;
  measured.quantity = 0;
  measured.material.clear();
  design.rings = {mine, measured};
  // Each test holds an inductance in μH and a turn count; the first is left empty. 0.1 + 0.2 is
  // not exactly 0.3, so reading it back equal proves doubles are written with enough digits.
  design.tests = {{}, {0.1 + 0.2, 7}};
  // The measured ring's μ comes from its test winding, so the value written is a derived one.
  design.rings[1].mu = mu_from_test_winding(design.rings[1], design.tests[1]);
  return design;
}

TEST(DesignFile, ReadsBackWhatItWrote) {
  const SavedDesign design = example();
  const std::string text = design_text(design);
  // The second argument is the file name, which appears only in messages.
  const DesignFile file = read_design(text, "a.zelovit");
  ASSERT_FALSE(file.error.has_value()) << file.error->message() << "\n" << text;
  EXPECT_EQ(file.version, kDesignVersion);
  EXPECT_TRUE(file.unknown.empty());
  const SavedDesign& back = file.design;
  ASSERT_EQ(back.options.size(), design.options.size());
  for (std::size_t i = 0; i < design.options.size(); ++i) {
    EXPECT_EQ(back.options[i].name, design.options[i].name);
    EXPECT_EQ(back.options[i].texts, design.options[i].texts);
  }
  EXPECT_TRUE(back.only_own);
  EXPECT_EQ(back.ring, "моё");
  ASSERT_EQ(back.rings.size(), 2u);
  ASSERT_EQ(back.tests.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back.rings[i].name, design.rings[i].name);
    // Every ring read from a design comes back in Series::user, whatever its name.
    EXPECT_EQ(back.rings[i].series, Series::user);
    EXPECT_EQ(back.rings[i].outer_d_mm, design.rings[i].outer_d_mm);
    EXPECT_EQ(back.rings[i].inner_d_mm, design.rings[i].inner_d_mm);
    EXPECT_EQ(back.rings[i].height_mm, design.rings[i].height_mm);
    EXPECT_EQ(back.rings[i].quantity, design.rings[i].quantity);
    EXPECT_EQ(back.rings[i].material, design.rings[i].material);
    EXPECT_EQ(back.rings[i].mu, design.rings[i].mu);
    EXPECT_EQ(back.tests[i].inductance_uh, design.tests[i].inductance_uh);
    EXPECT_EQ(back.tests[i].turns, design.tests[i].turns);
  }
  // Written once more, the text is the same to the byte.
  EXPECT_EQ(design_text(back), text);
  // And it is JSON any reader takes: one key a line, the options nested.
  EXPECT_NE(text.find("\n  \"version\": 1,\n"), std::string::npos) << text;
  // The expected lines fix the layout: two-space indent per level, and an option's several values
  // on one line as an array.
  EXPECT_NE(text.find("\n    \"load\": [\"12:2\", \"5:1\", \"24:0,5\"],\n"), std::string::npos);
}

TEST(DesignFile, MissingKeysTakeDefaultsAndUnknownOnesAreReported) {
  // The file holds only format and version; every other key must fall back to its default without
  // error.
  const DesignFile bare =
      read_design("{\"version\": 1, \"format\": \"zelovit-design\"}", "old.zelovit");
  ASSERT_FALSE(bare.error.has_value()) << bare.error->message();
  EXPECT_TRUE(bare.design.options.empty());
  EXPECT_FALSE(bare.design.only_own);
  EXPECT_TRUE(bare.design.ring.empty());
  EXPECT_TRUE(bare.design.rings.empty());
  // With nothing unknown, skipped_text is empty, so callers can show it only when non-empty.
  EXPECT_EQ(skipped_text(bare, "old.zelovit"), "");

  // "tolerance" inside options is kept as an option, not reported. The top-level "window" and the
  // ring's "colour" are reported with their paths, and the ring is still read.
  const DesignFile newer = read_design(
      "{\"format\": \"zelovit-design\", \"version\": 3, \"options\": {\"tolerance\": \"2\"},"
      " \"window\": {\"w\": 1}, \"rings\": [{\"name\": \"a\", \"D\": 10, \"d\": 6, \"h\": 4,"
      " \"colour\": \"red\"}]}",
      "new.zelovit");
  ASSERT_FALSE(newer.error.has_value()) << newer.error->message();
  EXPECT_EQ(newer.version, 3);
  EXPECT_EQ(newer.design.option("tolerance")->texts, std::vector<std::string>{"2"});
  EXPECT_EQ(newer.unknown, (std::vector<std::string>{"window", "rings[0].colour"}));
  // The message names the file, the newer version 3 and each skipped key in guillemets.
  EXPECT_EQ(skipped_text(newer, "new.zelovit"),
            "Файл «new.zelovit» записан более новой версией программы (3): пропущено «window», "
            "«rings[0].colour»");
}

TEST(DesignFile, ADamagedFileIsNamedInRussian) {
  const std::string head = "{\"format\": \"zelovit-design\", \"version\": 1, ";
  // The first ring is valid, so every ring error below points at rings[1].
  const auto ring = [](const std::string& fields) {
    return "\"rings\": [{\"name\": \"a\", \"D\": 32, \"d\": 20, \"h\": 9}, {" + fields + "}]}";
  };
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"[1, 2", "Файл «a.zelovit»: не JSON: строка 1, позиция 6: текст обрывается"},
      {"[]", "Файл «a.zelovit»: это не проект Зеловита (нет \"format\": \"zelovit-design\")"},
      {"{\"format\": \"zelovit-batch\", \"version\": 1}",
       "Файл «a.zelovit»: это не проект Зеловита (нет \"format\": \"zelovit-design\")"},
      {"{\"format\": \"zelovit-design\"}", "Файл «a.zelovit»: «version» — нужно целое число от 1"},
      {"{\"format\": \"zelovit-design\", \"version\": 1.5}",
       "Файл «a.zelovit»: «version» — нужно целое число от 1"},
      {head + "\"options\": {\"ku\": 0.3}}",
       "Файл «a.zelovit»: «options.ku» — нужна строка или список строк, а здесь число"},
      {head + "\"options\": {\"load\": [\"12:2\", 5]}}",
       "Файл «a.zelovit»: «options.load[1]» — нужна строка, а здесь число"},
      {head + "\"options\": {\"b\": \"0,2\\u0007\"}}",
       "Файл «a.zelovit»: «options.b» — есть управляющие символы"},
      {head + "\"options\": []}", "Файл «a.zelovit»: «options» — нужен объект, а здесь список"},
      // A key no one could type is shown with what cannot be shown as "?".
      {head + "\"options\": {\"k\\u0001\\u007f\": 1}}",
       "Файл «a.zelovit»: «options.k??» — нужна строка или список строк, а здесь число"},
      {head + "\"only_own\": \"yes\"}",
       "Файл «a.zelovit»: «only_own» — нужно true или false, а здесь строка"},
      {head + "\"ring\": 3}", "Файл «a.zelovit»: «ring» — нужна строка, а здесь число"},
      {head + "\"rings\": {}}", "Файл «a.zelovit»: «rings» — нужен список, а здесь объект"},
      {head + ring("\"name\": \"b\", \"D\": 32, \"d\": 20"),
       "Файл «a.zelovit»: «rings[1]» — нет ключа «h»"},
      {head + ring("\"name\": \"b\", \"D\": \"32\", \"d\": 20, \"h\": 9"),
       "Файл «a.zelovit»: «rings[1].D» — нужно число, а здесь строка"},
      {head + ring("\"name\": \"b\", \"D\": 32, \"d\": 32, \"h\": 9"),
       "Файл «a.zelovit»: «rings[1].d» — должно быть меньше D"},
      {head + ring("\"name\": \"b\", \"D\": 32, \"d\": 20, \"h\": -9"),
       "Файл «a.zelovit»: «rings[1].h» — -9 — должно быть больше нуля"},
      {head + ring("\"name\": \"#2\", \"D\": 32, \"d\": 20, \"h\": 9"),
       "Файл «a.zelovit»: «rings[1].name» — не может начинаться с «#»: так в файле колец "
       "начинается примечание"},
      {head + ring("\"name\": \"b\", \"D\": 32, \"d\": 20, \"h\": 9, \"quantity\": 1.5"),
       "Файл «a.zelovit»: «rings[1].quantity» — 1.5 — нужно целое число"},
      {head + ring("\"name\": \"b\", \"D\": 32, \"d\": 20, \"h\": 9, \"test_turns\": 10"),
       "Файл «a.zelovit»: «rings[1]» — нужны и индуктивность пробной обмотки, и её витки"},
      {head + ring("\"name\": \"b\", \"D\": 32, \"d\": 20, \"h\": 9, \"mu\": 2000, "
                   "\"test_inductance_uh\": 100, \"test_turns\": 10"),
       "Файл «a.zelovit»: «rings[1].mu» — μ следует из пробной обмотки: поставьте «-»"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DesignFile file = read_design(c.text, "a.zelovit");
    ASSERT_TRUE(file.error.has_value());
    EXPECT_EQ(file.error->message(), c.message);
    // A file with any error yields no options and no rings, never a partly read design.
    EXPECT_TRUE(file.design.options.empty());
    EXPECT_TRUE(file.design.rings.empty());
  }
}

}  // namespace
