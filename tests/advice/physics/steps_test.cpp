// Each step's arithmetic against values worked out by hand (to the digits shown).
#include "advice/physics/steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace advice;

TEST(SkinDepth, MatchesHandValuesAt20Celsius) {
  struct Case {
    double f_khz, delta_mm;
  };
  // δ = √(ρ/(π·f·μ0)) = √(4.3672e-3 m²·Hz / f).
  const Case cases[] = {{20, 0.4673}, {50, 0.2955}, {100, 0.2090}, {150, 0.1706}, {200, 0.1478}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f_khz);
    EXPECT_NEAR(skin_depth_mm(c.f_khz, 20), c.delta_mm, 0.5e-4);
  }
}

TEST(SkinDepth, GrowsWithTheResistivityOfWarmCopper) {
  // ρ(100 °C) = ρ20·(1 + 0.00393·80) = 1.3144·ρ20; δ grows by √1.3144 = 1.14648.
  EXPECT_NEAR(copper_resistivity(100), 1.7241e-8 * 1.3144, 1e-14);
  EXPECT_NEAR(copper_resistivity(120), 1.7241e-8 * 1.393, 1e-14);
  EXPECT_NEAR(skin_depth_mm(50, 100), 0.33883, 0.5e-5);
}

TEST(WholeTurns, PrimaryRoundsUpExceptWithinTheToleranceOfAWholeNumberAndIsAtLeastOne) {
  struct Case {
    double exact, whole;
  };
  const Case cases[] = {{71.01851851851852, 72},
                        {72, 72},
                        {72.0000000000001, 72},
                        {71.9999999, 72},
                        {72.000001, 73},
                        {0.2, 1},
                        {1e-12, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exact);
    EXPECT_EQ(whole_primary_turns(c.exact), c.whole);
  }
}

TEST(WholeTurns, SecondaryRoundsToNearestWithTiesUpAndAtLeastOne) {
  struct Case {
    double n1, w2, w1, whole;
  };
  const Case cases[] = {
      {72, 12, 153.4, 6},   // 5.632
      {90, 6, 76.7, 7},     // 7.041
      {77, 2.5, 76.7, 3},   // 2.510
      {72, 5, 153.4, 2},    // 2.347
      {72, 24, 153.4, 11},  // 11.26
      {3, 2, 4, 2},         // 1.5: a tie goes up
      {5, 1, 2, 3},         // 2.5
      {5, 76.7, 153.4, 3},  // 2.5 in decimal, whatever the binary rounding of 76.7
      {3, 1.999999, 4, 1},  // 1.4999993
      {72, 0.5, 153.4, 1},  // 0.23: at least one
      {77, 5, 153.4, 3},    // 2.5098
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n1) + " " + std::to_string(c.w2));
    EXPECT_EQ(whole_secondary_turns(c.n1, c.w2, c.w1), c.whole);
  }
}

TEST(ChooseWire, OneWireUpTo2DeltaThenStrandsOfTheLargestSizeNotAbove) {
  struct Case {
    const char* name;
    double required_mm, skin_mm;
    int grade;
    double nominal_mm;
    int strands;
    double overall_mm;
  };
  const double delta50 = 0.29554;  // 2δ = 0.59108 mm at 50 kHz
  const Case cases[] = {
      {"below 2δ: next size up", 0.3468, delta50, 2, 0.355, 1, 0.411},
      {"grade 1 enamel", 0.3468, delta50, 1, 0.355, 1, 0.392},
      {"a standard size is its own choice", 0.45, delta50, 2, 0.45, 1, 0.513},
      {"at 2δ: still one wire", 2 * delta50, delta50, 2, 0.63, 1, 0.704},
      {"just above 2δ: two strands of 0.56", 0.6, delta50, 2, 0.56, 2, 0.63},
      {"above 2δ: (0.8485/0.56)² = 2.30", 0.848528137423857, delta50, 2, 0.56, 3, 0.63},
      {"an area of exactly two strands", 0.56 * std::sqrt(2.0), delta50, 2, 0.56, 2, 0.63},
      {"no current: the smallest size", 0, delta50, 2, 0.05, 1, 0.066},
      {"2δ below the smallest size: strands of it", 0.3, 0.0209, 2, 0.05, 36, 0.066},
      {"beyond the table below 2δ: strands of 2.5", 3, 2.09, 2, 2.5, 2, 2.618},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WireChoice wire = choose_wire(c.required_mm, c.skin_mm, c.grade);
    EXPECT_EQ(wire.nominal_mm, c.nominal_mm);
    EXPECT_EQ(wire.strands, c.strands);
    EXPECT_EQ(wire.overall_mm, c.overall_mm);
  }
}

