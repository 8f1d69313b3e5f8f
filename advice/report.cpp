/*
 * Renders the advice twice over: as a text report in Russian and as JSON. The text path runs
 * through advice_table: the request lines and a load line, a rings table aligned by TextTable and
 * aligned_table, then recommendation_text with one ring's windings table, fit and thermal
 * sentences. The JSON path runs advice_json through request_json, ring_json, winding_json and
 * thermal_json on a small indenting writer. Both paths filter rings through listed, and both take
 * warnings from warning_texts. Text numbers use a decimal comma and a dash when not finite; JSON
 * numbers use a point and null.
 */
#include "advice/report.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace advice {

namespace {

// Stands in for non-finite values and for the cells of a ring that was not wound.
constexpr std::string_view kDash = "—";

std::string with_comma(std::string text) {
  // Swaps every '.', so it is meant for number text only.
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// The shortest text that reads back as the value, with a comma.
std::string plain_text(double value) {
  if (!std::isfinite(value)) return std::string(kDash);
  // The shortest text that reads back as the value: 0.411 gives "0,411".
  return with_comma(json_number(value));
}

// Code points, which is what a terminal shows of UTF-8 text here.
std::size_t display_width(std::string_view text) {
  // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx): "Тл" is 4 bytes but 2 wide, and
  // "—" is 3 bytes but 1 wide.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Rows of cells under a title row, each column as wide as its widest cell.
class TextTable {
 public:
  // `align` has one letter a column: 'l' left, 'r' right.
  TextTable(std::vector<std::string> titles, std::string_view align)
      : align_(align), rows_{std::move(titles)} {
    // The title row is rows_[0], so align needs one letter per title.
    assert(align_.size() == rows_[0].size());
  }
  void add(std::vector<std::string> row) {
    assert(row.size() == align_.size());
    rows_.push_back(std::move(row));
  }
  std::string text() const;

 private:
  std::string align_;
  // The title row first, then one row per add().
  std::vector<std::vector<std::string>> rows_;
};

std::string TextTable::text() const {
  return aligned_table(rows_, align_);
}

}  // namespace

std::string aligned_table(const std::vector<std::vector<std::string>>& rows,
                          std::string_view align) {
  // Widths grow to the longest row, so rows of unequal length still line up.
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c)
      widths[c] = std::max(widths[c], display_width(row[c]));
  }
  std::string out;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Never negative, since widths[c] is the column's widest cell.
      const std::size_t room = widths[c] - display_width(row[c]);
      // 'r' puts all the padding before the cell, 'c' splits it with the odd space after, and any
      // other letter aligns left; e.g. "12" in a column 5 wide, right-aligned, gets 3 spaces
      // before it.
      const std::size_t before = align[c] == 'r' ? room : align[c] == 'c' ? room / 2 : 0;
      if (c > 0) line += "  ";
      line += std::string(before, ' ') + row[c] + std::string(room - before, ' ');
    }
    // Trailing padding is dropped; a line of spaces only gives npos + 1 = 0 and is emptied.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + '\n';
  }
  return out;
}

