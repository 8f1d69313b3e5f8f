// Loss density of a power ferrite at its own temperature:
//   Pv = k·f^α·B^β·(ct0 − ct1·T + ct2·T²)  W/m³, f in Hz, B in T, T in °C,
// the Steinmetz law with the parabolic temperature factor of the OpenMagnetics
// MAS material data; under the square wave of a half bridge times (8/π²)^(α−1)
// (square_wave_factor), as the advice has always taken it.
#include "advice/ferrite.h"

#include <cassert>
#include <cmath>

#include "advice/physics/core_loss.h"
#include "advice/words/typed_text.h"

namespace advice {

const Ferrite* find_ferrite(std::string_view name, std::span<const Ferrite> among) {
  const std::string folded = fold_name(name);
  for (const Ferrite& ferrite : among)
    if (fold_name(ferrite.name) == folded) return &ferrite;
  return nullptr;
}

const Ferrite* find_own_first(std::string_view name, std::span<const Ferrite> own) {
  const Ferrite* found = find_ferrite(name, own);
  return found != nullptr ? found : find_ferrite(name);
}

double mu_i_at(const Ferrite& ferrite, double temp_c) {
  const std::vector<PermeabilityPoint>& curve = ferrite.mu_i_by_temp;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const PermeabilityPoint& low = curve[i - 1];
    const PermeabilityPoint& high = curve[i];
    if (temp_c >= low.temp_c && temp_c <= high.temp_c)
      return low.mu_i + (high.mu_i - low.mu_i) * (temp_c - low.temp_c) / (high.temp_c - low.temp_c);
  }
  return kUnknownValue;
}

const LossRow* loss_row(const Ferrite& ferrite, double f_khz) {
  const LossRow* holding = nullptr;
  for (const LossRow& row : ferrite.rows)
    if (f_khz >= row.f_min_khz && f_khz <= row.f_max_khz) holding = &row;
  return holding;
}

double sine_loss_density(const LossRow& row, double f_khz, double b_t, double temp_c) {
  assert(f_khz > 0 && b_t >= 0);
  return row.k * std::pow(f_khz * 1000, row.alpha) * std::pow(b_t, row.beta) *
         row.temperature_factor(temp_c);
}

double square_wave_loss_density(const LossRow& row, double f_khz, double b_t, double temp_c) {
  return sine_loss_density(row, f_khz, b_t, temp_c) * square_wave_factor(row.alpha);
}

double square_wave_loss_scale(const LossRow& row, double f_khz, double b_t) {
  assert(f_khz > 0 && b_t >= 0);
  return row.k * std::pow(f_khz * 1000, row.alpha) * std::pow(b_t, row.beta) *
         square_wave_factor(row.alpha);
}

double b_for_square_wave_loss(const LossRow& row, double f_khz, double pv_w_m3, double temp_c) {
  assert(f_khz > 0 && pv_w_m3 > 0);
  const double at_one_tesla = square_wave_loss_density(row, f_khz, 1, temp_c);
  assert(at_one_tesla > 0);
  return std::pow(pv_w_m3 / at_one_tesla, 1 / row.beta);
}

}  // namespace advice
