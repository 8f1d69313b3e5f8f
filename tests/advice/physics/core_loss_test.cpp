// A ring's effective dimensions, the square wave's factor and the rise in
// still air, against values worked out by hand.
#include "advice/physics/core_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace advice;

TEST(EffectiveDimensions, OfRectangularSectionRings) {
  struct Case {
    double outer, inner, height, le_mm, ae_mm2, ve_mm3;
  };
  const Case cases[] = {
      {25, 15, 10, 60.18, 48.93, 2944},  // TX 25×15×10: L = ln(5/3) = 0.51083
      {32, 20, 9, 78.75, 53.02, 4175},   // К32×20×9: L = ln 1.6 = 0.47000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outer);
    const EffectiveDimensions core = effective_dimensions(c.outer, c.inner, c.height);
    EXPECT_NEAR(core.le_mm, c.le_mm, 0.005);
    EXPECT_NEAR(core.ae_mm2, c.ae_mm2, 0.005);
    EXPECT_NEAR(core.ve_mm3, c.ve_mm3, 0.5);
  }
}

TEST(SquareWaveFactor, IsTheSquareWavesShareOfTheSinesLoss) {
  // (8/π²)^(α−1)
  EXPECT_NEAR(square_wave_factor(1.46), 0.90791, 0.5e-5);
  EXPECT_NEAR(square_wave_factor(1.783), 0.84837, 0.5e-5);
  EXPECT_EQ(square_wave_factor(1), 1);
}

TEST(TemperatureRise, OfTheWoundRingInStillAir) {
  EXPECT_NEAR(temperature_rise_k(0.5, 52.7788), 9.59, 0.005);  // 450·(0.5/52.778)^0.826
  EXPECT_EQ(temperature_rise_k(0, 10), 0);
}

TEST(IdleLossFactor, ExamplesOfItsHeader) {
  EXPECT_EQ(idle_loss_factor(1), 1);
  EXPECT_NEAR(idle_loss_factor(0.8), 1.356, 1e-12);
  EXPECT_NEAR(idle_loss_factor(0.7), 1.585, 1e-12);
  EXPECT_NEAR(idle_loss_factor(0.1), 4.867, 1e-12);
  EXPECT_EQ(idle_loss_factor(kIdleLossLowestDuty), idle_loss_factor(0.05));
}

// Measured points of MAGNet (github.com/PrincetonUniversity/magnet, commit
// 188d041b, Data/Data_<M>_SymmTrapez_light.json and _Triangle_light.json) at
// 100 kHz and about 100 mT, B in mT and Pv as the files give them: a symmetric
// trapezoid of total duty D against the two square-wave points around its B,
// between which the square wave's loss goes as a power of B. The factor is an
// upper estimate of each, yet not twice it.
TEST(IdleLossFactor, HoldsMeasuredTrapezoidsOfN27AndN87) {
  struct Square {
    double b1, pv1, b2, pv2;
  };
  struct Case {
    const char* material;
    Square square;
    double duty, b, pv;
  };
  const Square n27 = {97.3544, 109.371101, 104.822899, 130.484802};
  const Square n87 = {96.4953, 121.463799, 105.800903, 150.983093};
  const Case cases[] = {
      {"N27", n27, 0.8, 100.767502, 150.689407}, {"N27", n27, 0.6, 100.639503, 173.742905},
      {"N27", n27, 0.4, 102.224503, 222.875595}, {"N27", n27, 0.2, 102.551598, 365.403107},
      {"N87", n87, 0.8, 99.4193, 163.487198},    {"N87", n87, 0.6, 98.2458, 179.026199},
      {"N87", n87, 0.4, 100.262802, 225.759705}, {"N87", n87, 0.2, 100.075104, 350.782288},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " D " + std::to_string(c.duty));
    const Square& s = c.square;
    const double beta = std::log(s.pv2 / s.pv1) / std::log(s.b2 / s.b1);
    const double measured = c.pv / (s.pv1 * std::pow(c.b / s.b1, beta));
    EXPECT_GE(idle_loss_factor(c.duty), measured);
    EXPECT_LT(idle_loss_factor(c.duty), 2 * measured);
  }
}

}  // namespace
