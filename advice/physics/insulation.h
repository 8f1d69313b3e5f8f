// Reinforced insulation between the primary, fed from rectified mains, and the
// secondaries that people touch: whether it is needed, what IEC 62368-1 asks
// of it at a working voltage, and the build of the tape that gives it.
//
// A supply above the ES1 limit (kEs1LimitV, 60 V DC) needs it. The figures
// assume pollution degree 2, material group IIIb, 230 V AC mains of
// overvoltage category II (a 2500 V peak transient) and an altitude up to
// 2000 m; insulation_data.cpp gives every table with its source.
//
// Creepage: the basic row of Table 17 at the RMS working voltage, interpolated
// linearly between the two nearest rows and rounded up to the next 0.1 mm
// (0.01 mm up to 0.5 mm), never above the next row; then doubled. The rule is
// the note the standard prints under its distance tables (seen under Table
// 11); OpenMagnetics MKF interpolates Table 17 and a product-safety engineer
// on the IEEE PSES list reads 2.3 mm from it at 230 V; kicad-tools steps up to
// the next row instead, and a CB test report asks the 250 V row at 240 V. A
// voltage at or below the first row takes the first row.
// Clearance: Table 14 at the mains transient, a row of the table, so nothing
// is interpolated. Within the working voltages carried here (up to 1000 V) the
// working-voltage tables (10 and 11) ask less, so the clearance and the test
// voltage depend on the mains alone.
// Test voltage: the larger of Table 25 at the mains transient and Table 27 at
// the nominal mains, peak or DC.
// Above the last row carried (kLargestWorkingV) there are no figures.
//
// Examples:
//   reinforced_required(60)        -> false (the ES1 limit itself)
//   reinforced_required(60.001)    -> true
//   reinforced_required(310)       -> true
//   basic_creepage_mm(250)         -> 2.5  (a row)
//   basic_creepage_mm(310)         -> 3.1  (2.5 + 60·0.7/70)
//   basic_creepage_mm(255)         -> 2.6  (2.55 rounded up)
//   basic_creepage_mm(5)           -> 0.4  (below the first row: the first row)
//   basic_creepage_mm(1000.5)      -> none (beyond the table)
//   reinforced_insulation(310)     -> creepage 6.2 mm, clearance 3.0 mm, test 4000 V
//   reinforced_insulation(48)      -> creepage 2.4 mm, clearance 3.0 mm, test 4000 V
//   reinforced_insulation(1200)    -> none
//   reinforced_clearance_mm(2500)  -> 3.0  (the row of 230 V mains, category II)
//   reinforced_clearance_mm(1300)  -> 1.0  (stepped up to the 1500 V row)
//   reinforced_test_voltage_v(2500, 230) -> 4000 (Tables 25 and 27 agree)
//   reinforced_test_voltage_v(1500, 230) -> 4000 (Table 27 decides)
//   reinforced_test_voltage_v(4000, 230) -> 6000 (Table 25 decides)
//   tape_build_mm({})              -> 0.3  (3 layers × 0.05 mm, half-lapped: × 2)
//   tape_build_mm({2, 0.025, false}) -> 0.05
#pragma once

#include <optional>

#include "advice/options/range.h"

namespace advice {

// The largest working voltage, V, the tables are carried to.
inline constexpr double kLargestWorkingV = 1000;

// supply_v ≥ 0, finite: the DC supply of the primary. Above the ES1 limit.
bool reinforced_required(double supply_v);

// working_rms_v > 0: the basic creepage of Table 17 in mm, as above; none
// above kLargestWorkingV.
std::optional<double> basic_creepage_mm(double working_rms_v);

struct ReinforcedInsulation {
  double creepage_mm = 0;     // between the primary's and the secondaries' leads
  double clearance_mm = 0;    // through air, the same
  double test_voltage_v = 0;  // electric strength test, peak or DC
};

// working_v > 0: the highest voltage across the insulation, a DC bus taken as
// both its RMS and its peak (pass the highest of a range, e.g. 311 V for
// 141–311 V). None above kLargestWorkingV.
std::optional<ReinforcedInsulation> reinforced_insulation(double working_v);

// The clearance of Table 14 for a mains transient of transient_v peak, stepped
// up to the next row; transient_v in (0, its last row].
double reinforced_clearance_mm(double transient_v);

// The larger of Table 25 at transient_v and Table 27 at mains_nominal_v, each
// stepped up to the next row; both in (0, their tables' last row].
double reinforced_test_voltage_v(double transient_v, double mains_nominal_v);

// Insulating tape over the whole ring: `layers` of `thickness_mm`; half-lapped,
// each turn covers half the last, so every layer is two thick.
struct Tape {
  int layers = 3;
  double thickness_mm = 0.05;  // polyester
  bool half_lapped = true;
};

// What the options accept.
inline constexpr Range kTapeLayersRange = {1, 10};
inline constexpr Range kTapeThicknessRange = {0.01, 0.5};  // mm

// The tape's build on each face of the section, mm: layers × thickness, × 2
// when half-lapped. Requires layers and thickness within their ranges.
double tape_build_mm(const Tape& tape);

}  // namespace advice
