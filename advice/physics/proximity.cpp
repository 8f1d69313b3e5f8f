// Dowell's model of eddy-current loss in a winding of layers.
//
// A layer of conductors between the MMF F(l−1) at one face and F(l) at the
// other, of thickness h and skin depth δ, Δ = h/δ, loses
//   P/P_dc = Δ·[ς1 + 2m(m−1)·ς2],  m = F(l)/(F(l) − F(l−1)),
//   ς1 = (sinh 2Δ + sin 2Δ)/(cosh 2Δ − cos 2Δ),
//   ς2 = (sinh Δ − sin Δ)/(cosh Δ + cos Δ),
// (P. L. Dowell, "Effects of eddy currents in transformer windings",
// Proc. IEE, vol. 113, no. 8, pp. 1387–1394, August 1966, written with
// m² + (m−1)² = 1 + 2m(m−1)). Over p layers from zero MMF, m = 1…p, the mean is
// the familiar Δ·[ς1 + (2/3)(p² − 1)·ς2]; for small Δ it tends to
// 1 + (5p² − 1)·Δ⁴/45.
//
// Round wire of diameter d becomes a square conductor of the same area, side
// (√π/2)·d, spread over the layer's length by the porosity η, so
//   Δ = (π/4)^(3/4)·(d/δ)·√η
// (W. G. Hurley, W. H. Wölfle, "Transformers and Inductors for Power
// Electronics", Wiley, 2013, chapter 6).
//
// The formula is symmetric in the two faces (m and 1 − m give the same loss),
// so the direction in which a layer's current moves the MMF does not matter.
#include "advice/physics/proximity.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace advice {

namespace {

// Below this Δ the hyperbolic forms lose digits to cancellation; the series
// Δ·ς1 = 1 + 4Δ⁴/45 − 16Δ⁸/4725…, Δ·ς2 = Δ⁴/6 − 17Δ⁸/2520… is exact to 1e-17 there.
constexpr double kSeriesBelowDelta = 1e-2;

// Δ·ς1 and Δ·ς2. Each ratio is multiplied through by 2·e^(−x) (x = 2Δ, Δ) so
// that nothing overflows at large Δ and one exponential and one sine and
// cosine serve both: with u = e^(−Δ), s = sin Δ, c = cos Δ,
//   ς1 = (1 − u⁴ + 4u²·s·c)/((1 − u²)² + 4u²·s²),
//   ς2 = (1 − u² − 2u·s)/(1 + u² + 2u·c).
struct Zetas {
  double one, two;
};
Zetas delta_zetas(double delta) {
  assert(delta >= 0);
  if (delta < kSeriesBelowDelta) {
    const double d4 = std::pow(delta, 4);
    return {1 + 4 * d4 / 45, d4 / 6};
  }
  const double u = std::exp(-delta), u2 = u * u;
  const double s = std::sin(delta), c = std::cos(delta);
  const double zeta1 = (1 - u2 * u2 + 4 * u2 * s * c) / ((1 - u2) * (1 - u2) + 4 * u2 * s * s);
  const double zeta2 = (1 - u2 - 2 * u * s) / (1 + u2 + 2 * u * c);
  return {delta * zeta1, delta * zeta2};
}

}  // namespace

double porosity(std::int64_t wires_in_layer, double overall_mm, double layer_length_mm) {
  assert(wires_in_layer >= 1 && overall_mm > 0 && layer_length_mm > 0);
  return std::min(1.0, static_cast<double>(wires_in_layer) * overall_mm / layer_length_mm);
}

double dowell_delta(double bare_mm, double skin_mm, double porosity) {
  assert(bare_mm > 0 && skin_mm > 0 && porosity > 0 && porosity <= 1);
  static const double square_of_round = std::pow(std::numbers::pi / 4, 0.75);
  return square_of_round * bare_mm / skin_mm * std::sqrt(porosity);
}

double layer_fr(double delta, double m) {
  const Zetas z = delta_zetas(delta);
  return z.one + 2 * m * (m - 1) * z.two;
}

double winding_fr(double delta, int layers, double mmf_inner, double mmf_outer) {
  assert(layers >= 1 && mmf_outer != mmf_inner);
  // Every layer has the same Δ: the ς are worked out once, the layers differ in
  // m = c + l, c = F_inner/step, l = 1…p. The mean of 2m(m − 1) over them is
  // 2c² + 2cp + (2/3)(p² − 1).
  const Zetas z = delta_zetas(delta);
  const double p = layers;
  const double c = mmf_inner / ((mmf_outer - mmf_inner) / p);
  return z.one + z.two * (2 * c * (c + p) + 2 * (p * p - 1) / 3);
}

std::vector<MmfSpan> mmf_spans(std::span<const double> ampere_turns) {
  std::vector<MmfSpan> spans;
  spans.reserve(ampere_turns.size());
  double mmf = 0;
  for (std::size_t i = 0; i < ampere_turns.size(); ++i) {
    assert(ampere_turns[i] >= 0);
    const double next = i == 0 ? mmf + ampere_turns[i] : mmf - ampere_turns[i];
    spans.push_back({mmf, next});
    mmf = next;
  }
  return spans;
}

}  // namespace advice
