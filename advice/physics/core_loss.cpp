#include "advice/physics/core_loss.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace advice {

namespace {

constexpr double kPi = std::numbers::pi;
// The still-air rise of a wound ferrite core: ΔT = 450·(P/At)^0.826, At in cm².
constexpr double kRiseScale = 450;
constexpr double kRiseExponent = 0.826;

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

double temperature_rise_k(double loss_w, double surface_cm2) {
  assert(loss_w >= 0 && surface_cm2 > 0);
  return kRiseScale * std::pow(loss_w / surface_cm2, kRiseExponent);
}

}  // namespace advice