TEST(ChooseWire, CopperAreaCountsEveryStrand) {
  const WireChoice wire{0.56, 3, 0.63};
  EXPECT_NEAR(wire.copper_area_mm2(), 3 * 0.246301, 1e-6);
}

TEST(TurnsPerLayer, CountsWholeWiresOnTheInnerCircumference) {
  struct Case {
    double hole_mm, overall_mm;
    std::int64_t count;
  };
  // ⌊π / arcsin(od/(hole − od))⌋; 20 wires of 0.5 mm need a hole of 0.5 + 0.5/sin(π/20) = 3.6962.
  const Case cases[] = {
      {19.8, 0.411, 148}, {3.7, 0.5, 20}, {3.69, 0.5, 19},
      {1.2, 0.5, 3},      {1.0, 0.5, 2},  // od/(hole − od) = 1: two wires just pass each other
      {0.8, 0.411, 0},    {0.4, 0.5, 0},  {-3, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hole_mm) + " " + std::to_string(c.overall_mm));
    EXPECT_EQ(turns_per_layer(c.hole_mm, c.overall_mm), c.count);
  }
}

TEST(LayWinding, FillsLayersInwardAndSaysWhenTheHoleRunsOut) {
  struct Case {
    const char* name;
    double hole_mm;
    std::int64_t wires;
    int layers;
    bool placed;
    double hole_left_mm;
  };
  const Case cases[] = {
      {"20 wires just fit one layer", 3.7, 20, 1, true, 2.7},
      {"a hair less: 19, then one on a second layer", 3.69, 20, 2, true, 1.69},
      {"3 wires fit a 1.2 mm hole", 1.2, 3, 1, true, 0.2},
      {"the 4th finds no room", 1.2, 4, 2, false, -0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build build{c.hole_mm, 0};
    const LaidWinding laid = lay_winding(c.wires, 1, 0.5, 10, build);
    EXPECT_EQ(laid.layers, c.layers);
    EXPECT_EQ(laid.placed, c.placed);
    EXPECT_NEAR(build.hole_mm, c.hole_left_mm, 1e-12);
    EXPECT_NEAR(build.thickness_mm, 0.5 * c.layers, 1e-12);
  }
}

TEST(LayWinding, TurnsOnOuterLayersAreLonger) {
  // Perimeter 30.8 mm; a layer's turn is 30.8 + 2π(t + od/2).
  // 19 wires at t = 0 (32.3708 mm), 1 at t = 0.5 (35.5124 mm); two strands a turn.
  Build build{3.69, 0};
  const LaidWinding laid = lay_winding(20, 2, 0.5, 30.8, build);
  EXPECT_NEAR(laid.strand_length_mm, (19 * 32.37080 + 35.51239) / 2, 1e-4);
}

TEST(LayWinding, StopsAtTheLayerLimitOfAHugeHole) {
  Build build{1e9, 0};
  const LaidWinding laid = lay_winding(std::int64_t{1} << 60, 1, 0.05, 10, build);
  EXPECT_LE(laid.layers, kMaxLayers);
  EXPECT_FALSE(laid.placed);
}

}  // namespace
