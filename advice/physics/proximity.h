// The AC resistance of a winding of round wire in its layers: skin and
// proximity effect by Dowell's model, as an upper estimate for a ring (the
// model is one-dimensional; on a toroid the layers spread apart outside the
// hole, where the field is weaker).
//
// A winding of p layers sits between the MMF F_inner at its boundary nearer
// the core and F_outer at its other boundary; each layer carries an equal
// share. Primary next to the core, then the secondaries in order: the MMF
// rises through the primary and falls back through the secondaries, so a
// secondary may sit in an MMF that does not start at zero (mmf_spans).
//
// Examples:
//   porosity(40, 0.411, 55.0)               -> 40·0.411/55 = 0.2989
//   dowell_delta(0.355, 0.2955, 0.2989)     -> 0.8343·1.2014·0.5467 = 0.5480
//   winding_fr(1, 1, 0, 1)                  -> ς1(1) = 1.0856 (one layer alone)
//   winding_fr(1, 2, 0, 1)                  -> ς1 + 2·ς2 = 1.4060 (two layers from zero)
//   winding_fr(1, 1, 2, 1)                  -> ς1 + 4·ς2 = 1.7264
//                                              (a layer in an MMF of 2 falling to 1)
//   winding_fr(1e-6, 5, 0, 1)               -> 1 (no skin, no proximity)
//   mmf_spans({53.3, 12, 2, 5.5})           -> {0, 53.3}, {53.3, 41.3}, {41.3, 39.3},
//                                              {39.3, 33.8}
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace advice {

// η of a layer: the wires side by side (turns × strands) of overall diameter
// od over the layer's length, here the inner circumference of that layer,
// in (0, 1]; a layer holding more than its length (a winding that did not fit)
// counts as full.
double porosity(std::int64_t wires_in_layer, double overall_mm, double layer_length_mm);

// Δ = (π/4)^(3/4)·(d/δ)·√η for a bare strand of d mm, skin depth δ mm and porosity η.
double dowell_delta(double bare_mm, double skin_mm, double porosity);

// F_R of one layer whose MMF ratio is m = F(l)/(F(l) − F(l−1)):
// Δ·[ς1 + 2m(m−1)·ς2], Δ ≥ 0 (see proximity.cpp).
double layer_fr(double delta, double m);

// F_R of a winding of `layers` ≥ 1 layers between mmf_inner and mmf_outer
// (ampere-turns, mmf_outer ≠ mmf_inner): the mean of its layers' F_R, so that
// its loss is I²·F_R·R_dc.
double winding_fr(double delta, int layers, double mmf_inner, double mmf_outer);

struct MmfSpan {
  double inner = 0;  // at the boundary nearer the core
  double outer = 0;  // at the other boundary
};

// The MMF spans of the windings in winding order, from the magnitude of each
// one's ampere-turns N·I, primary first: it raises the MMF, each secondary
// lowers it.
std::vector<MmfSpan> mmf_spans(std::span<const double> ampere_turns);

}  // namespace advice
