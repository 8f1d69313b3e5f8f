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

}  // namespace
