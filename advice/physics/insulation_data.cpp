// The insulation data, entered by hand from the sources named beside each table.
//
// What could not be sourced is said where it would stand:
//   - No maker's table of triple-insulated wire with a MAXIMUM finished diameter
//     was found; the table below gives the maker's NOMINAL finished diameter.
//   - The note under Table 17 of IEC 62368-1 that allows interpolating its
//     creepage rows was not in any source we could read; see insulation.h for
//     the rule we apply and the sources that disagree on it.
//   - The working-voltage table of test voltages (MKF's "Table 26") is not
//     carried: its axis could not be confirmed from a second source. Its
//     reinforced values up to its 1500 V row are at most 2400 V, below the
//     4000 V that decides at 230 V mains.
#include "advice/physics/insulation_data.h"

namespace advice {

namespace {

// clang-format off

// Triple-insulated wire: Rubadue Wire, TCA3 (modified ETFE, three layers,
// listed to IEC 62368-1 Annex J), solid conductor, 18–40 AWG; conductor and
// NOMINAL overall diameter in mm as the maker's product table gives them (its
// inches beside: overall = conductor + 0.0090"). Read from the maker's web
// site as held in the public repository Blakeing/rubadue-astro,
// src/components/react/data-table/triple-insulated/tca3/table/data.ts,
// commit 499a0a26e0561ca04f1fcdf1e48011b4222115f5. AWG, conductor, overall.
constexpr TiwSize kTiw[] = {
    {40, 0.079, 0.307}, {39, 0.089, 0.318}, {38, 0.102, 0.330}, {37, 0.114, 0.343},
    {36, 0.127, 0.356}, {35, 0.142, 0.371}, {34, 0.160, 0.389}, {33, 0.180, 0.409},
    {32, 0.203, 0.432}, {31, 0.226, 0.455}, {30, 0.254, 0.483}, {29, 0.287, 0.516},
    {28, 0.320, 0.549}, {27, 0.361, 0.589}, {26, 0.404, 0.632}, {25, 0.455, 0.683},
    {24, 0.510, 0.739}, {23, 0.574, 0.803}, {22, 0.643, 0.871}, {21, 0.724, 0.953},
    {20, 0.813, 1.041}, {19, 0.912, 1.140}, {18, 1.024, 1.252},
};

// IEC 62368-1, Table 17: minimum creepage distances for basic insulation,
// pollution degree 2, material group IIIb, by RMS working voltage up to and
// including; mm. Transcribed from OpenMagnetics MKF,
// src/data/insulation_standards/IEC_62368-1.json ("Table 17" / "P2" /
// "GROUP_IIIB", metres there), commit 1181a256a95edf129167390d47b7db8d61f46ce3;
// the file names no edition, its table numbers are those of the 2018 (third)
// edition. The same figures stand in IEC 60664-1:2020 Table F.5 (pollution
// degree 2, groups IIIa/IIIb) as KiCad's pcb_calculator/calculator_panels/
// iec60664.cpp carries them (commit 0b2d4d487964108acd8375de1d74e23c6b6a5604).
// A CB test report to IEC 62368-1 (CQASZ20210400194S, manualshelf.com) asks
// 5.0 mm reinforced at 240 V rms: twice the 250 V row. Carried to 1000 V.
constexpr VoltageRow kBasicCreepage[] = {
    {10, 0.40},  {12.5, 0.42}, {16, 0.45},  {20, 0.48},  {25, 0.50},  {32, 0.53},
    {40, 1.1},   {50, 1.2},    {63, 1.25},  {80, 1.3},   {100, 1.4},  {125, 1.5},
    {160, 1.6},  {200, 2.0},   {250, 2.5},  {320, 3.2},  {400, 4.0},  {500, 5.0},
    {630, 6.3},  {800, 8.0},   {1000, 10.0},
};

// IEC 62368-1, Table 14: minimum clearances using the required withstand
// voltage, reinforced insulation, pollution degree 2, up to 2000 m; mm by peak
// volts. MKF as above ("Table 14" / "Reinforced" / "P2"). The CB report above
// asks 3.0 mm reinforced (1.5 mm basic) at 2500 V peak. Carried to 4000 V.
constexpr VoltageRow kReinforcedClearanceTransient[] = {
    {330, 0.4},  {400, 0.4},  {500, 0.4},  {600, 0.4},  {800, 0.4},  {1000, 0.4},
    {1200, 0.5}, {1500, 1.0}, {2000, 2.0}, {2500, 3.0}, {3000, 3.8}, {4000, 5.5},
};

// IEC 62368-1, Table 10: minimum clearances for voltages with frequencies up
// to 30 kHz, reinforced insulation, pollution degree 2; mm by peak working
// volts. MKF as above ("Table 10" / "Reinforced" / "P2"). The basic column of
// the same file equals IEC 60664-1:2020 Table F.8 as KiCad carries it (1.27 mm
// at 2 kV, 1.8 mm at 2.5 kV). Carried to 1000 V.
constexpr VoltageRow kReinforcedClearancePeak[] = {
    {330, 0.4}, {400, 0.4}, {500, 0.4}, {600, 0.4}, {800, 0.4}, {1000, 0.52},
};

// IEC 62368-1, Table 11: minimum clearances for voltages with frequencies
// above 30 kHz, reinforced insulation; mm by peak volts. MKF as above
// ("Table 11" / "Reinforced"); the same rows (600 0,14; 800 0,44; 1000 1,2)
// in a translation of the standard's text at readit.plus/a/R4iL9. Carried to
// 1000 V.
constexpr VoltageRow kReinforcedClearanceAbove30kHz[] = {
    {600, 0.14}, {800, 0.44}, {1000, 1.2},
};

// IEC 62368-1, Table 25: electric strength test voltages based on transient
// voltages, reinforced insulation; peak or DC volts by the mains transient.
// MKF as above ("Table 25" / "Reinforced"). The CB report above tests
// reinforced insulation (transformer primary to secondary) at DC 4000 V.
constexpr VoltageRow kReinforcedTestTransient[] = {
    {330, 500}, {500, 800}, {800, 1500}, {1500, 2500}, {2500, 4000}, {4000, 6000},
};

// IEC 62368-1, Table 27: electric strength test voltages based on temporary
// overvoltages, reinforced insulation; peak or DC volts by the nominal mains
// voltage up to and including. MKF as above ("Table 27" / "Reinforced").
constexpr VoltageRow kReinforcedTestMains[] = {
    {250, 4000}, {600, 5000},
};

// clang-format on

}  // namespace

std::span<const TiwSize> triple_insulated_wires() {
  return kTiw;
}

std::span<const VoltageRow> basic_creepage_rows() {
  return kBasicCreepage;
}

std::span<const VoltageRow> reinforced_clearance_transient_rows() {
  return kReinforcedClearanceTransient;
}

std::span<const VoltageRow> reinforced_clearance_peak_rows() {
  return kReinforcedClearancePeak;
}

std::span<const VoltageRow> reinforced_clearance_above_30khz_rows() {
  return kReinforcedClearanceAbove30kHz;
}

std::span<const VoltageRow> reinforced_test_voltage_transient_rows() {
  return kReinforcedTestTransient;
}

std::span<const VoltageRow> reinforced_test_voltage_mains_rows() {
  return kReinforcedTestMains;
}

}  // namespace advice
