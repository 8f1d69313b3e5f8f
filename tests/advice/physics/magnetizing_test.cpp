// AL, Lm and the magnetizing current against values worked out by hand.
#include "advice/physics/magnetizing.h"

#include <gtest/gtest.h>

#include "advice/physics/core_loss.h"

namespace {

using namespace advice;

TEST(Magnetizing, TheWorkedExampleOnN87) {
  // К32×20×9: Ae 53.0168 mm², le 78.7499 mm. AL = 4π·10⁻⁷·2200·53.0168·10⁻⁶/78.7499·10⁻³ H.
  const EffectiveDimensions core = effective_dimensions(32, 20, 9);
  const double al = al_nh(2200, core.ae_mm2, core.le_mm);
  EXPECT_NEAR(al, 1861.21, 0.005);
  const double lm = lm_mh(al, 72);
  EXPECT_NEAR(lm, 9.64854, 0.5e-5);  // 1861.21·72² nH
  // U1 = 153.4 V, 50 kHz: 153.4/(4·50000·0.00964854)
  EXPECT_NEAR(im_peak_a(153.4, 50, lm), 0.079494, 0.5e-6);
  const InductanceRange range = lm_range_mh(lm);
  EXPECT_NEAR(range.low_mh, 7.23640, 0.5e-5);
  EXPECT_NEAR(range.high_mh, 12.06067, 0.5e-5);
}

TEST(Magnetizing, OtherRingsAndTurns) {
  struct Case {
    double mu_i, ae_mm2, le_mm, turns, u1_v, f_khz;
    double al_nh, lm_mh, im_a;
  };
  const Case cases[] = {
      // TX 25×15×10 on 3C90: 4π·10⁻⁷·2300·48.93/60.18 mm → 2349.96 nH; 20 turns: 0.939985 mH;
      // 155 V at 100 kHz: 155/(4·10⁵·9.39985·10⁻⁴) = 0.412240 A
      {2300, 48.93, 60.18, 20, 155, 100, 2349.96, 0.939985, 0.412240},
      // one turn on the same core: Lm = AL
      {2300, 48.93, 60.18, 1, 10, 100, 2349.96, 0.00234996, 10.63847},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    const double al = al_nh(c.mu_i, c.ae_mm2, c.le_mm);
    EXPECT_NEAR(al, c.al_nh, 0.005);
    EXPECT_NEAR(lm_mh(al, c.turns), c.lm_mh, c.lm_mh * 1e-4);
    EXPECT_NEAR(im_peak_a(c.u1_v, c.f_khz, lm_mh(al, c.turns)), c.im_a, c.im_a * 1e-4);
  }
}

}  // namespace
