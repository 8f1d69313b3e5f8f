// Magnetizing inductance and current of an ungapped ring:
// AL = μ0·μi·Ae/le, Lm = AL·N², and under a square wave of ±U1 the current
// ramps by U1·(1/(2f))/Lm each half period, so its peak is U1/(4·f·Lm).
#include "advice/physics/magnetizing.h"

#include <cassert>

#include "advice/catalogue.h"

namespace advice {

double al_nh(double mu_i, double ae_mm2, double le_mm) {
  assert(mu_i > 0 && ae_mm2 > 0 && le_mm > 0);
  const double al_h = copper().mu0 * mu_i * (ae_mm2 * 1e-6) / (le_mm * 1e-3);
  return al_h * 1e9;
}

double lm_mh(double al_nh, double turns) {
  assert(al_nh > 0 && turns >= 1);
  return al_nh * turns * turns * 1e-6;
}

double im_peak_a(double u1_v, double f_khz, double lm_mh) {
  assert(u1_v > 0 && f_khz > 0 && lm_mh > 0);
  return u1_v / (4 * (f_khz * 1e3) * (lm_mh * 1e-3));
}

InductanceRange lm_range_mh(double lm_mh) {
  assert(lm_mh > 0);
  const double share = kAlTolerancePct / 100;
  return {lm_mh * (1 - share), lm_mh * (1 + share)};
}

}  // namespace advice
