// Power ferrites and their loss at the core's own temperature. The numbers
// live in ferrite_data.cpp, each beside its source; a user's own materials
// (materials_file.h) use the same type.
//
// Under a sinusoidal flux of peak B (T) at f (Hz) and the core at T (°C), a row
// of a ferrite gives the loss density
//   Pv = k·f^α·B^β·(ct0 − ct1·T + ct2·T²)   W/m³,
// the Steinmetz law with a parabola in the temperature (OpenMagnetics MAS).
// The half bridge drives a square wave of the same peak, which loses
// (8/π²)^(α−1) of the sine's (square_wave_factor in core_loss.h).
//
// Examples:
//   find_ferrite("n87")->rows[0].alpha               -> 1.3589… (fitted to TDK's points)
//   find_ferrite("2000НМ")->rows.empty()             -> true (no loss data found)
//   find_ferrite("N88")                              -> nullptr
//   find_own_first("n87", own)                       -> own's N87 if it holds one, else the
//   catalogue's loss_row(*find_ferrite("N87"), 200)->f_min_khz   -> 200 (a shared boundary takes
//   the upper) loss_row(*find_ferrite("N87"), 600)              -> nullptr (no data at 600 kHz)
//   sine_loss_density(N87 row 0, 25, 0.2, 100)       -> 57000 W/m³ (TDK: 57 kW/m³)
//   sine_loss_density(N87 row 0, 100, 0.2, 60)       -> 531,2 kW/m³ (1.42 times the 100 °C loss)
//   square_wave_loss_density(N87 row 0, 100, 0.2, 100) -> 375000·0.92739 = 347,8 kW/m³
//   b_for_square_wave_loss(N87 row 0, 100, 347770, 100) -> 0.2 T
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace advice {

inline constexpr double kUnknownValue = std::numeric_limits<double>::quiet_NaN();

// One frequency range of a ferrite, f_min_khz < f_max_khz.
struct LossRow {
  double f_min_khz = 0, f_max_khz = 0;
  double k = 0, alpha = 0, beta = 0;  // W/m³ for f in Hz and B in T
  double ct0 = 1, ct1 = 0, ct2 = 0;   // ct0 − ct1·T + ct2·T², T in °C; 1, 0, 0: no dependence
  // With ct 1, 0, 0: the one temperature at which k holds, as its source gives
  // it; NaN when ct0…ct2 describe the temperature.
  double fixed_temp_c = std::numeric_limits<double>::quiet_NaN();
  // The largest |model ÷ point − 1| over the makers' points of the row's range
  // (advice/ferrite_points.csv); NaN where no maker's point is known. Above
  // kLossErrorBound the advice says its loss is approximate.
  double max_error = std::numeric_limits<double>::quiet_NaN();

  double temperature_factor(double temp_c) const {
    return ct0 - ct1 * temp_c + ct2 * temp_c * temp_c;
  }
};

// How far a row may stray from its maker's points and still count as held to them.
inline constexpr double kLossErrorBound = 0.15;

// The temperatures over which a ferrite's loss data hold, °C, low < high.
struct TemperatureRange {
  double low_c = -std::numeric_limits<double>::infinity();
  double high_c = std::numeric_limits<double>::infinity();

  bool holds(double temp_c) const { return temp_c >= low_c && temp_c <= high_c; }
};

// The initial permeability at one core temperature.
struct PermeabilityPoint {
  double temp_c = 0;
  double mu_i = 0;
};

struct Ferrite {
  std::string name;
  // Ascending and not overlapping; neighbours may share a boundary. Empty: no loss data.
  std::vector<LossRow> rows;
  TemperatureRange temperatures;
  double bsat_100c_t = kUnknownValue;  // saturation flux density at 100 °C
  double mu_i = kUnknownValue;         // initial permeability at room temperature
  std::string source;                  // where each number comes from
  // μi against the core's temperature, ascending in temp_c; empty: not known.
  std::vector<PermeabilityPoint> mu_i_by_temp = {};
};

// The ferrites of the catalogue, in the order the advice lists them.
std::span<const Ferrite> ferrites();

// The ferrite of that name among `among`, Cyrillic and Latin look-alikes and
// case alike (fold_name); nullptr if none.
const Ferrite* find_ferrite(std::string_view name, std::span<const Ferrite> among = ferrites());

// The ferrite of that name among the user's own materials (materials_file.h),
// else the catalogue's: an own material may give a catalogue ferrite other data.
const Ferrite* find_own_first(std::string_view name, std::span<const Ferrite> own);

// μi at temp_c, straight between the two nearest points of mu_i_by_temp; NaN
// outside them or without them (no extrapolation).
//   mu_i_at(N87, 60) -> 3180, mu_i_at(N87, 55) -> 3037.5, mu_i_at(N87, 200) -> NaN
double mu_i_at(const Ferrite& ferrite, double temp_c);

// The last row that holds f_khz (f_min ≤ f ≤ f_max), or nullptr.
const LossRow* loss_row(const Ferrite& ferrite, double f_khz);

// Pv in W/m³ under a sinusoidal flux of peak b_t ≥ 0 at f_khz > 0, the core at temp_c.
double sine_loss_density(const LossRow& row, double f_khz, double b_t, double temp_c);

// The same under the half bridge's square wave: the sine's times (8/π²)^(α−1).
double square_wave_loss_density(const LossRow& row, double f_khz, double b_t, double temp_c);

// The square-wave Pv without its temperature factor: times row.temperature_factor(T)
// it is Pv at T, for a search that tries many temperatures at one f and B.
double square_wave_loss_scale(const LossRow& row, double f_khz, double b_t);

// The peak flux density at which the square-wave Pv at temp_c is pv_w_m3 > 0.
double b_for_square_wave_loss(const LossRow& row, double f_khz, double pv_w_m3, double temp_c);

}  // namespace advice
