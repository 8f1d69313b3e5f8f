/*
 * Turns the calculator's numbers into buildable quantities: copper resistivity, linear in
 * temperature, feeds the skin depth; exact turn counts are rounded to whole turns with
 * kWholeTolerance; wire diameters are matched to a grade's table as one wire or parallel strands;
 * and wires are laid layer by layer inside the ring's hole. lay_winding updates the caller's
 * Build, so successive calls with the same Build each start on the hole and thickness the earlier
 * windings left.
 */
#include "advice/physics/steps.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "advice/catalogue.h"

namespace advice {

namespace {

constexpr double kPi = std::numbers::pi;

double circle_area(double diameter) {
  return kPi * diameter * diameter / 4;
}

// Strands of `size` whose copper area reaches that of one wire of required_mm.
int strands_for(double required_mm, double size_mm) {
  // Copper area goes with the square of the diameter, so n = ⌈(d/ds)²⌉; e.g. 0.8485 over 0.56
  // gives 2.296, hence 3 strands.
  const double ratio = required_mm / size_mm;
  // The tolerance keeps a square that is whole up to binary rounding from going one strand up;
  // required 0 gives ⌈−1e-9⌉ = 0, lifted to 1.
  return std::max(1, static_cast<int>(std::ceil(ratio * ratio - kWholeTolerance)));
}

}  // namespace

double copper_resistivity(double temp_c) {
  const CopperConstants& cu = copper();
  const double rho = cu.resistivity_20c * (1 + cu.temperature_coefficient * (temp_c - 20));
  assert(rho > 0);
  return rho;
}

double skin_depth_mm(double f_khz, double temp_c) {
  assert(f_khz > 0);
  const double f_hz = f_khz * 1000;
  // With ρ in Ω·m and f in Hz the root is in metres; the factor 1000 gives mm.
  return std::sqrt(copper_resistivity(temp_c) / (kPi * f_hz * copper().mu0)) * 1000;
}

double whole_primary_turns(double w_exact) {
  assert(w_exact > 0 && std::isfinite(w_exact));
  // Subtracting the tolerance before ceil turns 72.0000000000001 into 72; a tiny w like 1e-12
  // gives 0, lifted to one turn.
  return std::max(1.0, std::ceil(w_exact - kWholeTolerance));
}

double whole_secondary_turns(double n1, double w2_exact, double w1_exact) {
  assert(n1 >= 1 && w2_exact >= 0 && w1_exact > 0);
  const double w = n1 * w2_exact / w1_exact;
  // floor(w + 0.5) rounds halves up: 1.5 gives 2, and 7.04 gives floor(7.54) = 7; the tolerance
  // catches a half that falls just short through rounding.
  return std::max(1.0, std::floor(w + 0.5 + kWholeTolerance));
}

double WireChoice::copper_area_mm2() const {
  return strands * circle_area(nominal_mm);
}

WireChoice choose_from(std::span<const SizeOption> sizes, double required_mm, double skin_mm) {
  assert(!sizes.empty() && required_mm >= 0 && required_mm <= kMaxWireMm && skin_mm > 0);
  const double two_delta = 2 * skin_mm;
  // sizes are ascending, so the first match is the smallest size not below the required diameter.
  const auto not_below = std::find_if(sizes.begin(), sizes.end(), [&](const SizeOption& size) {
    return size.nominal_mm >= required_mm;
  });
  // One wire only when the diameter stays within 2δ and the table reaches it; otherwise it falls
  // through to strands, which also covers a diameter beyond the largest size.
  if (required_mm <= two_delta && not_below != sizes.end())
    return WireChoice{not_below->nominal_mm, 1, not_below->overall_mm};
  // The largest size not above 2δ; below the smallest size, the smallest.
  const auto strand = std::find_if(sizes.rbegin(), sizes.rend(), [&](const SizeOption& size) {
    return size.nominal_mm <= two_delta;
  });
  // E.g. δ 0.2955 gives 2δ 0.591; the largest size not above it is 0.56 mm.
  const SizeOption& size = strand == sizes.rend() ? sizes.front() : *strand;
  return WireChoice{size.nominal_mm, strands_for(required_mm, size.nominal_mm), size.overall_mm};
}

WireChoice choose_wire(double required_mm, double skin_mm, int grade) {
  assert(grade == 1 || grade == 2);
  // Built once, on the first call; each grade's table keeps enamelled_wires' order, and
  // choose_from needs it ascending.
  static const std::array<std::vector<SizeOption>, 2> kGrades = [] {
    std::array<std::vector<SizeOption>, 2> grades;
    for (const WireSize& size : enamelled_wires())
      for (const int g : {1, 2})
        grades[static_cast<std::size_t>(g - 1)].push_back({size.nominal_mm, size.overall_mm(g)});
    return grades;
  }();
  return choose_from(kGrades[static_cast<std::size_t>(grade - 1)], required_mm, skin_mm);
}

std::int64_t turns_per_layer(double hole_mm, double overall_mm) {
  assert(overall_mm > 0);
  // The wire centres lie on a circle of diameter hole − od; two touching wires subtend
  // 2·asin(od/(hole − od)) at its centre. A hole below 2·od makes the ratio negative or above 1,
  // and NaN fails the test too.
  const double ratio = overall_mm / (hole_mm - overall_mm);
  if (!(ratio > 0 && ratio <= 1)) return 0;
  // 19.8 mm and 0.411 mm: ratio 0.0212, π/asin ≈ 148.2, so 148 wires.
  const double count = std::floor(kPi / std::asin(ratio));
  // A hole of a metre holds some hundred thousand wires a layer; the cap keeps
  // the conversion defined for any ring a file may name.
  return static_cast<std::int64_t>(std::min(count, 1e15));
}

LaidWinding lay_winding(std::int64_t wires, int strands, double overall_mm,
                        double section_perimeter_mm, Build& build) {
  assert(wires >= 1 && strands >= 1 && overall_mm > 0);
  LaidWinding laid;
  double length_mm = 0;  // all strands together
  while (wires > 0) {
    // Recomputed each pass, since each layer shrinks build.hole_mm.
    std::int64_t in_layer = turns_per_layer(build.hole_mm, overall_mm);
    // Everything left goes into this layer when no wire fits at all, or when this would be layer
    // kMaxLayers and still cannot hold the rest.
    if (in_layer == 0 || (laid.layers + 1 >= kMaxLayers && in_layer < wires)) {
      in_layer = wires;
      laid.placed = false;
    }
    // The last layer holds only the wires still to lay.
    in_layer = std::min(in_layer, wires);
    if (laid.layers == 0) {
      laid.first_layer_wires = in_layer;
      laid.first_layer_length_mm = kPi * (build.hole_mm - overall_mm);
    }
    // Uses the thickness before this layer is added: the turn runs at t + od/2 from the section.
    const double turn_mm = section_perimeter_mm + 2 * kPi * (build.thickness_mm + overall_mm / 2);
    length_mm += static_cast<double>(in_layer) * turn_mm;
    wires -= in_layer;
    ++laid.layers;
    // The hole loses a wire's diameter on each side, even for a partly filled layer.
    build.hole_mm -= 2 * overall_mm;
    build.thickness_mm += overall_mm;
  }
  // The length counts every wire, turns × strands, so dividing by strands gives one strand: 10
  // turns of 3 strands lay 30 wires.
  laid.strand_length_mm = length_mm / strands;
  return laid;
}

}  // namespace advice