namespace {

// For people and for JSON, in the order of Verdict.
struct VerdictNames {
  std::string_view text, key;
};
// Indexed by the Verdict's value, so the entries must follow the enum's order.
constexpr VerdictNames kVerdictNames[] = {
    {"достаточен", "adequate"}, {"мал", "too_small"}, {"ошибка", "error"}};

std::string_view verdict_text(Verdict verdict) {
  return kVerdictNames[static_cast<int>(verdict)].text;
}

std::string_view verdict_key(Verdict verdict) {
  return kVerdictNames[static_cast<int>(verdict)].key;
}

std::string winding_title(int number) {
  // Number 0 is the primary; secondaries keep their own numbers.
  return number == 0 ? "первичная" : "вторичная " + std::to_string(number);
}

std::string wire_text(const WireChoice& wire) {
  const std::string size = plain_text(wire.nominal_mm);
  // Strands in parallel read as "3 × 0,56".
  return wire.strands == 1 ? size : std::to_string(wire.strands) + " × " + size;
}

std::string layers_text(const RingAdvice& ring) {
  std::string text;
  for (const Winding& w : ring.windings) {
    // Each winding's layers in order, joined by '+', e.g. "2+1+1".
    if (!text.empty()) text += '+';
    text += std::to_string(w.layers);
  }
  return text;
}

// "1 виток", "2 витка", "5 витков", "11 витков", "21 виток".
std::string turns_text(int turns) {
  const int last = turns % 10;
  const int last_two = turns % 100;
  // Russian plural by the last digits: 21 ends in 1 and not 11, so "виток"; 22 gives "витка"; 12
  // to 14 fall outside both tests and give "витков".
  const char* word = last == 1 && last_two != 11                                  ? "виток"
                     : last >= 2 && last <= 4 && (last_two < 12 || last_two > 14) ? "витка"
                                                                                  : "витков";
  return std::to_string(turns) + " " + word;
}

// The design's own line: what was asked and with which options.
std::string request_lines(const ReportRequest& request) {
  const Inputs& in = request.inputs;
  std::string loads;
  // Only used loads are listed, separated by commas.
  for (const Load& load : in.loads)
    if (load.used())
      loads += (loads.empty() ? "" : ", ") + plain_text(load.voltage_v) + " В × " +
               plain_text(load.current_a) + " А";
  std::string text = "Трансформатор T2: Bмакс " + plain_text(in.b_max_t) + " Тл, Uпит " +
                     plain_text(in.u_supply_v) + " В, F " + plain_text(in.f_khz) +
                     " кГц; нагрузки " + loads + "\n";
  const Options& o = request.options;
  text += "Скин-слой в меди " + fixed_text(request.advice.skin_depth_mm, 3) + " мм при " +
          plain_text(o.winding_temp_c) + " °C; Ku " + plain_text(o.ku) + "; эмаль класса " +
          std::to_string(o.grade) + "; покрытие кольца " + plain_text(o.coat_mm) + " мм\n";
  const LossEstimate estimate = request.advice.loss_estimate;
  // With a loss estimate the material and thermal limits are named; otherwise loss_note says why
  // there is none.
  if (estimate == LossEstimate::estimated)
    text += "Материал " + std::string(o.material->name) + ": потери при 100 °C, вокруг " +
            plain_text(o.ambient_c) + " °C, допустимый нагрев " + plain_text(o.max_rise_k) + " K\n";
  else
    text += "Потери в сердечнике и нагрев не оценены: " + std::string(loss_note(estimate)) + "\n";
  return text;
}

// The flux density, fit and copper of a wound ring, in the table's columns.
std::vector<std::string> winding_cells(const RingAdvice& r) {
  // Seven dashes, one for each of the winding columns from w1 to "Обмотки".
  if (!r.wound) return std::vector<std::string>(7, std::string(kDash));
  return {std::to_string(r.windings[0].turns),   fixed_text(r.b_actual_t, 3),
          fixed_text(r.fit.fill_ratio * 100, 1), layers_text(r),
          fixed_text(r.fit.hole_left_mm, 1),     fixed_text(r.copper_loss_w, 3),
          r.fits() ? "влезают" : "не влезают"};
}

// Loss density, core loss, rise, temperature and the warnings in brief.
std::vector<std::string> thermal_cells(const Thermal& t) {
  // Both overheating flags merge into one "перегрев", joined to "насыщение" by a comma.
  std::string flags;
  if (t.saturation_risk) flags = "насыщение";
  if (t.loss_too_high || t.rise_too_high) flags += flags.empty() ? "перегрев" : ", перегрев";
  // Five cells, in the order of the five thermal columns.
  return {fixed_text(t.pv_mw_cm3, 0), fixed_text(t.core_loss_w, 2), fixed_text(t.delta_t_k, 0),
          fixed_text(t.core_temp_c, 0), flags};
}

// The verdict column only where rings of every verdict are listed; the loss
// columns only with a material.
std::string rings_table(const ReportRequest& request) {
  const bool thermal = request.options.material != nullptr;
  std::vector<std::string> titles = {"Кольцо"};
  std::string align = "l";
  // Appends a title and its alignment letter together, so the two always keep one letter per
  // column.
  const auto column = [&](const char* title, char side) {
    titles.emplace_back(title);
    align += side;
  };
  column("Pгаб, Вт", 'r');
  if (request.all) column("Сердечник", 'l');
  for (const char* title : {"w1", "B, Тл", "Заполнение, %"}) column(title, 'r');
  column("Слои", 'l');
  for (const char* title : {"Остаток отв., мм", "Pмеди, Вт"}) column(title, 'r');
  column("Обмотки", 'l');
  if (thermal) {
    for (const char* title : {"Pv, мВт/см³", "Pсерд, Вт", "ΔT, K", "T, °C"}) column(title, 'r');
    column("Замечания", 'l');
  }
  // The untitled last column holds the recommendation mark or the ring's error.
  column("", 'l');
  TextTable table(std::move(titles), align);
  const Advice& advice = request.advice;
  // i runs over all rings, not only the listed ones, because advice.recommended indexes
  // advice.rings.
  for (std::size_t i = 0; i < advice.rings.size(); ++i) {
    const RingAdvice& r = advice.rings[i];
    if (!listed(r, request.all)) continue;
    std::vector<std::string> row = {r.ring.name, fixed_text(r.calculator.p_overall, 1)};
    // The verdict fills the "Сердечник" column that only the full listing has.
    if (request.all) row.emplace_back(verdict_text(r.verdict));
    for (std::string& cell : winding_cells(r)) row.push_back(std::move(cell));
    if (thermal)
      for (std::string& cell : thermal_cells(*r.thermal)) row.push_back(std::move(cell));
    // An empty recommended compares unequal to every index.
    row.push_back(advice.recommended == i ? "◀ рекомендуется" : r.error);
    table.add(std::move(row));
  }
  return table.text();
}

std::string windings_table(const RingAdvice& ring) {
  // Fourteen titles and fourteen alignment letters.
  TextTable table(
      {"Обмотка", "Витки", "Расчёт", "U, В", "Цель, В", "Откл., %", "I, А", "Провод, мм",
       "Расчёт, мм", "В эмали, мм", "Слои", "Длина, м", "R, Ом", "Pмеди, Вт"},
      "lrrrrrrrrrrrrr");
  for (const Winding& w : ring.windings)
    table.add({winding_title(w.number), std::to_string(w.turns), fixed_text(w.turns_exact, 2),
               fixed_text(w.u_actual_v, 2), fixed_text(w.u_target_v, 2),
               signed_text(w.deviation_pct, 1), fixed_text(w.current_a, 3), wire_text(w.wire),
               fixed_text(w.wire_exact_mm, 3), plain_text(w.wire.overall_mm),
               std::to_string(w.layers), fixed_text(w.length_m, 2), fixed_text(w.resistance_ohm, 4),
               fixed_text(w.loss_w, 3)});
  return table.text();
}

// Core loss, rise and warnings of a ring, a sentence each.
std::string thermal_lines(const ReportRequest& request, const RingAdvice& r) {
  // A ring without thermal data adds nothing.
  if (!r.thermal) return {};
  const Thermal& t = *r.thermal;
  std::string text = "Сердечник " + std::string(request.options.material->name) + ": le " +
                     fixed_text(t.core.le_mm, 2) + " мм, Ae " + fixed_text(t.core.ae_mm2, 2) +
                     " мм², Ve " + fixed_text(t.core.ve_mm3 / 1000, 3) + " см³";
  // Without a finite loss density only the core's geometry is given.
  if (std::isfinite(t.pv_mw_cm3))
    text += "; Pv " + fixed_text(t.pv_mw_cm3, 0) + " мВт/см³, потери в сердечнике " +
            fixed_text(t.core_loss_w, 3) + " Вт, всего " + fixed_text(t.total_loss_w, 3) +
            " Вт; нагрев " + fixed_text(t.delta_t_k, 1) + " K, сердечник " +
            fixed_text(t.core_temp_c, 0) + " °C";
  text += ".\n";
  for (const std::string& warning : warning_texts(request.options, r))
    text += "Внимание: " + warning + ".\n";
  // A suggested B and its primary turns appear only when a finite suggestion exists.
  if (std::isfinite(t.suggested_b_t))
    text += "Предлагается B " + fixed_text(t.suggested_b_t, 3) + " Тл (потери не выше " +
            plain_text(kPvSuggestedMwCm3) + " мВт/см³ и B не выше " + plain_text(kSaturationShare) +
            "·Bнас): первичная обмотка " + turns_text(t.suggested_turns) + ".\n";
  return text;
}

// A ring's windings in detail, its fit, and its loss and warnings.
std::string ring_detail(const ReportRequest& request, const RingAdvice& r) {
  std::string text = windings_table(r);
  text += "Заполнение окна " + fixed_text(r.fit.fill_ratio * 100, 1) + " % (допустимо " +
          plain_text(request.options.ku * 100) + " %), отверстие " + fixed_text(r.fit.hole_mm, 1) +
          " мм, остаётся " + fixed_text(r.fit.hole_left_mm, 1) + " мм; потери в меди " +
          fixed_text(r.copper_loss_w, 3) + " Вт.\n";
  text += "Длина — одной жилы; обмотку из нескольких жил режут таким числом отрезков.\n";
  return text + thermal_lines(request, r);
}

std::string ring_summary(const RingAdvice& r) {
  return r.ring.name + ": Pгаб " + fixed_text(r.calculator.p_overall, 1) + " Вт при Pисп " +
         fixed_text(r.calculator.p_used, 1) + " Вт; B " + fixed_text(r.b_actual_t, 3) +
         " Тл при w1 = " + std::to_string(r.windings[0].turns) + ".\n";
}

std::string recommendation_text(const ReportRequest& request) {
  const Advice& advice = request.advice;
  // advice.recommended holds an index into advice.rings when a ring is recommended.
  if (advice.recommended) {
    const RingAdvice& r = advice.rings[*advice.recommended];
    return "Рекомендуется " + ring_summary(r) + ring_detail(request, r);
  }
  // Finds the first ring in advice.rings that meets the condition.
  const auto is = [&](auto condition) {
    return std::find_if(advice.rings.begin(), advice.rings.end(), condition);
  };
  // Without a recommendation the explanations go from nearest to farthest: an adequate ring that
  // fits but runs too hot, then adequate rings that do not fit, then no adequate ring.
  const auto fitting =
      is([](const RingAdvice& r) { return r.verdict == Verdict::adequate && r.fits(); });
  if (fitting != advice.rings.end())
    return "Рекомендации нет: ни одно кольцо, в которое влезают обмотки, не укладывается в "
           "нагрев " +
           plain_text(request.options.max_rise_k) + " K.\nМеньшее из них — " +
           ring_summary(*fitting) + ring_detail(request, *fitting);
  if (is([](const RingAdvice& r) { return r.verdict == Verdict::adequate; }) != advice.rings.end())
    return "Рекомендации нет: обмотки не влезают ни в одно достаточное кольцо.\n";
  return "Рекомендации нет: ни одно кольцо не достаточно.\n";
}

// A small JSON writer: objects and arrays with two-space indentation.
class Json {
 public:
  // Right after a bracket opens, first_ keeps the first item from getting a comma.
  void open(char bracket) {
    out_ += bracket;
    ++depth_;
    first_ = true;
  }
  void close(char bracket) {
    // The depth drops first so the closing bracket lines up with its opener; an empty object or
    // array stays as "{}" or "[]".
    --depth_;
    if (!first_) newline();
    out_ += bracket;
    first_ = false;
  }
  void key(std::string_view name) {
    // item() writes the comma, newline and indent before the key.
    item();
    out_ += json_string(name) + ": ";
  }
  void item() {
    if (!first_) out_ += ',';
    newline();
    first_ = false;
  }
  // A member with its value text.
  void member(std::string_view name, std::string_view value) {
    key(name);
    out_ += value;
    first_ = false;
  }
  // A value in an array, after item().
  void member_value(std::string_view value) { out_ += value; }
  void number(std::string_view name, double value) { member(name, json_number(value)); }
  void integer(std::string_view name, long long value) { member(name, std::to_string(value)); }
  void boolean(std::string_view name, bool value) { member(name, value ? "true" : "false"); }
  void string(std::string_view name, std::string_view value) { member(name, json_string(value)); }
  // Callable only on an rvalue: it moves the buffer out, once, at the end.
  std::string text() && { return std::move(out_) + '\n'; }

