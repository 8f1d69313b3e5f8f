// The surface of the real build and the steady temperature of core and copper,
// against values worked out by hand.
#include "advice/physics/thermal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "advice/ferrite.h"
#include "advice/physics/core_loss.h"

namespace {

using namespace advice;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(BuildSurface, IsTheCylinderOfTheRealBuild) {
  struct Case {
    double outer_d, height, build_out, build_in, surface_cm2;
  };
  const Case cases[] = {
      // Dw 3.56 cm, hw 1.34 cm: (π/2)·3.56² + π·3.56·1.34
      {32, 9, 1.8, 2.2, 34.8943},
      // no build: the bare ring, (π/2)·3.2² + π·3.2·0.9
      {32, 9, 0, 0, 25.1327},
      // R 40×24×16 with 1 mm out and 2.5 mm in: Dw 4.2, hw 2.1
      {40, 16, 1, 2.5, 55.4177},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface_cm2);
    EXPECT_NEAR(build_surface_cm2(c.outer_d, c.height, c.build_out, c.build_in), c.surface_cm2,
                0.5e-4);
  }
}

TEST(SteadyState, AConstantLossSettlesAtTheSecondStep) {
  const SteadyState s = steady_state({40, 34.8943, {-kInf, 210}}, [](double) { return 0.5; });
  EXPECT_EQ(s.end, SteadyEnd::settled);
  EXPECT_EQ(s.iterations, 2);
  EXPECT_NEAR(s.temp_c, 53.4973, 0.5e-4);  // 40 + 450·(0.5/34.8943)^0.826
  EXPECT_NEAR(s.delta_t_k, 13.4973, 0.5e-4);
  EXPECT_FALSE(s.runaway());
}

// К32×20×9 (Ve 4175 mm³) at 50 kHz and 0.197 T on N87, 0.3 W of copper at
// 20 °C: 1.047 W of core loss at 40 °C, 0.715 W at the steady 65.28 °C, where
// the 100 °C figure would say 0.544 W. The steps, by hand: 71.044, 64.405,
// 65.424, 65.253, 65.281 °C; bisection puts the root at 65.2770 °C.
TEST(SteadyState, CoreAndCopperSettleTogether) {
  const LossRow& n87 = find_ferrite("N87")->rows[0];
  const auto loss_w = [&n87](double temp_c) {
    const double core = square_wave_loss_density(n87, 50, 0.197, temp_c) * 4175e-9;
    const double copper = 0.3 * (1 + 0.00393 * (temp_c - 20));
    return core + copper;
  };
  const SteadyState s =
      steady_state({40, build_surface_cm2(32, 9, 1.8, 2.2), {-kInf, 210}}, loss_w);
  EXPECT_EQ(s.end, SteadyEnd::settled);
  EXPECT_EQ(s.iterations, 5);
  EXPECT_NEAR(s.temp_c, 65.2810, 0.5e-3);
  EXPECT_NEAR(s.temp_c, 65.2770, kSteadyStepK);
  EXPECT_NEAR(loss_w(s.temp_c), 1.0689, 0.5e-3);
}

TEST(SteadyState, RunawayWhenTheTemperatureLeavesTheDataOrDoesNotSettle) {
  // A loss that grows faster than the surface sheds it.
  const SteadyState hot = steady_state({40, 34.8943, {-kInf, 210}},
                                       [](double t) { return 0.5 * std::exp((t - 40) / 10); });
  EXPECT_EQ(hot.end, SteadyEnd::left_range);
  EXPECT_GT(hot.temp_c, 210);
  EXPECT_TRUE(hot.runaway());
  // A user's data that hold only up to 50 °C.
  const SteadyState beyond = steady_state({40, 34.8943, {20, 50}}, [](double) { return 0.5; });
  EXPECT_EQ(beyond.end, SteadyEnd::left_range);
  EXPECT_EQ(beyond.iterations, 1);
  // 5 W below 60 °C and none above: 40 → 130 → 40 → … never settles.
  const SteadyState swinging =
      steady_state({40, 34.8943, {-kInf, 210}}, [](double t) { return t < 60 ? 5.0 : 0.0; });
  EXPECT_EQ(swinging.end, SteadyEnd::did_not_settle);
  EXPECT_EQ(swinging.iterations, kMaxSteadySteps);
}

}  // namespace
