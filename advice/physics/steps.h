// The arithmetic of each advice step, one small function each: skin depth,
// whole turns, standard wire, layers in the hole and the length of wire.
//
// A count within kWholeTolerance of a whole number is taken as that number, so
// that a ratio that is whole in decimal is not pushed to the next turn by the
// binary rounding of its operands.
//
// Examples (grade 2 enamel):
//   skin_depth_mm(50, 20)                   -> 0.2955…  (δ = √(ρ/(π·f·μ0)))
//   copper_resistivity(120)                 -> 1.7241e-8 × 1.393 Ω·m
//   whole_primary_turns(71.0185)            -> 72   (up: never more flux than asked)
//   whole_primary_turns(72.0000000000001)   -> 72
//   whole_primary_turns(1e-12)              -> 1
//   whole_secondary_turns(90, 6, 76.7)      -> 7    (7.04 to nearest)
//   whole_secondary_turns(77, 2.5, 76.7)    -> 3    (2.51)
//   whole_secondary_turns(3, 2, 4)          -> 2    (1.5: a tie goes up)
//   whole_secondary_turns(72, 0.5, 153.4)   -> 1    (0.23, but at least one)
//   choose_wire(0.3468, 0.2955, 2)          -> 1 × 0.355 mm, overall 0.411 mm
//   choose_wire(0.8485, 0.2955, 2)          -> 3 × 0.56 mm, overall 0.63 mm (above 2δ)
//   turns_per_layer(19.8, 0.411)            -> 148
//   turns_per_layer(0.8, 0.411)             -> 0    (two wires no longer pass each other)
#pragma once

#include <cstdint>
#include <span>

namespace advice {

inline constexpr double kWholeTolerance = 1e-9;
// Beyond these the numbers describe no transformer anyone winds; the advice
// stops at the calculator's numbers.
inline constexpr double kMaxTurns = 1e6;
inline constexpr double kMaxWireMm = 100;
// A winding that needs more layers than this does not fit any ring.
inline constexpr int kMaxLayers = 1000;

// ρ of copper at temp_c, Ω·m. Requires temp_c above −1/α20 + 20 (ρ > 0).
double copper_resistivity(double temp_c);

// δ in mm at f_khz > 0 and temp_c.
double skin_depth_mm(double f_khz, double temp_c);

// w_exact > 0, finite: the smallest whole number of turns not below it, at least one.
double whole_primary_turns(double w_exact);

// The secondary's count for a primary of n1 ≥ 1 whole turns, keeping the
// calculator's ratio of w2_exact ≥ 0 to w1_exact > 0: n1·w2/w1 to nearest,
// ties up, at least 1.
double whole_secondary_turns(double n1, double w2_exact, double w1_exact);

struct WireChoice {
  double nominal_mm = 0;          // bare copper diameter of one strand
  int strands = 0;                // wound in parallel
  double overall_mm = 0;          // one strand over its insulation, the largest of the size
  bool triple_insulated = false;  // triple-insulated wire rather than enamelled

  double copper_area_mm2() const;
};

// One size of a wire table: bare copper and the diameter over the insulation, mm.
struct SizeOption {
  double nominal_mm = 0;
  double overall_mm = 0;
};

// The wire for required_mm in [0, kMaxWireMm] from `sizes` (ascending, not
// empty), skin_mm > 0. At most 2δ: one wire, the smallest size not below it.
// Above, or beyond the table: strands of the largest size not above 2δ (the
// smallest size when 2δ is below it), enough for the copper area, n = ⌈(d/ds)²⌉.
WireChoice choose_from(std::span<const SizeOption> sizes, double required_mm, double skin_mm);

// choose_from over the standard enamelled sizes with the largest overall
// diameter of the grade, 1 or 2.
WireChoice choose_wire(double required_mm, double skin_mm, int grade);

// Wires of overall diameter od > 0 side by side on the inner circumference of a
// hole of diameter hole_mm: ⌊π / arcsin(od/(hole − od))⌋, 0 when hole < 2·od.
std::int64_t turns_per_layer(double hole_mm, double overall_mm);

// What the windings so far have built inside the hole and around the section.
struct Build {
  double hole_mm = 0;       // dⱼ: the hole left for the next layer
  double thickness_mm = 0;  // t: the layers already wound, on every face of the section
};

struct LaidWinding {
  int layers = 0;
  double strand_length_mm = 0;  // one strand of the winding, end to end
  bool placed = true;           // every turn found room on the inner circumference
  // The first layer: the wires it holds, and the circle their centres lie on
  // in the hole, π·(hole − od), the layer's length.
  std::int64_t first_layer_wires = 0;
  double first_layer_length_mm = 0;
};

// Lays `wires` (turns × strands, ≥ 1) of overall diameter od, layer after layer,
// each layer starting on the last; a partly filled layer takes its full
// thickness. A turn on a layer follows the coated section, whose perimeter is
// section_perimeter_mm, at the distance t + od/2: its length is
// perimeter + 2π·(t + od/2). What finds no room goes into one last layer and
// the winding is not placed.
LaidWinding lay_winding(std::int64_t wires, int strands, double overall_mm,
                        double section_perimeter_mm, Build& build);

}  // namespace advice
