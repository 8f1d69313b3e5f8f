// The published figures the insulation between the primary and the
// secondaries rests on: one maker's triple-insulated wire, and the tables of
// IEC 62368-1 for reinforced insulation. The numbers live in
// insulation_data.cpp, each table beside its source.
//
// Examples:
//   triple_insulated_wires().front()         -> AWG 40: 0.079 mm copper, 0.307 mm overall
//   triple_insulated_wires().back()          -> AWG 18: 1.024 mm copper, 1.252 mm overall
//   basic_creepage_rows()                    -> ... {250 V rms, 2.5 mm} ...
//   reinforced_clearance_transient_rows()    -> ... {2500 V peak, 3.0 mm} ...
//   kEs1LimitV                               -> 60 V DC
//   kMainsTransientV                         -> 2500 V peak (230 V mains, overvoltage category II)
#pragma once

#include <span>

namespace advice {

// One size of triple-insulated round copper wire: bare conductor and the
// finished diameter over the three layers, both in mm.
struct TiwSize {
  int awg = 0;
  double conductor_mm = 0;
  double overall_mm = 0;
};

// The maker's sizes, smallest conductor first.
std::span<const TiwSize> triple_insulated_wires();

// A row of a table of the standard: up to and including `up_to_v` volts, `value`.
struct VoltageRow {
  double up_to_v;
  double value;
};

// Creepage for basic insulation, pollution degree 2, material group IIIb, by the
// RMS working voltage; mm. Ascending.
std::span<const VoltageRow> basic_creepage_rows();

// Clearance for reinforced insulation, pollution degree 2, by the required
// withstand voltage (peak of the mains transient); mm. Ascending.
std::span<const VoltageRow> reinforced_clearance_transient_rows();

// Clearance for reinforced insulation, pollution degree 2, by the peak working
// voltage at frequencies up to 30 kHz; mm. Ascending.
std::span<const VoltageRow> reinforced_clearance_peak_rows();

// The same above 30 kHz; mm. Ascending.
std::span<const VoltageRow> reinforced_clearance_above_30khz_rows();

// Electric strength test voltage, peak or DC, for reinforced insulation, by the
// mains transient voltage; V. Ascending.
std::span<const VoltageRow> reinforced_test_voltage_transient_rows();

// Electric strength test voltage, peak or DC, for reinforced insulation, by the
// temporary overvoltage of the nominal mains voltage; V. Ascending.
std::span<const VoltageRow> reinforced_test_voltage_mains_rows();

// The limit of an ES1 source, DC: at or below it a circuit needs no
// reinforced insulation from what people touch: the limit of a safe extra-low
// voltage. itwissen.info, "safety extra
// low voltage (SELV)", 2019: SELV at most 60 V, kept from hazardous voltage by
// reinforced insulation. The ES1 row of IEC 62368-1 Table 4 itself was not in a
// source we could read.
inline constexpr double kEs1LimitV = 60;

// The mains the figures assume: 230 V AC nominal (line to neutral, within the
// "up to 300 V" row), overvoltage category II, altitude up to 2000 m (IEC
// 62368-1 Table 16: factor 1.00 up to 2000 m; MKF file above).
inline constexpr double kMainsNominalV = 230;
inline constexpr double kHighestAltitudeM = 2000;
// Its transient, peak: IEC 60664-1:2020 Table F.1, rated voltage up to 300 V,
// overvoltage category II -> 2500 V (as KiCad's iec60664.cpp carries it); the
// CB report to IEC 62368-1 (CQASZ20210400194S) uses 2500 V peak at 240 V,
// category II. MKF's "Table 12" disagrees: it keys its rows 50/150/240/480/690 V
// and gives 1500 V at 240 V for category II; we follow the first two.
inline constexpr double kMainsTransientV = 2500;

// Basic creepage is doubled for reinforced insulation: the CB report above
// (5.0 mm reinforced where the basic row is 2.5 mm); CUI's power supply safety
// tutorial on Digi-Key says the same of IEC 60950-1 ("These distances are
// doubled for reinforced insulation").
inline constexpr double kReinforcedCreepageFactor = 2;

}  // namespace advice
