// The advice as the advisor window shows it: the cells of the rings table and
// of the windings table, the lines about one ring, and the plain-text report,
// all in Russian with the comma as decimal separator. Standard C++ only, so
// that the tables on screen, the clipboard and the PDF say the same thing.
//
// Each cell carries the number it shows, for sorting (NaN where there is none).
//
// Examples (the worked example, TX 25×15×10):
//   ringCells(ring, options)      -> "TX 25×15×10", "58,9", "10,5", "77", "0,355",
//                                    "9,0", "да", "—", "—", "рекомендуется" (when recommended;
//                                    the loss and temperature with a material)
//   windingCells(primary, 2)      -> "первичная", "77", "153,40", "0,0", "0,334",
//                                    "0,355", "класс 2", "1", "2,47", "0,4304", "0,048"
//   windingCells(3-strand secondary) wire "3 × 0,56", to cut "3 × 0,21"
//   failReason(К10×6×3)           -> "сердечник мал: Pгаб 1,1 Вт < Pисп 53,3 Вт"
//   plural(21, "виток", "витка", "витков") -> "21 виток"
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"
#include "advice/input_text.h"

namespace advisor {

struct Cell {
  std::string text;
  double key;  // the number shown, NaN for none
};

enum class RingColumn : std::size_t {
  ring,
  power,
  margin,
  primaryTurns,
  primaryWire,
  fill,
  fits,
  loss,         // core and copper, with a material
  temperature,  // of the core, with a material
  note,
};
inline constexpr std::size_t kRingColumnCount = 10;
inline constexpr std::array kRingColumnTitles = {
    "Кольцо",        "Pгаб, Вт", "Запас, %",   "w1",    "Провод w1, мм",
    "Заполнение, %", "Влезают",  "Потери, Вт", "T, °C", "Примечание"};
static_assert(kRingColumnTitles.size() == kRingColumnCount);
// One letter a column: 'l' left, 'r' right, 'c' centred.
inline constexpr std::string_view kRingColumnAlignment = "lrrrrrcrrl";
static_assert(kRingColumnAlignment.size() == kRingColumnCount);

enum class WindingColumn : std::size_t {
  winding,
  turns,
  voltage,
  deviation,
  current,
  wire,
  enamel,
  layers,
  toCut,
  resistance,
  loss,
};
inline constexpr std::size_t kWindingColumnCount = 11;
inline constexpr std::array kWindingColumnTitles = {
    "Обмотка", "Витки", "U, В",        "Откл., %", "I, А",     "Провод, мм",
    "Эмаль",   "Слои",  "Отрезать, м", "R, Ом",    "Pмеди, Вт"};
static_assert(kWindingColumnTitles.size() == kWindingColumnCount);
inline constexpr std::string_view kWindingColumnAlignment = "lrrrrrlrrrr";
static_assert(kWindingColumnAlignment.size() == kWindingColumnCount);

// Whether the ring can be wound as advised: adequate, its windings fit, and
// with a material it stays within the allowed rise.
bool usable(const advice::RingAdvice& ring);

// Why the ring cannot be used, or "" when it can.
std::string failReason(const advice::RingAdvice& ring, const advice::Options& options);

// (P overall − P used)/P used in %: how much the core exceeds what is used.
double marginPercent(const advice::RingAdvice& ring);

std::vector<Cell> ringCells(const advice::RingAdvice& ring, const advice::Options& options,
                            bool recommended);

// "первичная", "вторичная 1" …
std::string windingName(const advice::Winding& winding);
// "первичная: 77 витков, 0,355 мм, 1 слой", for the drawing's legend.
std::string windingLegend(const advice::Winding& winding);
std::vector<Cell> windingCells(const advice::Winding& winding, int grade);

// The lines under the windings table: power and margin, the flux density of the
// whole turns, the fill and the hole, the copper loss; or why there are no windings.
std::vector<std::string> ringLines(const advice::RingAdvice& ring, const advice::Options& options);

// With a material: the core's effective dimensions, its loss and how hot it
// gets, or why the loss was not estimated. Nothing without a material.
std::vector<std::string> thermalLines(const advice::RingAdvice& ring,
                                      const advice::Options& options,
                                      advice::LossEstimate estimate);

// The ring's warnings, a sentence each, and the flux density they suggest.
std::vector<std::string> warningLines(const advice::RingAdvice& ring,
                                      const advice::Options& options);

// The inputs and the options as lines.
std::vector<std::string> inputLines(const advice::Inputs& inputs, const advice::Options& options,
                                    const advice::Advice& advice);

// "Рекомендуется TX 25×15×10: …" or why there is no recommendation.
std::string recommendationText(const advice::Advice& advice);

// The report of one ring: inputs, options, the ring, its windings as an aligned
// table, and how to read the wire to cut.
std::string reportText(const advice::Inputs& inputs, const advice::Options& options,
                       const advice::Advice& advice, const advice::RingAdvice& ring);

std::string plural(long long n, const char* one, const char* few, const char* many);

// A bad line of the user's rings file:
// "Файл «мои.txt», строка 2, поле d (внутренний диаметр): «2O» — не число".
std::string ringsFileErrorText(const advice::RingsFileError& error);

}  // namespace advisor
