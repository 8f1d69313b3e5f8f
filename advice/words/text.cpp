/*
 * Turns design results into Russian-language report text: numbers, plural word forms, verdicts,
 * failure reasons, warnings, input summaries, per-ring detail lines, construction notes and
 * drawing legends. Numbers go through fixed_text or decimal_text, which print a dash for
 * non-finite values and a comma as the decimal mark, so every line built here follows that
 * convention. The public builders read one Advice and its RingAdvice entries and return ready
 * strings or vectors of lines in a fixed order. Several helpers in the anonymous namespace are
 * shared between the failure reason, the warnings and the detail lines, so one wording shows up in
 * all three places. Some builders dereference optional parts (the material, the thermal result,
 * the recommended index) only under conditions their callers must already meet.
 */
#include "advice/words/text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

#include "advice/own_rings.h"
#include "advice/physics/insulation_data.h"
#include "advice/words/typed_text.h"
#include "engine/float_chars.h"

namespace advice {

namespace {

// Returned by fixed_text and decimal_text for NaN or infinite values, so a missing result prints
// as a dash and not as "nan" or "inf".
constexpr std::string_view kDash = "—";

// Swaps every '.' for ',', the decimal mark used in Russian text. The number formatters return '.'
// and all number output here passes through this function.
std::string with_comma(std::string text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

// (P overall − P used)/P used in %: how much the core exceeds what is used.
double margin_percent(const RingAdvice& ring) {
  // Example: p_overall 12 W and p_used 10 W give (12 − 10)/10·100 = 20 %. A core smaller than
  // needed gives a negative value, which fail_reason negates into a shortfall.
  const engine::DesignResults& c = ring.calculator;
  return (c.p_overall - c.p_used) / c.p_used * 100;
}

std::string power_line(const RingAdvice& ring) {
  // Reused word for word by ring_lines and by the recommendation, so both show the same power
  // figures.
  return "Pгаб " + fixed_text(ring.calculator.p_overall, 1) + " Вт при Pисп " +
         fixed_text(ring.calculator.p_used, 1) + " Вт, запас " +
         fixed_text(margin_percent(ring), 1) + " %";
}

std::string rise_text(double delta_t_k, double max_rise_k) {
  // The rise is printed with one decimal and the limit with decimal_text, so "52,3 K" can sit next
  // to a limit of "40 K".
  return "нагрев " + fixed_text(delta_t_k, 1) + " K выше допустимых " + decimal_text(max_rise_k) +
         " K";
}

// Why the temperature did not settle: "температура уходит выше 210 °C, за
// пределы данных N87", "температура не установилась за 200 шагов".
std::string runaway_text(const Thermal& t, const Options& options) {
  // A run that never settled reports only its step count. Any other runaway is put down to the
  // core temperature leaving the material's data range.
  if (t.steady == SteadyEnd::did_not_settle)
    return "температура не установилась за " + plural(t.iterations, "шаг", "шага", "шагов");
  // This dereferences options.material, so a runaway result is expected only when a material is
  // set.
  const TemperatureRange& range = options.material->temperatures;
  // Anything not above the high end counts as below, and the low end of the range is printed.
  const bool above = t.core_temp_c > range.high_c;
  return "температура уходит " + std::string(above ? "выше " : "ниже ") +
         decimal_text(above ? range.high_c : range.low_c) + " °C, за пределы данных " +
         options.material->name;
}

// The primary's inductance as the bench check, and the magnetizing current.
std::vector<std::string> magnetizing_lines(const Magnetizing& m) {
  // The first line gives the small-signal Lm with its AL tolerance band. The second gives the peak
  // magnetizing current and its share of I1 as a percent.
  std::vector<std::string> lines = {
      "Индуктивность первичной обмотки Lm " + fixed_text(m.lm_mh, 2) +
          " мГн: столько покажет измеритель LC при малом сигнале, с допуском AL ±" +
          decimal_text(kAlTolerancePct) + " % — от " + fixed_text(m.lm_range.low_mh, 2) + " до " +
          fixed_text(m.lm_range.high_mh, 2) + " мГн (AL " + fixed_text(m.al_nh, 0) + " нГн/виток²)",
      "Ток намагничивания Im " + fixed_text(m.im_peak_a, 3) + " А (амплитуда), " +
          fixed_text(m.im_share * 100, 1) + " % от I1"};
  // The warm figures are added only when a temperature-corrected Lm exists. A NaN warm_lm_mh
  // leaves just the two room-temperature lines.
  if (std::isfinite(m.warm_lm_mh))
    lines.push_back("В работе, при температуре сердечника " + fixed_text(m.warm_temp_c, 0) +
                    " °C (μi " + fixed_text(m.warm_mu_i, 0) + " по кривой изготовителя): Lm " +
                    fixed_text(m.warm_lm_mh, 2) + " мГн, Im " + fixed_text(m.warm_im_peak_a, 3) +
                    " А (амплитуда); выше — при малом сигнале и комнатной температуре");
  return lines;
}

// Whether the converter works at two points: a supply range, or PWM.
bool two_ends(const Advice& advice) {
  const Converter& c = advice.options.converter;
  // With PWM the windings are sized at two supply points even when the supply is fixed. Without
  // PWM, two points exist only when the lowest supply is really below the nominal one.
  return c.regulation == Regulation::pwm ||
         c.supply_min(advice.inputs.u_supply_v) < advice.inputs.u_supply_v;
}

// Top is the nominal supply and bottom is whatever the converter reports as its lowest for that
// nominal value.
double end_supply_v(SupplyEnd end, const Advice& advice) {
  const double top = advice.inputs.u_supply_v;
  return end == SupplyEnd::top ? top : advice.options.converter.supply_min(top);
}

// "при 141 В: заполнение 0,88, B 0,078 Тл, потери сердечника ×1,22 из-за пауз"
std::string operating_point_text(const RingAdvice& ring, SupplyEnd end, const Advice& advice) {
  // ends holds the top-supply point at index 0 and the bottom one at index 1, the same order
  // end_supply_v uses.
  const OperatingPoint& p = ring.ends[end == SupplyEnd::top ? 0 : 1];
  std::string text = "при " + decimal_text(end_supply_v(end, advice)) + " В: заполнение " +
                     fixed_text(p.duty, 2) + ", B " + fixed_text(p.b_t, 3) + " Тл";
  // A factor of exactly 1 means the duty has no idle gaps, so the note about gaps raising core
  // loss is left out.
  if (p.idle_factor != 1)
    text += ", потери сердечника ×" + fixed_text(p.idle_factor, 2) + " из-за пауз";
  return text;
}

// Both ends of the supply, the one told first.
std::string operating_points_line(const RingAdvice& ring, const Advice& advice) {
  // The told end is the one the heating or copper loss was worked out at, and the text marks it as
  // the worse one.
  const SupplyEnd told = ring.told_end;
  const SupplyEnd other = told == SupplyEnd::top ? SupplyEnd::bottom : SupplyEnd::top;
  // The lead-in says heating was estimated only when a core loss density exists. Otherwise only
  // copper losses were worked out at that end.
  const bool steady = ring.thermal && std::isfinite(ring.thermal->pv_mw_cm3);
  return std::string(steady ? "Нагрев оценён " : "Потери в меди оценены ") +
         operating_point_text(ring, told, advice) + " (хуже); " +
         operating_point_text(ring, other, advice);
}

std::vector<std::string> thermal_lines(const RingAdvice& ring, const Advice& advice) {
  // No thermal result gives no lines at all, not even the core geometry.
  if (!ring.thermal) return {};
  const Thermal& t = *ring.thermal;
  const Options& options = advice.options;
  std::vector<std::string> lines = {
      "Сердечник " + options.material->name + ": le " + fixed_text(t.core.le_mm, 2) + " мм, Ae " +
      fixed_text(t.core.ae_mm2, 2) + " мм², Ve " + fixed_text(t.core.ve_mm3 / 1000, 3) + " см³"};
  if (ring.magnetizing)
    for (std::string& line : magnetizing_lines(*ring.magnetizing)) lines.push_back(std::move(line));
  // Without a finite loss density the report stops after the geometry and magnetizing lines. The
  // reason is added only for a wound ring, where losses would otherwise have been expected.
  if (!std::isfinite(t.pv_mw_cm3)) {
    if (ring.wound)
      lines.push_back("Потери в сердечнике и нагрев не оценены: " +
                      std::string(loss_note(advice.loss_estimate)));
    return lines;
  }
  lines.push_back("Намотка: " + fixed_text(t.build_in_mm, 2) + " мм в отверстии, " +
                  fixed_text(t.build_out_mm, 2) + " мм снаружи (с покрытием); поверхность " +
                  fixed_text(t.surface_cm2, 1) + " см²");
  // The supply voltage goes into the loss line only when two_ends says there are two operating
  // points, so the reader knows which end it belongs to.
  const std::string end =
      two_ends(advice) ? decimal_text(end_supply_v(ring.told_end, advice)) + " В и " : "";
  lines.push_back("Потери при " + end + fixed_text(t.core_temp_c, 0) + " °C: сердечник " +
                  fixed_text(t.core_loss_w, 3) + " Вт (Pv " + fixed_text(t.pv_mw_cm3, 0) +
                  " мВт/см³), медь " + fixed_text(ring.copper_loss_w, 3) + " Вт, всего " +
                  fixed_text(t.total_loss_w, 3) + " Вт");
  // A runaway prints the reason the temperature never settled. Otherwise the steady rise, core
  // temperature and step count are printed.
  if (t.runaway())
    lines.push_back("Тепловой разгон: " + runaway_text(t, options));
  else
    lines.push_back("Нагрев " + fixed_text(t.delta_t_k, 1) + " K: сердечник и обмотки " +
                    fixed_text(t.core_temp_c, 0) + " °C при " + decimal_text(options.ambient_c) +
                    " °C вокруг, в установившемся режиме (" +
                    plural(t.iterations, "шаг", "шага", "шагов") + " расчёта)");
  return lines;
}

// "перегрев: нагрев 52,3 K выше допустимых 40 K", or the runaway.
std::string too_hot_text(const Thermal& t, const Options& options) {
  // Shared by fail_reason and warning_texts, so a runaway and an ordinary overheat read the same
  // way in both.
  if (t.runaway()) return "тепловой разгон: " + runaway_text(t, options);
  return "перегрев: " + rise_text(t.delta_t_k, options.max_rise_k);
}

std::string tolerance_text(const Options& options) {
  return "±" + decimal_text(options.tolerance_pct) + " %";
}

// "0,75·Bнас = 0,293 Тл (N87 при 100 °C)", or the general limit and where it comes from.
std::string saturation_limit_text(const Advice& advice) {
  // Gives the share of Bsat, then the resulting limit to four decimals, then where Bsat was taken
  // from.
  const std::string limit = decimal_text(kSaturationShare) +
                            "·Bнас = " + fixed_text(advice.saturation_limit_t, 4) + " Тл";
  // With no material-specific Bsat, the text explains that the general power-ferrite limit was
  // used.
  if (advice.saturation_source == SaturationSource::material)
    return limit + " (" + advice.options.material->name + " при 100 °C)";
  return limit +
         " (общий предел силовых ферритов: наименьшая Bнас при 100 °C из известных материалов)";
}

// "3 слоя по 0,05 мм внахлёст, 0,30 мм на сторону"
std::string tape_text(const Tape& tape) {
  // The build per side comes from tape_build_mm, which takes the layer count, thickness and
  // lapping into account.
  return plural(tape.layers, "слой", "слоя", "слоёв") + " по " + decimal_text(tape.thickness_mm) +
         " мм" + (tape.half_lapped ? " внахлёст" : "") + ", " + fixed_text(tape_build_mm(tape), 2) +
         " мм на сторону";
}

// The insulation applied and why.
std::string insulation_line(const Advice& advice) {
  // The reason suffix is added to all three insulation kinds. It states whether the supply went
  // above the limit that calls for reinforced insulation.
  const std::string why =
      advice.reinforced_required
          ? "; питание выше " + decimal_text(kEs1LimitV) + " В, нужна усиленная изоляция"
          : "; питание не выше " + decimal_text(kEs1LimitV) + " В";
  // The none case breaks out to the enamel-only text below, so any value not matched above also
  // ends up there.
  switch (advice.insulation) {
    case Insulation::triple_insulated:
      return "Изоляция: вторичные обмотки — провод с тройной изоляцией (TIW)" + why;
    case Insulation::tape:
      return "Изоляция: первичная обмотка под лентой, " + tape_text(advice.options.tape) + why;
    case Insulation::none:
      break;
  }
  return "Изоляция: только эмаль провода" + why;
}

// "вторичная 1 от 9,8 до 22,0 В": each output beyond the tolerance somewhere
// in the range, at the bottom and the top of it, as its load sees it.
std::string outputs_over_range_text(const RingAdvice& ring, double tolerance_pct) {
  std::string text;
  // The primary (number 0) is skipped, since only secondary outputs have load tolerances.
  for (const Winding& w : ring.windings) {
    // A winding is listed only if the deviation at either end goes past the tolerance. NaN
    // deviations fail both comparisons, so such windings are skipped too.
    if (w.number == 0 || !(std::abs(w.deviation_min_pct) > tolerance_pct ||
                           std::abs(w.deviation_pct) > tolerance_pct))
      continue;
    // The rectifier drop is taken off each end so the range is the voltage at the load. For
    // example, 23.0 V with a 1.0 V drop prints "22,0".
    text += (text.empty() ? "" : ", ") + winding_name(w) + " от " +
            fixed_text(w.u_actual_min_v - w.drop_v, 1) + " до " +
            fixed_text(w.u_actual_v - w.drop_v, 1) + " В";
  }
  return text;
}

// The largest duty any output needs at each end of the range: the one the regulator must give.
std::string duty_line(const RingAdvice& ring, const Advice& advice) {
  const Inputs& inputs = advice.inputs;
  // Both maxima start at 0, so a ring with no secondaries reports a duty of 0,00 at both ends.
  double at_min = 0;
  double at_max = 0;
  for (const Winding& w : ring.windings)
    if (w.number != 0) {
      // duty_at_min belongs to the lowest supply and duty_at_max to the nominal one, which matches
      // the order of the printed sentence.
      at_min = std::max(at_min, w.duty_at_min);
      at_max = std::max(at_max, w.duty_at_max);
    }
  return "ШИМ снижает выходы до напряжений нагрузок: заполнение " + fixed_text(at_min, 2) +
         " при " + decimal_text(advice.options.converter.supply_min(inputs.u_supply_v)) +
         " В, при " + decimal_text(inputs.u_supply_v) + " В падает до " + fixed_text(at_max, 2) +
         " (витки вторичных округлены вверх)";
}

std::string winding_named(const RingAdvice& ring, int number) {
  for (const Winding& w : ring.windings)
    if (w.number == number) return winding_name(w);
  // An unknown winding number gives an empty name, not a dash.
  return {};
}

}  // namespace

std::string fixed_text(double value, int decimals) {
  // The fixed-precision formatter is used with a 0 to 17 digit range. The 400-byte buffer holds
  // the integer part of large doubles in fixed notation.
  assert(decimals >= 0 && decimals <= 17);
  if (!std::isfinite(value)) return std::string(kDash);
  char buffer[400];
  const auto result = engine::to_chars_fixed(buffer, buffer + sizeof buffer, value, decimals);
  std::string text(buffer, result.ptr);
  // Removes the sign of a value that rounds to zero. For example, −0.001 with 2 decimals prints
  // "-0.00", which contains only '-', '0' and '.', so it becomes "0.00" and then "0,00".
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return with_comma(std::move(text));
}

std::string signed_text(double value, int decimals) {
  std::string text = fixed_text(value, decimals);
  // A plus sign is added only to a finite value whose text has a non-zero digit and no minus. So
  // 3.14 with 1 decimal gives "+3,1", 0.01 with 1 decimal stays "0,0", and NaN stays a dash.
  const bool positive =
      std::isfinite(value) && text.find_first_not_of("0,") != std::string::npos && text[0] != '-';
  return positive ? "+" + text : text;
}

std::string decimal_text(double value) {
  if (!std::isfinite(value)) return std::string(kDash);
  // The digits come from shortest_text. Only the decimal point is changed here.
  return with_comma(shortest_text(value));
}

std::string percent_text(double share) {
  // The share is turned into a percent with one decimal, and a trailing ",0" is dropped. So 0.35
  // gives "35" while 0.355 gives "35,5".
  std::string text = fixed_text(share * 100, 1);
  if (text.ends_with(",0")) text.resize(text.size() - 2);
  return text;
}

std::string plural(long long n, std::string_view one, std::string_view few, std::string_view many) {
  // Russian plural rules: numbers ending in 11 to 14 always take the "many" form. Otherwise a last
  // digit of 1 takes "one" and 2 to 4 take "few".
  const long long tens = n % 100;
  const long long units = n % 10;
  std::string_view word = many;
  // Examples: 21 gives "21 шаг", 23 gives "23 шага", 12 gives "12 шагов" and 111 gives "111
  // шагов".
  if (tens < 11 || tens > 14) word = units == 1 ? one : units >= 2 && units <= 4 ? few : many;
  return std::to_string(n) + " " + std::string(word);
}

std::string turns_text(long long turns) {
  return plural(turns, "виток", "витка", "витков");
}

std::string layers_text(long long layers) {
  return plural(layers, "слой", "слоя", "слоёв");
}

// Works on the UTF-8 bytes directly. It raises the first letter only when it is a lowercase ASCII
// or basic Cyrillic letter, and returns any other text unchanged.
std::string capitalized(std::string text) {
  if (text.empty()) return text;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text[0] >= 'a' && text[0] <= 'z') {
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  } else if (text.size() >= 2 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
    text[1] = static_cast<char>(byte(1) - 0x20);  // а…п -> А…П
  } else if (text.size() >= 2 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
    text[0] = static_cast<char>(0xD0);  // р…я -> Р…Я
    text[1] = static_cast<char>(byte(1) + 0x20);
  }
  return text;
}

std::string_view verdict_text(Verdict verdict) {
  // The error case and any value not listed fall through to the shared "ошибка" text.
  switch (verdict) {
    case Verdict::adequate:
      return "достаточен";
    case Verdict::too_small:
      return "мал";
    case Verdict::error:
      break;
  }
  return "ошибка";
}

std::string winding_name(const Winding& winding) {
  // Winding 0 is always the primary. Secondaries are named by their number.
  return winding.number == 0 ? "первичная" : "вторичная " + std::to_string(winding.number);
}

std::string halves_text(const Winding& winding, const std::string& turns) {
  // Two halves means a centre-tapped winding. The turn count is given per half.
  return winding.halves == 2 ? "2 × " + turns + " (отвод от середины)" : turns;
}

std::string strands_text(int strands, const std::string& each) {
  return strands == 1 ? each : std::to_string(strands) + " × " + each;
}

std::string wire_text(const WireChoice& wire) {
  const std::string each = decimal_text(wire.nominal_mm);
  // Past kLitzStrands strands the wire is called litz, and the TIW prefix is not added.
  if (wire.strands > kLitzStrands)
    return "литцендрат " + std::to_string(wire.strands) + " × " + each;
  return (wire.triple_insulated ? "TIW " : "") + strands_text(wire.strands, each);
}

std::string material_choice_text(const Ferrite& material) {
  // A material with no loss rows can still be chosen, but the list marks that it has no loss data.
  return material.rows.empty() ? material.name + " (нет данных о потерях)" : material.name;
}

std::string quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

std::string not_a_number_text(std::string_view written) {
  // The text is parsed again only to learn why it was rejected. "none" and "not a number" both
  // give the plain "не число" message.
  switch (read_decimal(written).problem) {
    case NumberProblem::too_large:
      return quoted(written) + " — слишком большое число";
    case NumberProblem::too_small:
      return quoted(written) + " — слишком близко к нулю";
    case NumberProblem::none:
    case NumberProblem::not_a_number:
      break;
  }
  return quoted(written) + " — не число";
}

std::string allowed_text(const Range& range) {
  return "допустимо от " + decimal_text(range.low) + " до " + decimal_text(range.high);
}

std::string_view loss_note(LossEstimate estimate) {
  // Each case other than estimated names why core loss could not be estimated. The estimated case
  // returns an empty view.
  switch (estimate) {
    case LossEstimate::no_material:
      return "материал не задан";
    case LossEstimate::no_data_for_material:
      return "нет данных о потерях для этого материала";
    case LossEstimate::no_data_for_frequency:
      return "нет данных для этой частоты";
    case LossEstimate::no_data_for_ambient:
      return "температура вокруг вне пределов данных материала";
    case LossEstimate::estimated:
      break;
  }
  return {};
}

std::string no_rings_in_file_text(std::string_view file) {
  return "в файле " + quoted(file) + " нет ни одного кольца";
}

std::string input_problem_text(InputProblem problem, const Inputs& inputs,
                               const Converter& converter) {
  // The lowest supply is worked out once before the switch, since two messages print it.
  const double lowest = converter.supply_min(inputs.u_supply_v);
  switch (problem) {
    // No problem gives an empty string, which callers can test with empty().
    case InputProblem::none:
      break;
    case InputProblem::supply_range_reversed:
      return "Напряжение питания: нижний предел " + decimal_text(lowest) + " В выше верхнего " +
             decimal_text(inputs.u_supply_v) + " В";
    case InputProblem::supply_too_low:
      return "Напряжение питания " + decimal_text(lowest) +
             " В слишком мало: первичной обмотке остаётся Uпит/2 − 1,6 В, не больше нуля; "
             "нужно больше " +
             decimal_text(lowest_supply_v()) + " В";
    case InputProblem::no_load_power:
      return "Ни одна нагрузка не потребляет ток: задайте ток хотя бы одной нагрузки";
    case InputProblem::frequency_out_of_range:
      return "Частота " + decimal_text(inputs.f_khz) +
             " кГц вне пределов подбора: " + allowed_text(kFrequencyRange) + " кГц";
  }
  return {};
}

std::string fault_text(const RingAdvice& ring) {
  std::string what;
  // A fault kind not listed leaves what empty, so the text then starts straight with the bracketed
  // error detail.
  switch (ring.fault) {
    case engine::ErrorKind::zero_divide:
      what = "деление на ноль при расчёте";
      break;
    case engine::ErrorKind::invalid_op:
      what = "недопустимая операция при расчёте";
      break;
    case engine::ErrorKind::overflow:
      what = "переполнение при расчёте";
      break;
    case engine::ErrorKind::convert_error:
      what = "не число";
      break;
  }
  return what + " (" + ring.error + ")";
}

std::string fail_reason(const RingAdvice& ring, const Advice& advice) {
  const Options& options = advice.options;
  // The checks run in a fixed order and only the first failure is reported. A ring that passes
  // them all gets an empty string.
  switch (ring.verdict) {
    case Verdict::error:
      return "ошибка расчёта: " + fault_text(ring);
    case Verdict::too_small:
      // The shortfall is the margin with its sign flipped. For example, 8 W available for 10 W
      // used gives a margin of −20 %, printed as "не хватает 20,0 %".
      return "сердечник мал: Pгаб " + fixed_text(ring.calculator.p_overall, 1) + " Вт < Pисп " +
             fixed_text(ring.calculator.p_used, 1) + " Вт, не хватает " +
             fixed_text(-margin_percent(ring), 1) +
             " % (правило подбора калькулятора; о нагреве оно не говорит)";
    case Verdict::adequate:
      break;
  }
  // This reads options.material, so it expects a material whenever a ring is marked as not made in
  // it.
  if (!ring.made_in_material)
    return "не из материала " + options.material->name + ": кольца серии " +
           std::string(series_name(ring.ring.series)) + " из него не делают";
  if (!ring.wound) return "витки и провод для него не подобрать";
  // Winding fill against Ku comes first, then whether the layers can be placed in the hole at all.
  if (!ring.fit.within_ku)
    return "не влезают: заполнение " + fixed_text(ring.fit.fill_ratio * 100, 1) + " % > Ku " +
           percent_text(options.ku) + " %";
  if (!ring.fit.all_placed) return "не влезают: слоям не хватает места в отверстии";
  if (!ring.within_tolerance)
    return "напряжения вне допуска " + tolerance_text(options) + ": " +
           winding_named(ring, ring.worst_output) + " даёт " +
           signed_text(ring.worst_deviation_pct, 1) + " %";
  if (ring.saturates)
    return "риск насыщения: B у отверстия " + fixed_text(ring.b_hole_t, 3) + " Тл не ниже " +
           saturation_limit_text(advice);
  // The copper-only heating is checked before the full thermal result, because it applies even
  // without core loss data.
  if (ring.copper_too_hot)
    return "перегрев: одна медь, без потерь в сердечнике, — " +
           rise_text(ring.copper_rise_k, options.max_rise_k);
  // This dereferences thermal, so a thermal result must be present whenever within_rise() is
  // false.
  if (!ring.within_rise()) return too_hot_text(*ring.thermal, options);
  return {};
}

std::vector<std::string> warning_texts(const RingAdvice& ring, const Advice& advice) {
  std::vector<std::string> texts;
  // Unlike fail_reason, the warnings add up: a ring can collect several of them at once.
  if (ring.wound && advice.reinforced_required && advice.insulation == Insulation::none)
    texts.emplace_back("нет усиленной изоляции между первичной и вторичными обмотками");
  if (ring.wound && ring.range_off_tolerance)
    texts.push_back("при питании " + supply_text(advice.inputs, advice.options.converter) +
                    " выходы выходят из допуска " + tolerance_text(advice.options) + ": " +
                    outputs_over_range_text(ring, advice.options.tolerance_pct));
  if (ring.wound && ring.saturates)
    texts.push_back("риск насыщения: B у отверстия " + fixed_text(ring.b_hole_t, 3) +
                    " Тл не ниже " + saturation_limit_text(advice));
  // The last two warnings need a thermal result, so a ring without one stops here.
  if (!ring.thermal) return texts;
  const Thermal& t = *ring.thermal;
  // The loss density is compared with kPvWarnMwCm3 separately from the temperature rise, so both
  // warnings can show up together.
  if (t.loss_too_high)
    texts.push_back("перегрев: потери в сердечнике " + fixed_text(t.pv_mw_cm3, 0) +
                    " мВт/см³ выше " + decimal_text(kPvWarnMwCm3) + " мВт/см³");
  if (t.rise_too_high) texts.push_back(too_hot_text(t, advice.options));
  return texts;
}

std::string supply_text(const Inputs& inputs, const Converter& converter) {
  const double lowest = converter.supply_min(inputs.u_supply_v);
  // The negated comparison prints a single voltage when the lowest supply equals the nominal one,
  // is above it, or is NaN.
  if (!(lowest < inputs.u_supply_v)) return decimal_text(inputs.u_supply_v) + " В";
  return "от " + decimal_text(lowest) + " до " + decimal_text(inputs.u_supply_v) + " В";
}

std::vector<std::string> converter_lines(const Advice& advice) {
  const Converter& c = advice.options.converter;
  const Inputs& inputs = advice.inputs;
  // A supply range exists only when the lowest supply is strictly below the nominal one. That
  // decides the extra note in the unregulated text.
  const double lowest = c.supply_min(inputs.u_supply_v);
  const bool range = lowest < inputs.u_supply_v;
  // With PWM, the primary and the flux are sized at the nominal supply, and the secondaries at the
  // lowest supply with the largest duty.
  std::string regulation = c.regulation == Regulation::pwm
                               ? "полумост с ШИМ-регулированием, наибольшее суммарное заполнение " +
                                     decimal_text(c.duty_max) + "; первичная и индукция — при " +
                                     decimal_text(inputs.u_supply_v) + " В, вторичные — при " +
                                     decimal_text(lowest) + " В и заполнении " +
                                     decimal_text(c.duty_max)
                               : "полумост без регулирования, заполнение постоянное; витки — при " +
                                     decimal_text(inputs.u_supply_v) + " В" +
                                     (range ? ", выходы меняются вместе с питанием" : "");
  // The drop is formatted once and used by both the bridge and the centre-tap wording.
  const std::string drop = decimal_text(c.diode_drop_v);
  std::string rectifier;
  switch (c.rectifier) {
    case Rectifier::ideal:
      rectifier =
          "Выпрямитель не учтён: каждая обмотка даёт напряжение своей нагрузки, без "
          "падения на диодах";
      break;
    case Rectifier::bridge:
      // A bridge puts two diodes in series, so twice the drop is added to each load voltage.
      rectifier = "Выпрямитель мостовой: падение 2 × " + drop +
                  " В на диодах прибавлено к "
                  "напряжению каждой нагрузки";
      break;
    case Rectifier::centre_tap:
      rectifier = "Выпрямитель со средней точкой: падение " + drop +
                  " В на диоде прибавлено к напряжению каждой нагрузки; каждая вторичная — две "
                  "половины по N2 витков, ток каждой I·√(D/2 + (1 − D)/4)";
      break;
  }
  // The currents a choke-input filter draws; D the total duty, 1 without regulation.
  rectifier +=
      "; токи — при фильтре с дросселем на входе: вторичная I·√D, первичная "
      "ΣN2·I/N1·√D (D — суммарное заполнение)";
  // Always gives two lines: the supply and regulation, then the rectifier with its current
  // formulas.
  return {"Преобразователь: питание " + supply_text(inputs, c) + ", " + std::move(regulation),
          std::move(rectifier)};
}

std::string recommendation_text(const Advice& advice) {
  const Options& options = advice.options;
  const std::string none = "Рекомендации нет: ";
  switch (advice.shortfall) {
    case Shortfall::none: {
      // The none case relies on recommended being set, because it dereferences it.
      const RingAdvice& r = advice.rings[*advice.recommended];
      std::string text = "Рекомендуется " + r.ring.name;
      if (r.maker_part.listing == Listing::listed)
        text += " (артикул " + std::string(r.maker_part.part_number) + ")";
      // windings.front() is the primary, so w1 is the primary's turn count.
      text += ": " + power_line(r) + ", w1 = " + std::to_string(r.windings.front().turns);
      // Maker listing notes are added only when a material is known and the ring is not the user's
      // own.
      if (options.material && r.ring.series != Series::user) {
        if (r.maker_part.listing == Listing::not_listed)
          text += "; в перечнях изготовителей кольца " + r.ring.name + " из " +
                  options.material->name + " нет: проверьте, можно ли его купить";
        else if (r.maker_part.listing == Listing::unknown)
          text += "; есть ли кольцо " + r.ring.name + " из " + options.material->name +
                  " у изготовителей, не проверено";
      }
      // Without core loss data only the copper's own heating was held to the limit.
      if (advice.loss_estimate != LossEstimate::estimated)
        text += "; нагрев сердечника не проверен (" + std::string(loss_note(advice.loss_estimate)) +
                "), одна медь греет на " + fixed_text(r.copper_rise_k, 1) + " K";
      return text;
    }
    case Shortfall::no_rings:
      return none + "не из чего выбирать, колец нет";
    case Shortfall::calculator_failed:
      // When every ring failed, the first ring's fault stands for all of them.
      return none + "расчёт не удался ни на одном кольце: " + fault_text(advice.rings.front());
    case Shortfall::no_adequate_ring:
      return none + "ни одно кольцо не достаточно";
    case Shortfall::not_made_in_material:
      return none + "ни одно достаточное кольцо не делают из " + options.material->name;
    case Shortfall::windings_do_not_fit:
      return none + "обмотки не влезают ни в одно достаточное кольцо";
    case Shortfall::outputs_off_tolerance:
      return none + "ни при каком числе витков напряжения не укладываются в допуск " +
             tolerance_text(options);
    case Shortfall::saturates:
      return none + "в допуске напряжений индукция не ниже предела насыщения " +
             saturation_limit_text(advice);
    case Shortfall::too_hot:
      return none + "ни одно кольцо, в которое влезают обмотки, не укладывается в нагрев " +
             decimal_text(options.max_rise_k) + " K";
  }
  // Reached only by a Shortfall value not handled above.
  return none;
}

std::string skin_depth_text(const Advice& advice) {
  return "скин-слой " + fixed_text(advice.skin_depth_mm, 3) + " мм";
}

std::string load_power_text(const Advice& advice) {
  // The load's powers do not depend on the ring: any ring the calculator got that far on says them.
  const auto sized =
      std::find_if(advice.rings.begin(), advice.rings.end(),
                   [](const RingAdvice& r) { return std::isfinite(r.calculator.p_used); });
  if (sized == advice.rings.end()) return {};
  return "Pн " + fixed_text(sized->calculator.p_load, 1) + " Вт, Pисп " +
         fixed_text(sized->calculator.p_used, 1) + " Вт";
}

std::string_view no_material_text() {
  return "Материал не задан: потери в сердечнике, нагрев и индуктивность не оцениваются";
}

std::string own_ring_text(const Ring& ring) {
  // Standard-series rings get an empty string. ring_lines checks the same conditions before adding
  // this line.
  if (ring.series != Series::user) return {};
  std::string facts;
  // The first fact is joined with ": " and the rest with ", ". For example, quantity 3 and μ 2000
  // give "Ваше кольцо: 3 шт., μ 2000".
  const auto add = [&facts](const std::string& fact) {
    facts += (facts.empty() ? ": " : ", ") + fact;
  };
  if (ring.quantity > 0) add(std::to_string(ring.quantity) + " шт.");
  if (!ring.material.empty()) add("феррит " + ring.material);
  if (ring.mu > 0) add("μ " + fixed_text(ring.mu, 0));
  std::string text = "Ваше кольцо" + facts;
  // A standard ring with the same size is mentioned only when its name differs from the user's
  // ring name.
  if (const Ring* twin = standard_twin(ring); twin != nullptr && twin->name != ring.name)
    text += "; размеры как у " + twin->name;
  return text;
}

std::string_view mu_formula_text() {
  // Explains how the user can measure μ with a test winding: L is the inductance, N its turns, and
  // le and Ae the ring's effective path length and area.
  return "μ = L·le/(μ0·N²·Ae): L — индуктивность пробной обмотки, N — её витки, le и Ae — "
         "эффективные длина магнитного пути и сечение кольца.";
}

std::string rough_loss_text(const Ferrite& material, double f_khz) {
  // A frequency of zero or below is never looked up, and no matching row gives no note.
  const LossRow* row = f_khz > 0 ? loss_row(material, f_khz) : nullptr;
  if (row == nullptr) return {};
  // A NaN error means the model has no manufacturer points to compare against, so the note names
  // the material instead of a figure.
  if (std::isnan(row->max_error))
    return "Данные о потерях приблизительны: точек изготовителя для " + material.name +
           " не найдено";
  // An error within kLossErrorBound gives no note. Above it, the largest relative error is shown
  // as a whole percent: 0.237 gives "24 %".
  if (row->max_error <= kLossErrorBound) return {};
  return "Данные о потерях приблизительны: на " + decimal_text(row->f_min_khz) + "–" +
         decimal_text(row->f_max_khz) + " кГц модель расходится с точками изготовителя до " +
         decimal_text(std::round(row->max_error * 100)) + " %";
}

std::vector<std::string> input_lines(const Advice& advice) {
  const Inputs& inputs = advice.inputs;
  const Options& options = advice.options;
  std::string loads;
  // Only used loads are listed, joined with commas. If none is used, the text after "нагрузки:" is
  // left empty.
  for (const Load& load : inputs.loads)
    if (load.used())
      loads += (loads.empty() ? "" : ", ") + decimal_text(load.voltage_v) + " В × " +
               decimal_text(load.current_a) + " А";
  // The first four lines are always there: main inputs, winding options, insulation, and then
  // either the material and thermal limits or the no-material notice.
  std::vector<std::string> lines = {
      "Bмакс " + decimal_text(inputs.b_max_t) + " Тл; Uпит " +
          supply_text(inputs, options.converter) + "; F " + decimal_text(inputs.f_khz) +
          " кГц; нагрузки: " + loads,
      "Ku " + decimal_text(options.ku) + "; эмаль класса " + std::to_string(options.grade) +
          "; покрытие кольца " + decimal_text(options.coat_mm) + " мм; " + skin_depth_text(advice) +
          " при " + decimal_text(options.winding_temp_c) + " °C; допуск напряжений " +
          tolerance_text(options),
      insulation_line(advice),
      !options.material
          ? std::string(no_material_text())
          : "Материал " + options.material->name + ": вокруг " + decimal_text(options.ambient_c) +
                " °C, допустимый нагрев " + decimal_text(options.max_rise_k) + " K"};
  // The material source and the loss-accuracy note need a material, so they come only after that
  // check.
  if (options.material.has_value()) {
    lines.push_back("Данные материала: " + options.material->source);
    if (std::string rough = rough_loss_text(*options.material, inputs.f_khz); !rough.empty())
      lines.push_back(std::move(rough));
  }
  // The converter description and the load powers always come after the material lines.
  for (std::string& line : converter_lines(advice)) lines.push_back(std::move(line));
  if (std::string powers = load_power_text(advice); !powers.empty())
    lines.push_back(std::move(powers));
  return lines;
}

std::vector<std::string> ring_lines(const RingAdvice& ring, const Advice& advice) {
  const Ring& r = ring.ring;
  std::vector<std::string> lines = {r.name + ": D " + decimal_text(r.outer_d_mm) + " мм, d " +
                                    decimal_text(r.inner_d_mm) + " мм, h " +
                                    decimal_text(r.height_mm) + " мм"};
  // A calculation error leaves the powers unusable, so the power line is left out.
  if (ring.verdict != Verdict::error) lines.push_back(power_line(ring));
  if (ring.wound) {
    const Winding& primary = ring.windings.front();
    lines.push_back("Целые витки: w1 = " + std::to_string(primary.turns) + " (расчёт " +
                    fixed_text(primary.turns_exact, 2) + ", перебраны " +
                    std::to_string(ring.search.n1_min) + "…" + std::to_string(ring.search.n1_max) +
                    "), B = " + fixed_text(ring.b_actual_t, 3) + " Тл, у отверстия " +
                    fixed_text(ring.b_hole_t, 3) + " Тл");
    // worst_output 0 means no secondary deviation is worth naming, so the voltage line is left
    // out.
    if (ring.worst_output != 0)
      lines.push_back("Напряжения: наибольшее отклонение " +
                      signed_text(ring.worst_deviation_pct, 1) + " % (" +
                      winding_named(ring, ring.worst_output) + ") при допуске " +
                      tolerance_text(advice.options));
    if (advice.options.converter.regulation == Regulation::pwm)
      lines.push_back(duty_line(ring, advice));
    // The operating points appear only when there are two of them: a supply range or PWM.
    if (two_ends(advice)) lines.push_back(operating_points_line(ring, advice));
    lines.push_back("Заполнение " + fixed_text(ring.fit.fill_ratio * 100, 1) +
                    " % при допустимых " + percent_text(advice.options.ku) + " %");
    // A negative hole_left_mm is shown as 0 and not as a negative gap.
    lines.push_back("Отверстие " + fixed_text(ring.fit.hole_mm, 1) + " мм, остаётся " +
                    fixed_text(std::max(ring.fit.hole_left_mm, 0.0), 1) + " мм");
    // A finite copper-only rise is printed with the warning that core losses would add to it.
    if (std::isfinite(ring.copper_rise_k))
      lines.push_back("Нагрев одной меди " + fixed_text(ring.copper_rise_k, 1) +
                      " K при допустимых " + decimal_text(advice.options.max_rise_k) +
                      " K; потери в сердечнике не оценены, с ними нагрев больше");
    lines.push_back("Потери в меди " + fixed_text(ring.copper_loss_w, 3) + " Вт при " +
                    fixed_text(primary.copper_temp_c, 0) +
                    " °C, со скин-эффектом и эффектом близости (для кольца — оценка сверху)");
  }
  // The failure reason is printed after the winding details and before the thermal lines.
  if (!ring.usable()) lines.push_back("Не подходит: " + fail_reason(ring, advice));
  for (std::string& line : thermal_lines(ring, advice)) lines.push_back(std::move(line));
  // A line of its own when the user said more of the ring than that it is theirs.
  const Ring& own = ring.ring;
  const Ring* twin = standard_twin(own);
  // These are the same facts own_ring_text would list. The line is added only when at least one is
  // present, so a bare "Ваше кольцо" is never printed.
  if (own.series == Series::user && (own.quantity > 0 || !own.material.empty() || own.mu > 0 ||
                                     (twin != nullptr && twin->name != own.name)))
    lines.push_back(own_ring_text(own));
  return lines;
}

std::vector<std::string> warning_lines(const RingAdvice& ring, const Advice& advice) {
  std::vector<std::string> lines;
  // Each warning gets the "Внимание: " prefix here. warning_texts itself returns them without a
  // prefix.
  for (std::string& warning : warning_texts(ring, advice))
    lines.push_back("Внимание: " + std::move(warning));
  // The suggested flux and primary turns appear only when the thermal pass produced a finite
  // suggestion.
  if (ring.thermal && std::isfinite(ring.thermal->suggested_b_t))
    lines.push_back("Предлагается B " + fixed_text(ring.thermal->suggested_b_t, 3) +
                    " Тл (потери не выше " + decimal_text(kPvSuggestedMwCm3) +
                    " мВт/см³ и B не выше " + decimal_text(kSaturationShare) +
                    "·Bнас): первичная обмотка " + turns_text(ring.thermal->suggested_turns));
  return lines;
}

std::string reinforced_tables_text() {
  // Names the IEC 62368-1 tables the reinforced distances and test voltage are taken from.
  return "IEC 62368-1: табл. 17 (путь утечки, основная изоляция ×2), 14 и 12 (зазор), 25 и 27 "
         "(испытательное напряжение)";
}

std::string reinforced_conditions_text() {
  // Starts with lowercase "при" so it can be part of a sentence. construction_lines capitalizes it
  // when it stands alone.
  return "при степени загрязнения 2, группе материала IIIb, сети " + decimal_text(kMainsNominalV) +
         " В категории перенапряжения II (" + decimal_text(kMainsTransientV) + " В), высоте до " +
         decimal_text(kHighestAltitudeM) + " м";
}

std::vector<std::string> construction_lines(const Advice& advice) {
  // The order note mentions tape only when the insulation is tape, which goes on after the
  // primary.
  std::vector<std::string> lines = {
      "Порядок намотки: первичная у сердечника, затем вторичные по номерам" +
          std::string(advice.insulation == Insulation::tape ? "; лента после первичной" : ""),
      "Выводы: по " + decimal_text(advice.options.leads_mm) +
          " мм на каждый конец входят в длину отрезка"};
  // Without a need for reinforced insulation, or with none applied, only the winding order and
  // lead length are given.
  if (!advice.reinforced_required || advice.insulation == Insulation::none) return lines;
  // With no reinforced figures, the supply is above what the tables cover, so no distances are
  // printed.
  if (!advice.reinforced) {
    lines.push_back("Пути утечки и зазоры при питании " + decimal_text(advice.inputs.u_supply_v) +
                    " В не указаны: таблицы доходят до " + decimal_text(kLargestWorkingV) + " В");
  } else {
    const ReinforcedInsulation& r = *advice.reinforced;
    lines.push_back("Между выводами первичной и вторичных: путь утечки не меньше " +
                    decimal_text(r.creepage_mm) + " мм, воздушный зазор не меньше " +
                    decimal_text(r.clearance_mm) + " мм");
    lines.push_back("Испытательное напряжение между первичной и вторичными: " +
                    decimal_text(r.test_voltage_v) + " В (амплитудное или постоянное)");
    lines.push_back("По " + reinforced_tables_text());
    lines.push_back(capitalized(reinforced_conditions_text()));
  }
  lines.emplace_back(
      "Выводы вторичных обмоток выходят из кольца в изоляционной трубке, в стороне от выводов "
      "первичной");
  // The closing line is added to every reinforced case, whether distances were given or not.
  lines.emplace_back("Это цифры для намотки; соответствие стандарту они не подтверждают");
  return lines;
}

std::string drawing_title(const RingAdvice& ring) {
  return ring.ring.name + ", вид сверху в масштабе";
}

std::vector<LegendLine> drawing_legend(const RingAdvice& ring, const Options& options,
                                       double hole_left_mm) {
  const Ring& r = ring.ring;
  // The ferrite and coating entries always come first. The number field is 0 for every part that
  // is not a winding.
  std::vector<LegendLine> legend = {
      {DrawingPart::ferrite, 0,
       "феррит: D " + decimal_text(r.outer_d_mm) + " мм, d " + decimal_text(r.inner_d_mm) + " мм"},
      {DrawingPart::coating, 0, "покрытие: " + decimal_text(options.coat_mm) + " мм на сторону"}};
  if (ring.wound) {
    for (const Winding& w : ring.windings) {
      legend.push_back({DrawingPart::winding, w.number,
                        winding_name(w) + ": " + halves_text(w, turns_text(w.turns)) + ", " +
                            wire_text(w.wire) + " мм, " + layers_text(w.layers)});
      // The tape entry goes right after the primary, following the winding order, and only when
      // the fit used some tape.
      if (w.number == 0 && ring.fit.tape_mm > 0)
        legend.push_back({DrawingPart::tape, 0, "лента: " + tape_text(options.tape)});
    }
    legend.push_back({DrawingPart::leads, 0,
                      "выводы по " + decimal_text(options.leads_mm) +
                          " мм (не в масштабе): первичной слева, вторичных справа"});
  }
  // The free hole entry is added last for all rings, wound or not, using the value the caller
  // passes in.
  legend.push_back(
      {DrawingPart::hole, 0, "свободное отверстие: " + fixed_text(hole_left_mm, 1) + " мм"});
  return legend;
}

}  // namespace advice
