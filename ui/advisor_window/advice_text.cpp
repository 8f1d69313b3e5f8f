/*
 * Turns the advisor's results into the Russian texts the advisor window shows: table cells, report
 * lines and a whole plain-text report. Each Cell pairs the shown text with a number; cells that
 * hold only words carry kNotComputed instead. The ring-level helpers share their rules: powerLine
 * and ringCells take the margin from marginPercent, and ringCells and ringLines take the reason a
 * ring fails from failReason. reportText strings the line builders together in a fixed order and,
 * for a wound ring, ends with a table of its windings aligned by advice::aligned_table.
 */
#include "ui/advisor_window/advice_text.h"

#include <algorithm>
#include <cmath>

#include "advice/report.h"
#include "ui/advisor_window/form.h"

namespace advisor {

namespace {

using advice::fixed_text;
using advice::kNotComputed;
using advice::RingAdvice;
using advice::Verdict;
using advice::Winding;

// The text is rounded to the given decimals, but the cell keeps the unrounded value.
Cell number(double value, int decimals) {
  return {fixed_text(value, decimals), value};
}

Cell whole(long long value) {
  return {std::to_string(value), static_cast<double>(value)};
}

// A text cell's value is kNotComputed, so it stands for no number.
Cell text(std::string value) {
  return {std::move(value), kNotComputed};
}

// "0,355" for one strand, "3 × 0,56" for three.
std::string strandsText(int strands, const std::string& each) {
  return strands == 1 ? each : std::to_string(strands) + " × " + each;
}

// A share in per cent with one decimal at most: 0.3 -> "30", 0.075 -> "7,5".
std::string percentText(double share) {
  std::string text = fixed_text(share * 100, 1);
  if (text.ends_with(",0")) text.resize(text.size() - 2);
  return text;
}

// Overall and used power with one decimal, then the margin from marginPercent.
std::string powerLine(const RingAdvice& ring) {
  return "Pгаб " + fixed_text(ring.calculator.p_overall, 1) + " Вт при Pисп " +
         fixed_text(ring.calculator.p_used, 1) + " Вт, запас " +
         fixed_text(marginPercent(ring), 1) + " %";
}

}  // namespace

// Picks the Russian noun form from the last two digits: 21 gives tens 21 and units 1, so "21
// виток"; 3 gives "3 витка"; 12 falls in 11…14 and always takes the many form, "12 витков"; 25
// gives "25 витков".
std::string plural(long long n, const char* one, const char* few, const char* many) {
  const long long tens = n % 100;
  const long long units = n % 10;
  const char* word = many;
  if (tens < 11 || tens > 14) word = units == 1 ? one : units >= 2 && units <= 4 ? few : many;
  return std::to_string(n) + " " + word;
}

// The file and line come first, then the field unless the error concerns the whole line, then the
// problem; problems about one value quote what was written. kFields is indexed by the field's enum
// value, so its order has to follow that enum.
std::string ringsFileErrorText(const advice::RingsFileError& error) {
  using Problem = advice::RingsFileError::Problem;
  static constexpr std::array<const char*, 4> kFields = {"название", "D (наружный диаметр)",
                                                         "d (внутренний диаметр)", "h (высота)"};
  std::string text = "Файл «" + error.file + "», строка " + std::to_string(error.line);
  if (error.field != advice::RingsFileError::whole_line)
    text += std::string(", поле ") + kFields[static_cast<std::size_t>(error.field)];
  text += ": ";
  const std::string written = "«" + error.written + "» — ";
  switch (error.problem) {
    case Problem::field_count:
      return text + "нужно 4 поля через табуляцию (название, D, d, h), а их " +
             std::to_string(error.found);
    case Problem::empty:
      return text + "пусто";
    case Problem::unprintable:
      return text + "не текст UTF-8 или есть управляющие символы";
    case Problem::not_a_number:
      return text + written + "не число";
    case Problem::not_above_zero:
      return text + written + "должно быть больше нуля";
    case Problem::above_largest:
      return text + written + "больше " + decimalText(advice::kLargestRingMm) + " мм";
    case Problem::not_below_outer:
      return text + written + "должно быть меньше D";
  }
  // Reached only by a problem value outside the cases above; the text then ends after the colon.
  return text;
}

// A ring is usable only when all three hold: adequate power, windings that fit, and heating within
// the allowed rise.
bool usable(const RingAdvice& ring) {
  return ring.verdict == Verdict::adequate && ring.fits() && ring.within_rise();
}

// The surplus of overall over used power, in per cent of the used power: 60 W overall at 50 W used
// gives (60 − 50) / 50 × 100 = 20.
double marginPercent(const RingAdvice& ring) {
  const engine::DesignResults& c = ring.calculator;
  return (c.p_overall - c.p_used) / c.p_used * 100;
}

// The checks run in a fixed order and the first one that fails names the reason: calculation
// error, core too small, no winding found, fill above Ku, layers that do not fit in the hole,
// overheating. When none of them fails the result is empty.
std::string failReason(const RingAdvice& ring, const advice::Options& options) {
  switch (ring.verdict) {
    case Verdict::error:
      return "ошибка расчёта: " + ring.error;
    case Verdict::too_small:
      return "сердечник мал: Pгаб " + fixed_text(ring.calculator.p_overall, 1) + " Вт < Pисп " +
             fixed_text(ring.calculator.p_used, 1) + " Вт";
    case Verdict::adequate:
      break;
  }
  if (!ring.wound) return "витки и провод для него не подобрать";
  if (!ring.fit.within_ku)
    return "не влезают: заполнение " + fixed_text(ring.fit.fill_ratio * 100, 1) + " % > Ku " +
           percentText(options.ku) + " %";
  if (!ring.fit.all_placed) return "не влезают: слоям не хватает места в отверстии";
  if (!ring.within_rise())
    return "перегрев: нагрев " + fixed_text(ring.thermal->delta_t_k, 1) + " K выше допустимых " +
           decimalText(options.max_rise_k) + " K";
  return {};
}

// Columns: name, power, margin, four winding columns (turns, wire, fill %, fits), loss, core
// temperature, and the verdict. The loss and the temperature need a thermal estimate whose total
// loss is finite.
std::vector<Cell> ringCells(const RingAdvice& ring, const advice::Options& options,
                            bool recommended) {
  std::vector<Cell> cells = {text(ring.ring.name), number(ring.calculator.p_overall, 1),
                             number(marginPercent(ring), 1)};
  if (ring.wound) {
    const Winding& primary = ring.windings.front();
    cells.push_back(whole(primary.turns));
    cells.push_back({strandsText(primary.wire.strands, decimalText(primary.wire.nominal_mm)),
                     primary.wire.nominal_mm});
    cells.push_back(number(ring.fit.fill_ratio * 100, 1));
    // The numeric value of "да"/"нет" is 1 or 0.
    cells.push_back({ring.fits() ? "да" : "нет", ring.fits() ? 1.0 : 0.0});
  } else {
    // Four dashes stand in for the four winding columns, so every row has the same number of
    // cells.
    cells.insert(cells.end(), 4, text("—"));
  }
  const bool estimated = ring.thermal && std::isfinite(ring.thermal->total_loss_w);
  cells.push_back(estimated ? number(ring.thermal->total_loss_w, 2) : text("—"));
  cells.push_back(estimated ? number(ring.thermal->core_temp_c, 0) : text("—"));
  cells.push_back(text(recommended ? "рекомендуется" : failReason(ring, options)));
  return cells;
}

// Winding number 0 is the primary; every other number is shown as a secondary.
std::string windingName(const Winding& winding) {
  return winding.number == 0 ? "первичная" : "вторичная " + std::to_string(winding.number);
}

std::string windingLegend(const Winding& w) {
  return windingName(w) + ": " + plural(w.turns, "виток", "витка", "витков") + ", " +
         strandsText(w.wire.strands, decimalText(w.wire.nominal_mm)) + " мм, " +
         plural(w.layers, "слой", "слоя", "слоёв");
}

// Eleven cells, in the order of kWindingColumnTitles, because reportText puts them under those
// titles. The length cell shows the length of one strand, prefixed by the strand count, while its
// value is length_m alone.
std::vector<Cell> windingCells(const Winding& w, int grade) {
  const int strands = w.wire.strands;
  return {text(windingName(w)),
          whole(w.turns),
          number(w.u_actual_v, 2),
          {advice::signed_text(w.deviation_pct, 1), w.deviation_pct},
          number(w.current_a, 3),
          {strandsText(strands, decimalText(w.wire.nominal_mm)), w.wire.nominal_mm},
          text("класс " + std::to_string(grade)),
          whole(w.layers),
          {strandsText(strands, fixed_text(w.length_m, 2)), w.length_m},
          number(w.resistance_ohm, 4),
          number(w.loss_w, 3)};
}

// The size line is always present and the power line is left out after a calculation error. The
// four winding lines appear only for a wound ring, and the reason appears only when the ring is
// not usable.
std::vector<std::string> ringLines(const RingAdvice& ring, const advice::Options& options) {
  const advice::Ring& r = ring.ring;
  std::vector<std::string> lines = {r.name + ": D " + decimalText(r.outer_d_mm) + " мм, d " +
                                    decimalText(r.inner_d_mm) + " мм, h " +
                                    decimalText(r.height_mm) + " мм"};
  if (ring.verdict != Verdict::error) lines.push_back(powerLine(ring));
  if (ring.wound) {
    const Winding& primary = ring.windings.front();
    lines.push_back("Целые витки: w1 = " + std::to_string(primary.turns) + " (расчёт " +
                    fixed_text(primary.turns_exact, 2) +
                    "), B = " + fixed_text(ring.b_actual_t, 3) + " Тл");
    lines.push_back("Заполнение " + fixed_text(ring.fit.fill_ratio * 100, 1) +
                    " % при допустимых " + percentText(options.ku) + " %");
    // A negative space left is shown as 0.
    lines.push_back("Отверстие " + fixed_text(ring.fit.hole_mm, 1) + " мм, остаётся " +
                    fixed_text(std::max(ring.fit.hole_left_mm, 0.0), 1) + " мм");
    lines.push_back("Потери в меди " + fixed_text(ring.copper_loss_w, 3) + " Вт");
  }
  if (!usable(ring)) lines.push_back("Не подходит: " + failReason(ring, options));
  return lines;
}

// Without a thermal estimate there are no lines at all. Ve is given in mm³, so dividing by 1000
// gives cm³.
std::vector<std::string> thermalLines(const RingAdvice& ring, const advice::Options& options,
                                      advice::LossEstimate estimate) {
  if (!ring.thermal) return {};
  const advice::Thermal& t = *ring.thermal;
  std::vector<std::string> lines = {"Сердечник " + std::string(options.material->name) + ": le " +
                                    fixed_text(t.core.le_mm, 2) + " мм, Ae " +
                                    fixed_text(t.core.ae_mm2, 2) + " мм², Ve " +
                                    fixed_text(t.core.ve_mm3 / 1000, 3) + " см³"};
  // When no specific loss could be found, only the core line remains, plus a note on why, for a
  // wound ring.
  if (!std::isfinite(t.pv_mw_cm3)) {
    if (ring.wound)
      lines.push_back("Потери в сердечнике не оценены: " +
                      std::string(advice::loss_note(estimate)));
    return lines;
  }
  lines.push_back("Потери: сердечник " + fixed_text(t.core_loss_w, 3) + " Вт (Pv " +
                  fixed_text(t.pv_mw_cm3, 0) + " мВт/см³), всего " + fixed_text(t.total_loss_w, 3) +
                  " Вт");
  lines.push_back("Нагрев " + fixed_text(t.delta_t_k, 1) + " K: сердечник " +
                  fixed_text(t.core_temp_c, 0) + " °C при " + decimalText(options.ambient_c) +
                  " °C вокруг");
  return lines;
}

std::vector<std::string> warningLines(const RingAdvice& ring, const advice::Options& options) {
  std::vector<std::string> lines;
  for (std::string& warning : advice::warning_texts(options, ring))
    lines.push_back("Внимание: " + std::move(warning));
  // A suggested flux density is shown only when it is finite, together with the matching number of
  // primary turns.
  if (ring.thermal && std::isfinite(ring.thermal->suggested_b_t))
    lines.push_back("Лучше B " + fixed_text(ring.thermal->suggested_b_t, 3) +
                    " Тл: первичная обмотка " +
                    plural(ring.thermal->suggested_turns, "виток", "витка", "витков"));
  return lines;
}

std::vector<std::string> inputLines(const advice::Inputs& inputs, const advice::Options& options,
                                    const advice::Advice& advice) {
  // Only the loads in use are listed, joined by ", ".
  std::string loads;
  for (const advice::Load& load : inputs.loads)
    if (load.used())
      loads += (loads.empty() ? "" : ", ") + decimalText(load.voltage_v) + " В × " +
               decimalText(load.current_a) + " А";
  return {"Bмакс " + decimalText(inputs.b_max_t) + " Тл; Uпит " + decimalText(inputs.u_supply_v) +
              " В; F " + decimalText(inputs.f_khz) + " кГц; нагрузки: " + loads,
          "Ku " + decimalText(options.ku) + "; эмаль класса " + std::to_string(options.grade) +
              "; обмотки при " + decimalText(options.winding_temp_c) + " °C; покрытие кольца " +
              decimalText(options.coat_mm) + " мм; скин-слой " +
              fixed_text(advice.skin_depth_mm, 3) + " мм",
          options.material == nullptr
              ? "Материал не задан: потери в сердечнике и нагрев не оцениваются"
              : "Материал " + std::string(options.material->name) + ": вокруг " +
                    decimalText(options.ambient_c) + " °C, допустимый нагрев " +
                    decimalText(options.max_rise_k) + " K"};
}

// With a recommendation, names that ring and its primary turns. Without one, tells apart whether
// an adequate ring existed and failed on its windings, or no ring was adequate.
std::string recommendationText(const advice::Advice& advice) {
  if (advice.recommended) {
    const RingAdvice& r = advice.rings[*advice.recommended];
    return "Рекомендуется " + r.ring.name + ": " + powerLine(r) +
           ", w1 = " + std::to_string(r.windings.front().turns);
  }
  const bool anyAdequate =
      std::any_of(advice.rings.begin(), advice.rings.end(),
                  [](const RingAdvice& r) { return r.verdict == Verdict::adequate; });
  return anyAdequate ? "Рекомендации нет: обмотки не влезают ни в одно достаточное кольцо"
                     : "Рекомендации нет: ни одно кольцо не достаточно";
}

// The order is: title, input lines, recommendation, a blank line, then the given ring's lines, its
// thermal lines and its warnings. A ring that is not wound ends the report there.
std::string reportText(const advice::Inputs& inputs, const advice::Options& options,
                       const advice::Advice& advice, const RingAdvice& ring) {
  std::string out = "Подбор кольца для трансформатора T2\n";
  for (const std::string& line : inputLines(inputs, options, advice)) out += line + '\n';
  out += recommendationText(advice) + "\n\n";
  for (const std::string& line : ringLines(ring, options)) out += line + '\n';
  for (const std::string& line : thermalLines(ring, options, advice.loss_estimate))
    out += line + '\n';
  for (const std::string& line : warningLines(ring, options)) out += line + '\n';
  if (!ring.wound) return out;
  // The header row comes first; only the texts of the cells go into the table, and their numeric
  // values are dropped.
  std::vector<std::vector<std::string>> rows = {
      {kWindingColumnTitles.begin(), kWindingColumnTitles.end()}};
  for (const Winding& w : ring.windings) {
    rows.emplace_back();
    for (Cell& cell : windingCells(w, options.grade)) rows.back().push_back(std::move(cell.text));
  }
  out += '\n' + advice::aligned_table(rows, kWindingColumnAlignment);
  out += "Отрезать — длина одной жилы; обмотку из нескольких жил режут таким числом отрезков.\n";
  return out;
}

}  // namespace advisor
