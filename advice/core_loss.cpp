/*
 * Works out how hot a wound ferrite ring runs, in steps a caller chains: the ring's size gives le,
 * Ae and Ve, a Steinmetz range chosen by frequency gives the square-wave loss per volume (or,
 * inverted, the flux for a given loss), and a loss over the wound surface gives the rise in still
 * air. The functions share no state; sizes are in mm and frequencies in kHz.
 */
#include "advice/core_loss.h"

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
  // For 25×15×10: L = ln(5/3) = 0.511 and D·d/(D − d) = 375/10 = 37.5 mm, from which le, Ae and Ve
  // follow.
  assert(outer_d_mm > inner_d_mm && inner_d_mm > 0 && height_mm > 0);
  const double l = std::log(outer_d_mm / inner_d_mm);
  const double dd = outer_d_mm * inner_d_mm / (outer_d_mm - inner_d_mm);
  EffectiveDimensions core;
  core.le_mm = kPi * l * dd;
  core.ae_mm2 = height_mm * l * l * dd / 2;
  core.ve_mm3 = core.le_mm * core.ae_mm2;
  return core;
}

const SteinmetzRange* loss_range(const Material& material, double f_khz) {
  const SteinmetzRange* holding = nullptr;
  // Each match overwrites the one before, so a frequency on a shared boundary takes the later,
  // upper range; no ranges, or none holding f, leave nullptr.
  for (const SteinmetzRange& range : material.ranges)
    if (f_khz >= range.f_low_khz && f_khz <= range.f_high_khz) holding = &range;
  return holding;
}

double square_wave_factor(double alpha) {
  return std::pow(8 / (kPi * kPi), alpha - 1);
}

double loss_density(const SteinmetzRange& range, double f_khz, double b_t) {
  assert(f_khz > 0 && b_t >= 0);
  // k is fitted for f in Hz, hence the factor 1000 on the kHz input.
  const double sine = range.k * std::pow(f_khz * 1000, range.alpha) * std::pow(b_t, range.beta);
  return sine * square_wave_factor(range.alpha);
}

double b_for_loss_density(const SteinmetzRange& range, double f_khz, double pv_w_m3) {
  assert(f_khz > 0 && pv_w_m3 > 0);
  // Pv = per_tesla·B^β, so B = (Pv/per_tesla)^(1/β).
  const double per_tesla =
      range.k * std::pow(f_khz * 1000, range.alpha) * square_wave_factor(range.alpha);
  return std::pow(pv_w_m3 / per_tesla, 1 / range.beta);
}

double wound_surface_cm2(double outer_d_mm, double inner_d_mm, double height_mm) {
  // Dividing by 10 turns the mm inputs into cm, as the cm² result needs.
  const double dw = (outer_d_mm + inner_d_mm / 2) / 10;
  const double hw = (height_mm + inner_d_mm / 2) / 10;
  return kPi / 2 * dw * dw + kPi * dw * hw;
}

double temperature_rise_k(double loss_w, double surface_cm2) {
  assert(loss_w >= 0 && surface_cm2 > 0);
  return kRiseScale * std::pow(loss_w / surface_cm2, kRiseExponent);
}

}  // namespace advice
