#include "advice/physics/core_loss.h"

#include <cassert>
#include <cmath>
#include <iterator>
#include <numbers>

namespace advice {

namespace {

constexpr double kPi = std::numbers::pi;
// The still-air rise of a wound ferrite core: ΔT = 450·(P/At)^0.826, At in cm².
constexpr double kRiseScale = 450;
constexpr double kRiseExponent = 0.826;

// Loss of a symmetric trapezoidal flux (ramp, stand, ramp back, stand) over
// that of the triangular flux of a square wave (D = 1) at the same peak flux
// density and frequency. Source: MAGNet, Princeton University Power
// Electronics Research Lab, github.com/PrincetonUniversity/magnet (MIT licence),
// files Data/Data_N27_SymmTrapez_light.json, Data_N27_Triangle_light.json,
// Data_N87_SymmTrapez_light.json, Data_N87_Triangle_light.json (commit
// 188d041b), rings R20-10-7 (N27) and R34-20.5-12.5 (N87), 25 °C, 50–500 kHz,
// 24–309 mT: 4379 trapezoid points, each over the square wave's loss at its own
// f and B from a power law B^β fitted to the square-wave points of the same f
// (scripts/idle_loss_factor.py). The factor is the 90th percentile of the
// ratios of both materials at each total duty D = 2·d (their medians 3.42,
// 2.195, 1.605, 1.278), an upper estimate of the measurements.
struct IdleLossPoint {
  double duty;
  double factor;
};
constexpr IdleLossPoint kIdleLossPoints[] = {
    {0.2, 4.867},  // 551 points, ratios 1.87…5.69
    {0.4, 2.696},  // 1071 points, ratios 1.41…2.88
    {0.6, 1.814},  // 1306 points, ratios 1.24…2.01
    {0.8, 1.356},  // 1451 points, ratios 1.08…1.50
    {1.0, 1.0},    // the square wave itself
};
static_assert(kIdleLossPoints[0].duty == kIdleLossLowestDuty);

}  // namespace

EffectiveDimensions effective_dimensions(double outer_d_mm, double inner_d_mm, double height_mm) {
  assert(outer_d_mm > inner_d_mm && inner_d_mm > 0 && height_mm > 0);
  const double l = std::log(outer_d_mm / inner_d_mm);
  const double dd = outer_d_mm * inner_d_mm / (outer_d_mm - inner_d_mm);
  EffectiveDimensions core;
  core.le_mm = kPi * l * dd;
  core.ae_mm2 = height_mm * l * l * dd / 2;
  core.ve_mm3 = core.le_mm * core.ae_mm2;
  return core;
}

double square_wave_factor(double alpha) {
  return std::pow(8 / (kPi * kPi), alpha - 1);
}

double idle_loss_factor(double duty) {
  assert(duty > 0 && duty <= 1);
  if (duty <= kIdleLossPoints[0].duty) return kIdleLossPoints[0].factor;
  for (std::size_t i = 1; i < std::size(kIdleLossPoints); ++i) {
    const IdleLossPoint& lo = kIdleLossPoints[i - 1];
    const IdleLossPoint& hi = kIdleLossPoints[i];
    if (duty <= hi.duty)
      return lo.factor + (hi.factor - lo.factor) * (duty - lo.duty) / (hi.duty - lo.duty);
  }
  return 1;
}

double temperature_rise_k(double loss_w, double surface_cm2) {
  assert(loss_w >= 0 && surface_cm2 > 0);
  return kRiseScale * std::pow(loss_w / surface_cm2, kRiseExponent);
}

}  // namespace advice
