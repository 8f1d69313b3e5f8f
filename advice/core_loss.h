// How hot the wound ring gets: its effective dimensions, the core loss of a
// power ferrite under the square-wave flux of a half bridge, and the rise in
// still air; one small function each.
//
// Examples:
//   effective_dimensions(25, 15, 10)      -> le 60.18 mm, Ae 48.93 mm², Ve 2944 mm³
//   effective_dimensions(32, 20, 9)       -> le 78.75 mm, Ae 53.02 mm², Ve 4175 mm³
//   loss_range(N87, 100)                  -> the 100–300 kHz row (a boundary takes the upper)
//   loss_range(N87, 350)                  -> nullptr (no data for this frequency)
//   loss_density(N87 100–300 kHz, 100 kHz, 0.2 T)  -> 385.9 kW/m³ = 385.9 mW/cm³
//   square_wave_factor(1.783)             -> (8/π²)^0.783 = 0.8484
//   wound_surface_cm2(32, 20, 9)          -> 52.78 (a cylinder 42 mm across, 19 mm high)
//   temperature_rise_k(0.5, 52.78)        -> 9.59
//   b_for_loss_density(N87 100–300 kHz, 100 kHz, 150000 W/m³) -> 0.1395 T
#pragma once

#include "advice/catalogue.h"

namespace advice {

// Of a ring of rectangular section, D > d > 0, h > 0, in mm:
// L = ln(D/d), le = π·L·D·d/(D − d), Ae = h·L²·D·d/(2(D − d)), Ve = le·Ae.
struct EffectiveDimensions {
  double le_mm = 0;
  double ae_mm2 = 0;
  double ve_mm3 = 0;
};
EffectiveDimensions effective_dimensions(double outer_d_mm, double inner_d_mm, double height_mm);

// The last range of the material that holds f (f_low ≤ f ≤ f_high), or nullptr.
const SteinmetzRange* loss_range(const Material& material, double f_khz);

// (8/π²)^(α−1): a square-wave flux of the same peak loses this much of the sine's.
double square_wave_factor(double alpha);

// Pv in W/m³ under a square-wave flux of peak b_t at f_khz > 0.
double loss_density(const SteinmetzRange& range, double f_khz, double b_t);

// The peak flux density at which the square-wave Pv is pv_w_m3 > 0.
double b_for_loss_density(const SteinmetzRange& range, double f_khz, double pv_w_m3);

// The surface in cm² of the wound ring, taken as a cylinder of diameter D + d/2
// and height h + d/2 (mm): (π/2)·Dw² + π·Dw·hw.
double wound_surface_cm2(double outer_d_mm, double inner_d_mm, double height_mm);

// The rise in still air, 450·(P/At)^0.826 K, for P ≥ 0 W over At > 0 cm².
double temperature_rise_k(double loss_w, double surface_cm2);

}  // namespace advice
