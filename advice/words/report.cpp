/*
 * Turns the advice into table cells, column headings, plain-text tables and the report of one
 * ring. ring_cell and winding_cell give each cell a text and a sort key by column. They hand the
 * wound-ring and loss columns to helpers, which put a dash where a ring is not wound or has no
 * loss estimate. ring_report gathers the lines from text.h into a RingReport, and report_text
 * joins its parts, stopping early where there is no ring or no windings. advice_table puts these
 * together for the command line: a rings table of the listed rings and allowed columns, then the
 * report of the ring that advice.closest points to.
 */
#include "advice/words/report.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "advice/words/text.h"

namespace advice {

namespace {

constexpr std::string_view kDash = "—";
constexpr std::string_view kTitle = "Зеловит — подбор кольца для трансформатора T2";
constexpr std::string_view kStrandsNote =
    "Отрезать — длина одной жилы с выводами; обмотку из нескольких жил режут таким числом "
    "отрезков.";
constexpr std::string_view kCopperNote =
    "R — сопротивление постоянному току при температуре меди; FR — во сколько раз потери на "
    "частоте преобразования больше (скин-эффект и эффект близости по Доуэллу; на кольце слои "
    "снаружи расходятся, поэтому это оценка сверху); Pмеди = I²·FR·R, I — действующий ток "
    "обмотки при заполнении D того края питания, где оценён нагрев.";
constexpr std::string_view kCentreTapNote =
    "Отвод от середины: две половины по указанному числу витков мотают вместе и режут "
    "отдельно; R — одной половины, Pмеди — обеих, каждая несёт действующий ток "
    "I·√(D/2 + (1 − D)/4).";

// The columns of a ring's windings in every report.
constexpr WindingColumn kReportWindingColumns[] = {
    WindingColumn::winding, WindingColumn::turns,      WindingColumn::turns_exact,
    WindingColumn::voltage, WindingColumn::deviation,  WindingColumn::current,
    WindingColumn::wire,    WindingColumn::wire_exact, WindingColumn::overall,
    WindingColumn::layers,  WindingColumn::to_cut,     WindingColumn::resistance,
    WindingColumn::fr,      WindingColumn::loss};

// The text is the value rounded to `decimals` by fixed_text, but the key keeps the unrounded
// value, so sorting sees full precision (the header's fill example shows "9,0" with key 9.0229…).
Cell number(double value, int decimals) {
  return {fixed_text(value, decimals), value};
}

Cell whole(long long value) {
  return {std::to_string(value), static_cast<double>(value)};
}

// Text-only cells get kNotComputed as their key, so they carry no number to sort by.
Cell text(std::string value) {
  return {std::move(value), kNotComputed};
}

// Stands in every cell that has no value: unwound rings, missing loss estimates, and columns the
// helpers do not know.
Cell dash() {
  return text(std::string(kDash));
}

// One number per winding, primary first, joined by '+'. For example, windings of 1, 1 and 2 layers
// give "1+1+2", and no windings give an empty string.
std::string layers_sum(const RingAdvice& ring) {
  std::string sum;
  for (const Winding& w : ring.windings) {
    if (!sum.empty()) sum += '+';
    sum += std::to_string(w.layers);
  }
  return sum;
}

// The warnings of a ring in a word or two each.
std::string warnings_in_brief(const RingAdvice& r) {
  // Saturation counts only for a wound ring. Without a loss estimate, the result is just that word
  // or nothing.
  std::string flags;
  if (r.wound && r.saturates) flags = "насыщение";
  if (!r.thermal) return flags;
  // Runaway outranks overheating, so at most one heat word is added. A wound, saturating ring
  // whose loss is too high reads "насыщение, перегрев".
  const char* hot = r.thermal->runaway() ? "тепловой разгон"
                    : r.thermal->loss_too_high || r.thermal->rise_too_high ? "перегрев"
                                                                           : nullptr;
  if (hot != nullptr) flags += (flags.empty() ? "" : ", ") + std::string(hot);
  return flags;
}

// The cells that exist only once the ring is wound.
Cell wound_cell(const RingAdvice& r, RingColumn column) {
  // ring_cell sends only wound rings here, and front() needs the ring to have at least one
  // winding.
  const Winding& primary = r.windings.front();
  switch (column) {
    case RingColumn::primary_turns:
      return whole(primary.turns);
    case RingColumn::deviation:
      return {signed_text(r.worst_deviation_pct, 1), r.worst_deviation_pct};
    case RingColumn::flux:
      return number(r.b_actual_t, 3);
    case RingColumn::primary_wire:
      return {wire_text(primary.wire), primary.wire.nominal_mm};
    case RingColumn::fill:
      return number(r.fit.fill_ratio * 100, 1);
    case RingColumn::layers:
      return text(layers_sum(r));
    case RingColumn::hole_left:
      // Clamped at zero, text and key alike, so an overfilled ring shows 0,0 rather than a
      // negative hole.
      return number(std::max(r.fit.hole_left_mm, 0.0), 1);
    case RingColumn::copper_loss:
      return number(r.copper_loss_w, 3);
    case RingColumn::fits:
      // The key is 1 for yes and 0 for no, so sorting groups rings that fit apart from those that
      // do not.
      return {r.fits() ? "да" : "нет", r.fits() ? 1.0 : 0.0};
    default:
      break;
  }
  // In a debug build the assert stops on a column this helper does not handle; otherwise the cell
  // falls back to a dash.
  assert(false && "not a column of the wound ring");
  return dash();
}

// The cells of the loss estimate; dashes where there is none.
Cell thermal_cell(const RingAdvice& r, RingColumn column) {
  // Checked before the estimate, because the saturation word needs no thermal data and a ring
  // without an estimate can still be flagged.
  if (column == RingColumn::warnings) return text(warnings_in_brief(r));
  if (!r.thermal) return dash();
  const Thermal& t = *r.thermal;
  switch (column) {
    case RingColumn::pv:
      return number(t.pv_mw_cm3, 0);
    case RingColumn::core_loss:
      return number(t.core_loss_w, 2);
    case RingColumn::total_loss:
      return number(t.total_loss_w, 2);
    case RingColumn::rise:
      return number(t.delta_t_k, 1);
    case RingColumn::core_temp:
      return number(t.core_temp_c, 0);
    default:
      break;
  }
  assert(false && "not a column of the loss estimate");
  return dash();
}

// Keeps only the cell texts, dropping the keys. The order follows kReportWindingColumns, the same
// array ring_report uses for the titles and alignment, so rows and headings stay in step.
std::vector<std::string> report_winding_row(const Winding& w, const Options& options) {
  std::vector<std::string> row;
  for (const WindingColumn column : kReportWindingColumns)
    row.push_back(winding_cell(w, column, options).text);
  return row;
}

void add_lines(std::string& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out += line + '\n';
}

// The columns of the command line's rings table: the verdict only where rings
// of every verdict are listed, the loss estimate only with a material.
constexpr RingColumn kListedColumns[] = {
    RingColumn::ring,          RingColumn::power,     RingColumn::verdict,
    RingColumn::primary_turns, RingColumn::deviation, RingColumn::flux,
    RingColumn::fill,          RingColumn::layers,    RingColumn::hole_left,
    RingColumn::copper_loss,   RingColumn::fits,      RingColumn::pv,
    RingColumn::core_loss,     RingColumn::rise,      RingColumn::core_temp,
    RingColumn::warnings,      RingColumn::note};

// The verdict column is worth showing only when rings of every verdict are listed. The loss
// columns need a material, since without one no ring has a loss estimate.
bool listed_column(RingColumn column, const ReportRequest& request) {
  switch (column) {
    case RingColumn::verdict:
      return request.all;
    case RingColumn::pv:
    case RingColumn::core_loss:
    case RingColumn::rise:
    case RingColumn::core_temp:
    case RingColumn::warnings:
      return request.advice.options.material.has_value();
    default:
      return true;
  }
}

// The columns are chosen once, so the titles, the alignment letters and every row's cells line up
// column for column.
std::string rings_table(const ReportRequest& request) {
  TextTable table;
  std::vector<RingColumn> columns;
  for (const RingColumn c : kListedColumns) {
    if (!listed_column(c, request)) continue;
    columns.push_back(c);
    table.titles.emplace_back(ring_column(c).title);
    table.align += ring_column(c).align;
  }
  const Advice& advice = request.advice;
  // The loop runs by index because the note column compares each ring's position with
  // advice.recommended.
  for (std::size_t i = 0; i < advice.rings.size(); ++i) {
    const RingAdvice& r = advice.rings[i];
    // Unlisted rings are skipped, so a table row's position need not match its index in
    // advice.rings.
    if (!listed(r, request.all)) continue;
    std::vector<std::string>& row = table.rows.emplace_back();
    for (const RingColumn c : columns)
      row.push_back(ring_cell(r, c, advice, advice.recommended == i).text);
  }
  return aligned_table(table);
}

}  // namespace

// With `all` false, only rings the calculator judged adequate appear.
bool listed(const RingAdvice& ring, bool all) {
  return all || ring.verdict == Verdict::adequate;
}

// The note column falls out of the switch to the final return, which gives its title.
Column ring_column(RingColumn column) {
  switch (column) {
    case RingColumn::ring:
      return {"Кольцо", 'l'};
    case RingColumn::power:
      return {"Pгаб, Вт", 'r'};
    case RingColumn::margin:
      return {"Запас, %", 'r'};
    case RingColumn::verdict:
      return {"Сердечник", 'l'};
    case RingColumn::primary_turns:
      return {"w1", 'r'};
    case RingColumn::deviation:
      return {"Откл., %", 'r'};
    case RingColumn::flux:
      return {"B, Тл", 'r'};
    case RingColumn::primary_wire:
      return {"Провод w1, мм", 'r'};
    case RingColumn::fill:
      return {"Заполнение, %", 'r'};
    case RingColumn::layers:
      return {"Слои", 'l'};
    case RingColumn::hole_left:
      return {"Остаток отв., мм", 'r'};
    case RingColumn::copper_loss:
      return {"Pмеди, Вт", 'r'};
    case RingColumn::fits:
      return {"Влезают", 'c'};
    case RingColumn::pv:
      return {"Pv, мВт/см³", 'r'};
    case RingColumn::core_loss:
      return {"Pсерд, Вт", 'r'};
    case RingColumn::total_loss:
      return {"Потери, Вт", 'r'};
    case RingColumn::rise:
      return {"ΔT, K", 'r'};
    case RingColumn::core_temp:
      return {"T, °C", 'r'};
    case RingColumn::warnings:
      return {"Замечания", 'l'};
    case RingColumn::note:
      break;
  }
  return {"Примечание", 'l'};
}

std::string_view ring_column_description(RingColumn column) {
  switch (column) {
    case RingColumn::ring:
      return "Кольцо: серия и размеры D×d×h в миллиметрах или название вашего кольца.";
    case RingColumn::power:
      return "Габаритная мощность сердечника по расчёту калькулятора.";
    case RingColumn::margin:
      return "На сколько процентов габаритная мощность больше используемой.";
    case RingColumn::verdict:
      return "Вердикт калькулятора: достаточен сердечник или мал.";
    case RingColumn::primary_turns:
      return "Целые витки первичной обмотки.";
    case RingColumn::deviation:
      return "Отклонение напряжения той обмотки, что дальше всех от нужного, в процентах.";
    case RingColumn::flux:
      return "Индукция при целых витках первичной обмотки.";
    case RingColumn::primary_wire:
      return "Провод первичной обмотки: диаметр меди, при нескольких жилах — их число × диаметр.";
    case RingColumn::fill:
      return "Какую долю отверстия за вычетом покрытия занимает медь всех обмоток.";
    case RingColumn::layers:
      return "Слои каждой обмотки, начиная с первичной.";
    case RingColumn::hole_left:
      return "Диаметр отверстия, которое остаётся после намотки.";
    case RingColumn::copper_loss:
      return "Потери в меди всех обмоток, I²R.";
    case RingColumn::fits:
      return "Влезают ли обмотки: заполнение не выше Ku и каждому слою хватает места.";
    case RingColumn::pv:
      return "Удельные потери в сердечнике при прямоугольном напряжении полумоста.";
    case RingColumn::core_loss:
      return "Потери в сердечнике.";
    case RingColumn::total_loss:
      return "Потери в сердечнике и в меди вместе.";
    case RingColumn::rise:
      return "Нагрев намотанного кольца в неподвижном воздухе.";
    case RingColumn::core_temp:
      return "Температура сердечника: окружающий воздух и нагрев.";
    case RingColumn::warnings:
      return "Предупреждения кратко: риск насыщения, перегрев.";
    case RingColumn::note:
      break;
  }
  return "«рекомендуется» или почему кольцо не подходит.";
}

// For margin, with p_overall 60 and p_used 50, the cell is (60 − 50) / 50 · 100 = 20,0.
Cell ring_cell(const RingAdvice& ring, RingColumn column, const Advice& advice, bool recommended) {
  const engine::DesignResults& c = ring.calculator;
  switch (column) {
    case RingColumn::ring:
      return text(ring.ring.name);
    case RingColumn::power:
      return number(c.p_overall, 1);
    case RingColumn::margin:
      return number((c.p_overall - c.p_used) / c.p_used * 100, 1);
    case RingColumn::verdict:
      return text(std::string(verdict_text(ring.verdict)));
    case RingColumn::primary_turns:
    case RingColumn::deviation:
    case RingColumn::flux:
    case RingColumn::primary_wire:
    case RingColumn::fill:
    case RingColumn::layers:
    case RingColumn::hole_left:
    case RingColumn::copper_loss:
    case RingColumn::fits:
      // The winding-dependent columns need the ring to be wound; otherwise they show a dash.
      return ring.wound ? wound_cell(ring, column) : dash();
    case RingColumn::pv:
    case RingColumn::core_loss:
    case RingColumn::total_loss:
    case RingColumn::rise:
    case RingColumn::core_temp:
    case RingColumn::warnings:
      return thermal_cell(ring, column);
    case RingColumn::note:
      break;
  }
  // The recommended ring says so; any other ring shows fail_reason's explanation of why it cannot
  // be used.
  return text(recommended ? "рекомендуется" : fail_reason(ring, advice));
}

Column winding_column(WindingColumn column) {
  switch (column) {
    case WindingColumn::winding:
      return {"Обмотка", 'l'};
    case WindingColumn::turns:
      return {"Витки", 'r'};
    case WindingColumn::turns_exact:
      return {"Расчёт", 'r'};
    case WindingColumn::voltage:
      return {"U, В", 'r'};
    case WindingColumn::deviation:
      return {"Откл., %", 'r'};
    case WindingColumn::current:
      return {"I, А", 'r'};
    case WindingColumn::wire:
      return {"Провод, мм", 'r'};
    case WindingColumn::wire_exact:
      return {"Расчёт, мм", 'r'};
    case WindingColumn::enamel:
      return {"Эмаль", 'l'};
    case WindingColumn::overall:
      return {"В изоляции, мм", 'r'};
    case WindingColumn::layers:
      return {"Слои", 'r'};
    case WindingColumn::to_cut:
      return {"Отрезать, м", 'r'};
    case WindingColumn::resistance:
      return {"R, Ом", 'r'};
    case WindingColumn::fr:
      return {"FR", 'r'};
    case WindingColumn::loss:
      break;
  }
  return {"Pмеди, Вт", 'r'};
}

std::string_view winding_column_description(WindingColumn column) {
  switch (column) {
    case WindingColumn::winding:
      return "Обмотка: первичная или вторичная нагрузки 1, 2, 3.";
    case WindingColumn::turns:
      return "Целые витки обмотки.";
    case WindingColumn::turns_exact:
      return "Витки по расчёту калькулятора, дробные.";
    case WindingColumn::voltage:
      return "Напряжение, которое дают целые витки.";
    case WindingColumn::deviation:
      return "Отклонение этого напряжения от напряжения нагрузки.";
    case WindingColumn::current:
      return "Ток обмотки: первичный ток или ток нагрузки.";
    case WindingColumn::wire:
      return "Провод: диаметр меди, при нескольких жилах — их число × диаметр.";
    case WindingColumn::wire_exact:
      return "Диаметр провода по расчёту калькулятора.";
    case WindingColumn::enamel:
      return "Класс толщины эмали провода.";
    case WindingColumn::overall:
      return "Наружный диаметр провода в эмали.";
    case WindingColumn::layers:
      return "Сколько слоёв занимает обмотка.";
    case WindingColumn::to_cut:
      return "Сколько провода отрезать: длина одной жилы, при нескольких жилах — столько отрезков.";
    case WindingColumn::resistance:
      return "Сопротивление обмотки постоянному току при температуре меди.";
    case WindingColumn::fr:
      return "Во сколько раз скин-эффект и эффект близости слоёв увеличивают сопротивление на "
             "частоте преобразования (верхняя оценка для кольца).";
    case WindingColumn::loss:
      break;
  }
  return "Потери в меди обмотки, I²·FR·R.";
}

// The enamel column reads the grade from the options unless the wire is triple insulated. The
// turns text goes through halves_text, but its key stays the whole turns count.
Cell winding_cell(const Winding& w, WindingColumn column, const Options& options) {
  switch (column) {
    case WindingColumn::winding:
      return text(winding_name(w));
    case WindingColumn::turns:
      return {halves_text(w, std::to_string(w.turns)), static_cast<double>(w.turns)};
    case WindingColumn::turns_exact:
      return number(w.turns_exact, 2);
    case WindingColumn::voltage:
      return number(w.u_actual_v, 2);
    case WindingColumn::deviation:
      return {signed_text(w.deviation_pct, 1), w.deviation_pct};
    case WindingColumn::current:
      return number(w.rms_a, 3);
    case WindingColumn::wire:
      return {wire_text(w.wire), w.wire.nominal_mm};
    case WindingColumn::wire_exact:
      return number(w.wire_exact_mm, 3);
    case WindingColumn::enamel:
      return text(w.wire.triple_insulated ? "тройная" : "класс " + std::to_string(options.grade));
    case WindingColumn::overall:
      return {decimal_text(w.wire.overall_mm), w.wire.overall_mm};
    case WindingColumn::layers:
      return whole(w.layers);
    case WindingColumn::to_cut:
      // The piece count is halves times strands: a centre-tapped winding of three strands is cut
      // into 2 · 3 = 6 pieces, each cut_m long, shown to two decimals.
      return {strands_text(w.halves * w.wire.strands, fixed_text(w.cut_m, 2)), w.cut_m};
    case WindingColumn::resistance:
      return number(w.resistance_ohm, 4);
    case WindingColumn::fr:
      return number(w.fr, 2);
    case WindingColumn::loss:
      break;
  }
  return number(w.loss_w, 3);
}

// Each column is as wide as its widest cell across all rows, titles included. Rows may differ in
// length, because widths grows to the longest row seen.
std::string aligned_table(const std::vector<std::vector<std::string>>& rows,
                          std::string_view align) {
  // Code points, which is what a terminal shows of UTF-8 text here.
  const auto width = [](std::string_view s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
    // counts once. "Тл" is four bytes but width 2.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  };
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width(row[c]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The spare room in the column. For a cell "ab" in a column 5 wide, room is 3.
      const std::size_t room = widths[c] - width(row[c]);
      // Continuing the example: 'r' puts all 3 spaces before the text, 'c' puts 1 before and 2
      // after, and any other letter puts all 3 after.
      const std::size_t before = align[c] == 'r' ? room : align[c] == 'c' ? room / 2 : 0;
      if (c > 0) line += "  ";
      line += std::string(before, ' ') + row[c] + std::string(room - before, ' ');
    }
    // Trims the trailing padding. For a line of spaces only, find_last_not_of returns npos, npos +
    // 1 wraps to 0, and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + '\n';
  }
  return out;
}

std::string aligned_table(const TextTable& table) {
  // The titles go in as the first row, so they count toward the column widths and are padded like
  // any cell.
  std::vector<std::vector<std::string>> rows = {table.titles};
  rows.insert(rows.end(), table.rows.begin(), table.rows.end());
  return aligned_table(rows, table.align);
}

// The windings table gets its titles even when no ring is given, so every report has the same
// headings. With a null ring, the report stops after the title, inputs and recommendation.
RingReport ring_report(const ReportRequest& request, const RingAdvice* ring) {
  const Advice& advice = request.advice;
  const Options& options = advice.options;
  RingReport report;
  report.title = kTitle;
  report.inputs = input_lines(advice);
  report.recommendation = recommendation_text(advice);
  for (const WindingColumn c : kReportWindingColumns) {
    report.windings.titles.emplace_back(winding_column(c).title);
    report.windings.align += winding_column(c).align;
  }
  if (ring == nullptr) return report;
  report.ring = ring_lines(*ring, advice);
  report.warnings = warning_lines(*ring, advice);
  report.construction = construction_lines(advice);
  // A ring that is not wound keeps its lines, warnings and construction, but gets no winding rows
  // and no notes. report_text relies on the empty rows to stop there.
  if (!ring->wound) return report;
  for (const Winding& w : ring->windings)
    report.windings.rows.push_back(report_winding_row(w, options));
  report.notes.emplace_back(kStrandsNote);
  report.notes.emplace_back(kCopperNote);
  // The centre-tap note is added only when some winding is made of two halves.
  if (std::any_of(ring->windings.begin(), ring->windings.end(),
                  [](const Winding& w) { return w.halves == 2; }))
    report.notes.emplace_back(kCentreTapNote);
  return report;
}

// The parts come in a fixed order, and output stops after the recommendation when there is no
// ring, or after the construction when there are no windings.
std::string report_text(const RingReport& report, std::string_view rings_table) {
  std::string out = report.title + '\n';
  add_lines(out, report.inputs);
  out += '\n';
  // The table already ends with a newline, so the extra one leaves a blank line before the
  // recommendation.
  if (!rings_table.empty()) out += std::string(rings_table) + '\n';
  out += report.recommendation + '\n';
  if (report.ring.empty()) return out;
  out += '\n';
  add_lines(out, report.ring);
  add_lines(out, report.warnings);
  // The blank line is added only when there are construction lines, so an empty section leaves no
  // gap.
  if (!report.construction.empty()) out += '\n';
  add_lines(out, report.construction);
  if (report.windings.rows.empty()) return out;
  out += '\n' + aligned_table(report.windings);
  add_lines(out, report.notes);
  return out;
}

std::string advice_table(const ReportRequest& request) {
  const Advice& advice = request.advice;
  // When no ring would be listed, the table is replaced by a sentence pointing to --all, rather
  // than showing a table with headings only.
  const bool some_listed = std::any_of(advice.rings.begin(), advice.rings.end(),
                                       [&](const RingAdvice& r) { return listed(r, request.all); });
  const std::string table =
      some_listed ? rings_table(request) : "Достаточных колец нет (все кольца покажет --all).\n";
  // The detailed report is for the ring at advice.closest. Without one, ring_report gets null and
  // the text ends after the recommendation.
  const RingAdvice* shown = advice.closest ? &advice.rings[*advice.closest] : nullptr;
  return report_text(ring_report(request, shown), table);
}

}  // namespace advice