 private:
  void newline() {
    out_ += '\n';
    // Two spaces per level of nesting.
    out_.append(2 * depth_, ' ');
  }
  std::string out_;
  int depth_ = 0;
  bool first_ = true;
};

void winding_json(Json& json, const Winding& w, bool wound) {
  json.item();
  json.open('{');
  // "primary", or "secondary" with the number appended, as "secondary1".
  json.string("name", w.number == 0 ? "primary" : "secondary" + std::to_string(w.number));
  json.number("turns_exact", w.turns_exact);
  // For a ring that was not wound, the whole-number fields are null and the wire diameters get
  // kNotComputed.
  json.member("turns", wound ? std::to_string(w.turns) : "null");
  json.number("u_target_v", w.u_target_v);
  json.number("u_actual_v", w.u_actual_v);
  json.number("deviation_pct", w.deviation_pct);
  json.number("current_a", w.current_a);
  json.number("wire_exact_mm", w.wire_exact_mm);
  json.number("wire_mm", wound ? w.wire.nominal_mm : kNotComputed);
  json.member("strands", wound ? std::to_string(w.wire.strands) : "null");
  json.number("overall_d_mm", wound ? w.wire.overall_mm : kNotComputed);
  json.member("layers", wound ? std::to_string(w.layers) : "null");
  json.number("length_m", w.length_m);
  json.number("resistance_ohm", w.resistance_ohm);
  json.number("loss_w", w.loss_w);
  json.close('}');
}

void thermal_json(Json& json, const Options& options, const RingAdvice& r) {
  const Thermal& t = *r.thermal;
  // Called only for a ring with thermal data, and it reads options.material's name.
  json.string("material", options.material->name);
  json.number("le_mm", t.core.le_mm);
  json.number("ae_mm2", t.core.ae_mm2);
  json.number("ve_cm3", t.core.ve_mm3 / 1000);
  json.number("pv_mw_cm3", t.pv_mw_cm3);
  json.number("core_loss_w", t.core_loss_w);
  json.number("total_loss_w", t.total_loss_w);
  json.number("delta_t_k", t.delta_t_k);
  json.number("core_temp_c", t.core_temp_c);
  // suggested_turns is written only alongside a finite suggested B.
  if (std::isfinite(t.suggested_b_t)) {
    json.number("suggested_b_t", t.suggested_b_t);
    json.integer("suggested_turns", t.suggested_turns);
  }
  // The same warning texts as the text report's "Внимание" lines.
  json.key("warnings");
  json.open('[');
  for (const std::string& warning : warning_texts(options, r)) {
    json.item();
    json.member_value(json_string(warning));
  }
  json.close(']');
}

void ring_json(Json& json, const Options& options, const RingAdvice& r, bool recommended) {
  json.item();
  json.open('{');
  json.string("name", r.ring.name);
  json.string("series", series_name(r.ring.series));
  json.number("outer_d_mm", r.ring.outer_d_mm);
  json.number("inner_d_mm", r.ring.inner_d_mm);
  json.number("height_mm", r.ring.height_mm);
  json.string("verdict", verdict_key(r.verdict));
  // The error text is written only for an error verdict.
  if (r.verdict == Verdict::error) json.string("error", r.error);
  const engine::DesignResults& c = r.calculator;
  json.number("p_load_w", c.p_load);
  json.number("p_used_w", c.p_used);
  json.number("s_core_cm2", c.s_core);
  json.number("s_window_cm2", c.s_window);
  json.number("p_overall_w", c.p_overall);
  json.number("u_primary_v", c.u_primary);
  json.number("i_primary_a", c.i_primary);
  json.number("b_actual_t", r.b_actual_t);
  json.boolean("fits", r.fits());
  json.boolean("recommended", recommended);
  json.number("fill_ratio", r.fit.fill_ratio);
  json.number("copper_mm2", r.fit.copper_mm2);
  json.number("hole_mm", r.fit.hole_mm);
  json.number("hole_left_mm", r.fit.hole_left_mm);
  // A ring that was not wound reports false for both flags, whatever its fit holds.
  json.boolean("within_ku", r.wound && r.fit.within_ku);
  json.boolean("all_placed", r.wound && r.fit.all_placed);
  json.number("copper_loss_w", r.copper_loss_w);
  // The thermal members go straight into the ring's object, not into a nested one.
  if (r.thermal) thermal_json(json, options, r);
  json.key("windings");
  json.open('[');
  for (const Winding& w : r.windings) winding_json(json, w, r.wound);
  json.close(']');
  json.close('}');
}

void request_json(Json& json, const ReportRequest& request) {
  const Inputs& in = request.inputs;
  // Written into the object that advice_json opened.
  json.key("inputs");
  json.open('{');
  json.number("b_max_t", in.b_max_t);
  json.number("u_supply_v", in.u_supply_v);
  json.number("f_khz", in.f_khz);
  json.key("loads");
  json.open('[');
  for (const Load& load : in.loads) {
    if (!load.used()) continue;
    json.item();
    json.open('{');
    json.number("voltage_v", load.voltage_v);
    json.number("current_a", load.current_a);
    json.close('}');
  }
  json.close(']');
  json.close('}');
  const Options& o = request.options;
  json.key("options");
  json.open('{');
  json.number("ku", o.ku);
  json.integer("grade", o.grade);
  json.number("winding_temp_c", o.winding_temp_c);
  json.number("coat_mm", o.coat_mm);
  json.number("ambient_c", o.ambient_c);
  json.number("max_rise_k", o.max_rise_k);
  json.boolean("all", request.all);
  json.close('}');
  // null when no material was given.
  if (o.material != nullptr)
    json.string("material", o.material->name);
  else
    json.member("material", "null");
  const std::string_view note = loss_note(request.advice.loss_estimate);
  // An estimated loss has an empty note and gives null.
  json.member("loss_note", note.empty() ? "null" : json_string(note));
}

}  // namespace

