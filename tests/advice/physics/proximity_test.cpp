// Dowell's F_R against values worked out by hand (mpmath, 30 digits, from
// ς1 = (sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ) and ς2 = (sinh Δ − sin Δ)/(cosh Δ + cos Δ)).
#include "advice/physics/proximity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace advice;

TEST(Porosity, IsTheCopperWidthOverTheLayerLengthAndAtMostOne) {
  EXPECT_NEAR(porosity(40, 0.411, 55), 0.298909, 0.5e-6);
  EXPECT_EQ(porosity(200, 0.411, 55), 1);
  // Δ for 0.355 mm wire at δ = 0.2955 mm in that layer: (π/4)^(3/4)·(0.355/0.2955)·√0.298909
  EXPECT_NEAR(dowell_delta(0.355, 0.2955, porosity(40, 0.411, 55)), 0.547971, 0.5e-6);
}

TEST(WindingFr, MatchesHandValues) {
  struct Case {
    const char* what;
    double delta;
    int layers;
    double mmf_inner, mmf_outer, fr;
  };
  const Case cases[] = {
      {"one layer alone, Δ·ς1", 1, 1, 0, 1, 1.08563570475},
      {"one layer alone", 0.5476, 1, 0, 53.3, 1.00796556297},
      {"two layers from zero, Δ(ς1 + 2ς2)", 1, 2, 0, 1, 1.406009077},
      {"three layers from zero, Δ(ς1 + 16/3·ς2)", 1, 3, 0, 3, 1.939964696},
      {"five layers from zero at Δ = 2", 2, 5, 0, 5, 27.8872701914},
      {"deep skin: one layer at Δ = 5", 5, 1, 0, 1, 4.99937210414},
      {"a layer in an MMF falling from 2 to 1, as the second from zero", 1, 1, 2, 1,
       1.08563570475 + 4 * 0.160186685951},
      {"a layer under two others' MMF, m = 3", 1, 1, 2, 3, 3.007875936},
      {"two layers falling to zero, as two rising from it", 1, 2, 2, 0, 1.406009077},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(winding_fr(c.delta, c.layers, c.mmf_inner, c.mmf_outer), c.fr, 1e-9);
  }
}

TEST(WindingFr, TendsToOneWithoutSkinOrProximity) {
  for (int layers : {1, 2, 7}) {
    SCOPED_TRACE(layers);
    EXPECT_NEAR(winding_fr(1e-6, layers, 0, layers), 1, 1e-15);
    // 1 + (5p² − 1)·Δ⁴/45 for small Δ, on both sides of the series threshold.
    for (double delta : {0.009, 0.011, 0.05}) {
      const double expected = 1 + (5.0 * layers * layers - 1) * delta * delta * delta * delta / 45;
      EXPECT_NEAR(winding_fr(delta, layers, 0, layers), expected, 1e-9) << delta;
    }
  }
}

TEST(MmfSpans, RiseThroughThePrimaryAndFallThroughTheSecondaries) {
  // The primary's 53.3 ampere-turns, then 6 × 2 A, 2 × 1 A and 11 × 0.5 A.
  const std::vector<double> ampere_turns = {53.3, 12, 2, 5.5};
  const std::vector<MmfSpan> spans = mmf_spans(ampere_turns);
  ASSERT_EQ(spans.size(), 4u);
  const double expected[][2] = {{0, 53.3}, {53.3, 41.3}, {41.3, 39.3}, {39.3, 33.8}};
  for (std::size_t i = 0; i < spans.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(spans[i].inner, expected[i][0], 1e-12);
    EXPECT_NEAR(spans[i].outer, expected[i][1], 1e-12);
  }
}

}  // namespace
