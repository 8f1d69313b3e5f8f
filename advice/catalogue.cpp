// The data of the advice, entered by hand from the sources named beside each table.
#include "advice/catalogue.h"

#include <array>
#include <cassert>
#include <charconv>
#include <numbers>
#include <vector>

#include "engine/float_chars.h"

namespace advice {

namespace {

struct RingSize {
  Series series;
  double outer_d_mm, inner_d_mm, height_mm;  // D × d × h
};

// clang-format off
constexpr RingSize kRingSizes[] = {
    // Russian К series: "Магнитомягкие ферриты для РЭА", Михайлова, Филиппов,
    // Муслаков, 1983.
    {Series::k, 10, 6, 3},      {Series::k, 10, 6, 4.5},    {Series::k, 12, 8, 3},
    {Series::k, 16, 8, 6},      {Series::k, 16, 10, 4.5},   {Series::k, 17.5, 8.2, 5},
    {Series::k, 20, 10, 5},     {Series::k, 20, 12, 6},     {Series::k, 28, 16, 9},
    {Series::k, 31, 18.5, 7},   {Series::k, 32, 16, 8},     {Series::k, 32, 16, 12},
    {Series::k, 32, 20, 6},     {Series::k, 32, 20, 9},     {Series::k, 38, 24, 7},
    {Series::k, 40, 25, 7.5},   {Series::k, 40, 25, 11},    {Series::k, 45, 28, 8},
    {Series::k, 45, 28, 12},    {Series::k, 45, 28, 16},    {Series::k, 65, 40, 9},
    {Series::k, 80, 50, 12},    {Series::k, 100, 60, 15},
    // R series: TDK/EPCOS ferrite ring cores data book.
    {Series::r, 10, 6, 4},          {Series::r, 12.5, 7.5, 5},    {Series::r, 16, 9.6, 6.3},
    {Series::r, 20, 10, 7},         {Series::r, 22.1, 13.7, 7.9}, {Series::r, 25.3, 14.8, 10},
    {Series::r, 29.5, 19, 14.9},    {Series::r, 34, 20.5, 12.5},  {Series::r, 36, 23, 15},
    {Series::r, 40, 24, 16},        {Series::r, 50, 30, 20},      {Series::r, 58.3, 40.8, 17.6},
    {Series::r, 63, 38, 25},        {Series::r, 102, 65.8, 15},
    // R sizes TDK makes in N87 that the data book list above lacks: TDK parts
    // as OpenMagnetics MAS data/cores_stock.ndjson lists them (commit
    // 026875fa; ring_materials.cpp names each part).
    {Series::r, 6.3, 3.8, 2.5},     {Series::r, 12.7, 7.9, 6.35}, {Series::r, 14, 9, 5},
    {Series::r, 15.8, 8.9, 4.7},    {Series::r, 17, 10.7, 6.8},   {Series::r, 22.1, 13.7, 6.35},
    {Series::r, 22.1, 13.7, 12.5},  {Series::r, 25.3, 14.8, 15},  {Series::r, 25.3, 14.8, 20},
    {Series::r, 38.1, 19.05, 12.7}, {Series::r, 41.8, 26.2, 12.5}, {Series::r, 87, 54.3, 13.5},
    // TX series: Ferroxcube soft ferrites data handbook.
    {Series::tx, 13, 7.9, 6.4},  {Series::tx, 14, 9, 5},   {Series::tx, 22, 14, 6.4},
    {Series::tx, 25, 15, 10},    {Series::tx, 29, 19, 7.6}, {Series::tx, 36, 23, 10},
    {Series::tx, 39, 20, 13},    {Series::tx, 42, 26, 13},  {Series::tx, 51, 32, 19},
    {Series::tx, 55, 32, 18},    {Series::tx, 80, 40, 15},
};

// Enamelled round copper winding wire, IEC 60317-0-1 (ГОСТ Р МЭК 60317-0-1):
// nominal bare diameter, maximum overall diameter grade 1, grade 2; mm.
constexpr WireSize kWires[] = {
    {0.050, 0.060, 0.066}, {0.056, 0.067, 0.074}, {0.063, 0.076, 0.083}, {0.071, 0.084, 0.091},
    {0.080, 0.094, 0.101}, {0.090, 0.105, 0.113}, {0.100, 0.117, 0.125}, {0.112, 0.130, 0.139},
    {0.125, 0.144, 0.154}, {0.140, 0.160, 0.171}, {0.160, 0.182, 0.194}, {0.180, 0.204, 0.217},
    {0.200, 0.226, 0.239}, {0.224, 0.252, 0.266}, {0.250, 0.281, 0.297}, {0.280, 0.312, 0.329},
    {0.315, 0.349, 0.367}, {0.355, 0.392, 0.411}, {0.400, 0.439, 0.459}, {0.450, 0.491, 0.513},
    {0.500, 0.544, 0.566}, {0.560, 0.606, 0.630}, {0.630, 0.679, 0.704}, {0.710, 0.762, 0.789},
    {0.800, 0.855, 0.884}, {0.900, 0.959, 0.989}, {1.000, 1.062, 1.094}, {1.120, 1.184, 1.217},
    {1.250, 1.316, 1.349}, {1.400, 1.468, 1.502}, {1.600, 1.670, 1.706}, {1.800, 1.872, 1.909},
    {2.000, 2.074, 2.112}, {2.240, 2.316, 2.355}, {2.500, 2.578, 2.618},
};
// clang-format on

// Annealed copper, IEC 60028 (International Annealed Copper Standard): ρ20 and α20.
// μ0 = 4π·10⁻⁷ H/m, the magnetic constant before the 2019 SI (within 10⁻⁹ of today's).
constexpr CopperConstants kCopper = {1.7241e-8, 0.00393, 4e-7 * std::numbers::pi};

void append_number(std::string& text, double value) {
  char buffer[32];
  const auto result = engine::to_chars_shortest(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

std::vector<Ring> make_standard_rings() {
  std::vector<Ring> rings;
  rings.reserve(std::size(kRingSizes));
  for (const RingSize& size : kRingSizes)
    rings.push_back({ring_name(size.series, size.outer_d_mm, size.inner_d_mm, size.height_mm),
                     size.series, size.outer_d_mm, size.inner_d_mm, size.height_mm});
  return rings;
}

}  // namespace

std::string ring_name(Series series, double outer_d_mm, double inner_d_mm, double height_mm) {
  assert(series != Series::user);
  std::string name(series_name(series));
  if (series != Series::k) name += ' ';
  append_number(name, outer_d_mm);
  name += "×";
  append_number(name, inner_d_mm);
  name += "×";
  append_number(name, height_mm);
  return name;
}

std::span<const Ring> standard_rings() {
  static const std::vector<Ring> rings = make_standard_rings();
  return rings;
}

std::span<const WireSize> enamelled_wires() {
  return kWires;
}

const CopperConstants& copper() {
  return kCopper;
}

}  // namespace advice
