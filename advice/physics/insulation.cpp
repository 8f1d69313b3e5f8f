// Reinforced insulation by IEC 62368-1 and the tape's build; the rules are
// stated in insulation.h, the tables and their sources in insulation_data.cpp.
//
// Between rows r0 = (V0, s0) and r1 = (V1, s1) of a distance table, at V:
//   s = s0 + (V − V0)·(s1 − s0)/(V1 − V0), rounded up to the increment
//   (0.01 mm up to 0.5 mm, 0.1 mm above), at most s1.
#include "advice/physics/insulation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <span>

#include "advice/physics/insulation_data.h"

namespace advice {

namespace {

// Up to this distance the standard's increment is 0.01 mm, above it 0.1 mm.
constexpr double kFineIncrementUpToMm = 0.5;

double round_up_to_increment(double mm) {
  assert(mm >= 0);
  const double per_mm = mm <= kFineIncrementUpToMm ? 100 : 10;  // increments in a millimetre
  return std::ceil(mm * per_mm) / per_mm;
}

// The first row whose voltage is at or above v, or end.
std::span<const VoltageRow>::iterator row_at_or_above(std::span<const VoltageRow> rows, double v) {
  return std::find_if(rows.begin(), rows.end(),
                      [v](const VoltageRow& row) { return row.up_to_v >= v; });
}

// The row's value at the first row at or above v; v must be within the table.
double stepped_value(std::span<const VoltageRow> rows, double v) {
  const auto row = row_at_or_above(rows, v);
  assert(row != rows.end());
  return row->value;
}

}  // namespace

bool reinforced_required(double supply_v) {
  assert(supply_v >= 0 && std::isfinite(supply_v));
  return supply_v > kEs1LimitV;
}

std::optional<double> basic_creepage_mm(double working_rms_v) {
  assert(working_rms_v > 0 && std::isfinite(working_rms_v));
  const std::span<const VoltageRow> rows = basic_creepage_rows();
  const auto upper = row_at_or_above(rows, working_rms_v);
  if (upper == rows.end()) return std::nullopt;
  if (upper == rows.begin() || upper->up_to_v == working_rms_v) return upper->value;
  const VoltageRow& lower = *(upper - 1);
  const double share = (working_rms_v - lower.up_to_v) / (upper->up_to_v - lower.up_to_v);
  const double mm = lower.value + share * (upper->value - lower.value);
  return std::min(round_up_to_increment(mm), upper->value);
}

std::optional<ReinforcedInsulation> reinforced_insulation(double working_v) {
  assert(working_v > 0 && std::isfinite(working_v));
  if (working_v > kLargestWorkingV) return std::nullopt;
  const std::optional<double> basic = basic_creepage_mm(working_v);
  assert(basic);
  ReinforcedInsulation insulation;
  insulation.creepage_mm = kReinforcedCreepageFactor * *basic;
  insulation.clearance_mm = reinforced_clearance_mm(kMainsTransientV);
  insulation.test_voltage_v = reinforced_test_voltage_v(kMainsTransientV, kMainsNominalV);
  return insulation;
}

double reinforced_clearance_mm(double transient_v) {
  assert(transient_v > 0);
  return stepped_value(reinforced_clearance_transient_rows(), transient_v);
}

double reinforced_test_voltage_v(double transient_v, double mains_nominal_v) {
  assert(transient_v > 0 && mains_nominal_v > 0);
  return std::max(stepped_value(reinforced_test_voltage_transient_rows(), transient_v),
                  stepped_value(reinforced_test_voltage_mains_rows(), mains_nominal_v));
}

double tape_build_mm(const Tape& tape) {
  assert(kTapeLayersRange.holds(tape.layers) && kTapeThicknessRange.holds(tape.thickness_mm));
  const int plies = tape.half_lapped ? 2 : 1;  // a half-lapped layer lies two deep everywhere
  return tape.layers * plies * tape.thickness_mm;
}

}  // namespace advice
