// The ring's magnetic dimensions, the square wave's share of the sine's core
// loss, and the rise of a wound ring in still air; one small function each.
// The loss density itself is the ferrite's (ferrite.h), the steady
// temperature the thermal model's (thermal.h).
//
// Examples:
//   effective_dimensions(25, 15, 10)      -> le 60.18 mm, Ae 48.93 mm², Ve 2944 mm³
//   effective_dimensions(32, 20, 9)       -> le 78.75 mm, Ae 53.02 mm², Ve 4175 mm³
//   square_wave_factor(1.783)             -> (8/π²)^0.783 = 0.8484
//   temperature_rise_k(0.5, 52.78)        -> 9.59
//   idle_loss_factor(1)                   -> 1
//   idle_loss_factor(0.8)                 -> 1.356
//   idle_loss_factor(0.7)                 -> 1.585 (halfway between 0.6 and 0.8)
//   idle_loss_factor(0.1)                 -> 4.867 (below the data: the edge)
#pragma once

namespace advice {

// Of a ring of rectangular section, D > d > 0, h > 0, in mm:
// L = ln(D/d), le = π·L·D·d/(D − d), Ae = h·L²·D·d/(2(D − d)), Ve = le·Ae.
struct EffectiveDimensions {
  double le_mm = 0;
  double ae_mm2 = 0;
  double ve_mm3 = 0;
};
EffectiveDimensions effective_dimensions(double outer_d_mm, double inner_d_mm, double height_mm);

// (8/π²)^(α−1): a square-wave flux of the same peak loses this much of the sine's.
double square_wave_factor(double alpha);

// A PWM half bridge drives the primary for the total duty D of each period
// and leaves it idle between pulses: the flux ramps faster, then stands still.
// The loss at the same peak flux density and frequency, over the full square
// wave's, rises as D falls by more than the ramp's speed alone would say (the
// core relaxes while it stands). The factor is held to measured trapezoids:
// kIdleLossPoints, each with its source. D within (0, 1]; below the lowest
// duty measured, the factor there.
double idle_loss_factor(double duty);

// The duties of the measurements behind idle_loss_factor.
inline constexpr double kIdleLossLowestDuty = 0.2;

// The rise in still air, 450·(P/At)^0.826 K, for P ≥ 0 W over At > 0 cm².
double temperature_rise_k(double loss_w, double surface_cm2);

}  // namespace advice