std::string_view loss_note(LossEstimate estimate) {
  // Every LossEstimate has a case; estimated falls out to the empty view.
  switch (estimate) {
    case LossEstimate::no_material:
      return "материал не задан";
    case LossEstimate::no_data_for_material:
      return "нет данных о потерях для этого материала";
    case LossEstimate::no_data_for_frequency:
      return "нет данных для этой частоты";
    case LossEstimate::estimated:
      break;
  }
  return {};
}

std::vector<std::string> warning_texts(const Options& options, const RingAdvice& ring) {
  std::vector<std::string> texts;
  // Only rings with thermal data carry warnings.
  if (!ring.thermal) return texts;
  const Thermal& t = *ring.thermal;
  // The limit quoted is kSaturationShare of the material's saturation flux density at 100 °C.
  if (t.saturation_risk)
    texts.push_back("риск насыщения: B " + fixed_text(ring.b_actual_t, 3) + " Тл выше " +
                    plain_text(kSaturationShare) +
                    "·Bнас = " + fixed_text(kSaturationShare * options.material->b_sat_100c_t, 3) +
                    " Тл (" + std::string(options.material->name) + " при 100 °C)");
  if (t.loss_too_high)
    texts.push_back("перегрев: потери в сердечнике " + fixed_text(t.pv_mw_cm3, 0) +
                    " мВт/см³ выше " + plain_text(kPvWarnMwCm3) + " мВт/см³");
  if (t.rise_too_high)
    texts.push_back("перегрев: нагрев " + fixed_text(t.delta_t_k, 1) + " K выше допустимых " +
                    plain_text(options.max_rise_k) + " K");
  return texts;
}

