// The steady temperature of a wound ring: T = Ta + ΔT(P(T)), with
// ΔT = 450·(P/At)^0.826 K for P in W over the surface At in cm² of the wound
// toroid seen as a cylinder, At = (π/2)·Dw² + π·Dw·hw (the law of
// temperature_rise_k in core_loss.h), found by fixed-point iteration from Ta.
#include "advice/physics/thermal.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "advice/physics/core_loss.h"

namespace advice {

double build_surface_cm2(double outer_d_mm, double height_mm, double build_out_mm,
                         double build_in_mm) {
  assert(outer_d_mm > 0 && height_mm > 0 && build_out_mm >= 0 && build_in_mm >= 0);
  const double dw_cm = (outer_d_mm + 2 * build_out_mm) / 10;
  const double hw_cm = (height_mm + 2 * build_in_mm) / 10;
  return std::numbers::pi / 2 * dw_cm * dw_cm + std::numbers::pi * dw_cm * hw_cm;
}

SteadyState steady_state(const SteadyInputs& inputs, LossAtTemperature loss_w_at) {
  assert(inputs.surface_cm2 > 0);
  SteadyState state;
  double temp_c = inputs.ambient_c;
  for (state.iterations = 1; state.iterations <= kMaxSteadySteps; ++state.iterations) {
    const double loss_w = loss_w_at(temp_c);
    assert(loss_w >= 0 && std::isfinite(loss_w));
    state.delta_t_k = temperature_rise_k(loss_w, inputs.surface_cm2);
    state.temp_c = inputs.ambient_c + state.delta_t_k;
    if (!inputs.temperatures.holds(state.temp_c)) {
      state.end = SteadyEnd::left_range;
      return state;
    }
    if (std::abs(state.temp_c - temp_c) < kSteadyStepK) return state;
    temp_c = state.temp_c;
  }
  state.iterations = kMaxSteadySteps;
  state.end = SteadyEnd::did_not_settle;
  return state;
}

}  // namespace advice
