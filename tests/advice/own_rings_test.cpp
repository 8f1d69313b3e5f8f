// The user's own rings: μ from a test winding, and which rings the advice
// considers beside the catalogue.
#include "advice/own_rings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace {

using namespace advice;

Ring own(const char* name, double outer, double inner, double height) {
  Ring ring;
  ring.name = name;
  ring.outer_d_mm = outer;
  ring.inner_d_mm = inner;
  ring.height_mm = height;
  return ring;
}

std::vector<std::string> names(const std::vector<Ring>& rings) {
  std::vector<std::string> out;
  for (const Ring& ring : rings) out.push_back(ring.name);
  return out;
}

// Worked by hand for К32×20×9: ln(32/20) = 0.470004, le = π·0.470004·32·20/12
// = 78.7499 mm, Ae = 9·0.470004²·32·20/24 = 53.0168 mm²; 10 turns reading
// 186.121 µH give μ = 186.121e-6·0.0787499/(4π·10⁻⁷·10²·53.0168e-6) = 2200.0.
TEST(MuFromTestWinding, IsInductanceTimesPathOverMu0TurnsSquaredArea) {
  const Ring ring = own("К32×20×9", 32, 20, 9);
  EXPECT_NEAR(mu_from_test_winding(ring, {186.121, 10}), 2200.0, 0.01);
  // Twice the turns on the same ring read four times the inductance.
  EXPECT_NEAR(mu_from_test_winding(ring, {4 * 186.121, 20}), 2200.0, 0.01);
  const double by_hand = 186.121e-6 * 0.0787499 / (4e-7 * std::numbers::pi * 100 * 53.0168e-6);
  EXPECT_NEAR(mu_from_test_winding(ring, {186.121, 10}), by_hand, by_hand * 1e-6);
}

TEST(RingsToConsider, AnOwnRingOfAStandardSizeStandsInItsPlaceOnce) {
  const Ring mine = own("моё", 32, 20, 9);
  const std::vector<Ring> k_only = rings_to_consider({true, false, false}, {&mine, 1}, false);
  EXPECT_EQ(k_only.size(), 23u);  // 23 К rings, К32×20×9 given way to моё
  EXPECT_EQ(std::count_if(k_only.begin(), k_only.end(),
                          [](const Ring& r) { return r.name == "К32×20×9"; }),
            0);
  EXPECT_EQ(k_only.back().name, "моё");
  EXPECT_EQ(standard_twin(mine)->name, "К32×20×9");
  EXPECT_EQ(standard_twin(own("x", 33, 20, 9)), nullptr);

  // The same ring from the drawer and from a file counts once; another name of the same size is
  // another ring of the user's.
  const std::vector<Ring> twice = {mine, own("Моё", 32, 20, 9), own("второе", 32, 20, 9)};
  EXPECT_EQ(names(rings_to_consider({false, false, false}, twice, false)),
            (std::vector<std::string>{"моё", "второе"}));
  // Only one's own, whatever series are chosen.
  EXPECT_EQ(names(rings_to_consider({true, true, true}, {&mine, 1}, true)),
            std::vector<std::string>{"моё"});
  EXPECT_EQ(rings_to_consider({true, true, true}, {}, false).size(), standard_rings().size());
}

}  // namespace