bool listed(const RingAdvice& ring, bool all) {
  return all || ring.verdict == Verdict::adequate;
}

std::string fixed_text(double value, int decimals) {
  // At most 17 decimals; the largest double has 309 integer digits, so with sign, point and
  // decimals the text stays within 400 chars.
  assert(decimals >= 0 && decimals <= 17);
  if (!std::isfinite(value)) return std::string(kDash);
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // A negative value that rounds to zero loses its sign: −0.004 at 2 decimals gives "-0.00", then
  // "0,00".
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return with_comma(std::move(text));
}

std::string signed_text(double value, int decimals) {
  std::string text = fixed_text(value, decimals);
  // The plus sign is added only when the text holds a digit other than zero and no minus: 2.5 at 1
  // decimal gives "+2,5", while "0,0" and a dash stay bare.
  const bool positive =
      std::isfinite(value) && text.find_first_not_of("0,") != std::string::npos && text[0] != '-';
  return positive ? "+" + text : text;
}

std::string json_number(double value) {
  // JSON has no NaN or infinity, so they become null.
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  // The shortest text that reads back as a double fits in 32 chars.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string advice_table(const ReportRequest& request) {
  std::string text = request_lines(request);
  const Advice& advice = request.advice;
  // The load line takes its powers from the first ring's calculator results; it is left out with
  // no rings or a non-finite p_used.
  const RingAdvice* any = advice.rings.empty() ? nullptr : &advice.rings.front();
  if (any != nullptr && std::isfinite(any->calculator.p_used))
    text += "Pн " + fixed_text(any->calculator.p_load, 1) + " Вт, Pисп " +
            fixed_text(any->calculator.p_used, 1) + " Вт\n";
  text += '\n';
  const bool some_listed = std::any_of(advice.rings.begin(), advice.rings.end(),
                                       [&](const RingAdvice& r) { return listed(r, request.all); });
  // With no listed ring there is no table, only a hint that --all shows every ring.
  if (some_listed)
    text += rings_table(request) + '\n';
  else
    text += "Достаточных колец нет (все кольца покажет --all).\n\n";
  return text + recommendation_text(request);
}

std::string advice_json(const ReportRequest& request) {
  Json json;
  json.open('{');
  request_json(json, request);
  json.number("skin_depth_mm", request.advice.skin_depth_mm);
  // The recommended index counts listed rings only, matching the order of the "rings" array: with
  // rings 1 and 3 listed and ring 3 recommended, it is 1.
  std::size_t listed_count = 0;
  std::string recommended = "null";
  const Advice& advice = request.advice;
  for (std::size_t i = 0; i < advice.rings.size(); ++i) {
    if (!listed(advice.rings[i], request.all)) continue;
    if (advice.recommended == i) recommended = std::to_string(listed_count);
    ++listed_count;
  }
  json.member("recommended", recommended);
  json.key("rings");
  json.open('[');
  for (std::size_t i = 0; i < advice.rings.size(); ++i)
    if (listed(advice.rings[i], request.all))
      ring_json(json, request.options, advice.rings[i], advice.recommended == i);
  json.close(']');
  json.close('}');
  return std::move(json).text();
}

}  // namespace advice
