// The primary's inductance and the magnetizing current it draws: the figure a
// designer checks first on the bench, with an LCR meter at low flux.
//
//   AL = μ0·μi·Ae/le          (nH per turn², Ae and le the ring's effective dimensions)
//   Lm = AL·N1²
//   Im = U1/(4·f·Lm)          (peak, under the half bridge's square wave of ±U1)
//
// Examples (К32×20×9: Ae 53.0168 mm², le 78.7499 mm; N87, μi 2200):
//   al_nh(2200, 53.0168, 78.7499)  -> 4π·10⁻⁷·2200·53.0168/78.7499·10⁶ = 1861.21 nH
//   lm_mh(1861.21, 72)             -> 1861.21·72² nH = 9.6485 mH
//   im_peak_a(153.4, 50, 9.6485)   -> 153.4/(4·50000·0.0096485) = 0.0795 A
//   lm_range_mh(9.6485)            -> 7.2364 … 12.0607 mH (±kAlTolerancePct)
#pragma once

namespace advice {

// The makers' tolerance of AL, ± per cent. TDK's SIFERRIT data sheets give μi
// to ±25 % (e.g. "SIFERRIT material PC200", May 2017: μi 800 ± 25 %), and the
// AL of an ungapped ring follows μi.
inline constexpr double kAlTolerancePct = 25;

// AL in nH per turn² of a ring of initial permeability mu_i > 0, Ae > 0 mm², le > 0 mm.
double al_nh(double mu_i, double ae_mm2, double le_mm);

// Lm in mH of `turns` ≥ 1 turns on a core of al_nh > 0.
double lm_mh(double al_nh, double turns);

// The peak magnetizing current in A for U1 > 0 V at f_khz > 0 on lm_mh > 0.
double im_peak_a(double u1_v, double f_khz, double lm_mh);

struct InductanceRange {
  double low_mh = 0, high_mh = 0;
};

// What a meter may show for a nominal Lm: ±kAlTolerancePct.
InductanceRange lm_range_mh(double lm_mh);

}  // namespace advice
