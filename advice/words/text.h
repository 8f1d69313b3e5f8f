// The advice in words: every number, name and sentence that any output of the
// advice shows (the command line's text, the window's cells and lines, the
// clipboard, the PDF) is made here, once, in Russian with the comma as the
// decimal separator. report.h puts these into records; the outputs only lay
// them out.
//
// Examples:
//   fixed_text(0.29554, 3)       -> "0,296"
//   fixed_text(-0.04, 1)         -> "0,0"     (no minus on a zero)
//   fixed_text(NaN, 2)           -> "—"
//   signed_text(6.51, 1)         -> "+6,5"
//   decimal_text(17.5)           -> "17,5"    (the shortest text that reads back)
//   percent_text(0.075)          -> "7,5",  percent_text(0.3) -> "30"
//   plural(21, "виток", "витка", "витков") -> "21 виток"; plural(11, …) -> "11 витков"
//   winding_name(primary)        -> "первичная"; of the second load's winding "вторичная 2"
//   wire_text(3 strands of 0.56) -> "3 × 0,56"
//   not_a_number_text("2O")      -> "«2O» — не число"
//   not_a_number_text("1e400")   -> "«1e400» — слишком большое число"
//   allowed_text(kKuRange)       -> "допустимо от 0,05 до 0,7"
//   capitalized("допустимо …")   -> "Допустимо …"
//   quoted("2O")                 -> "«2O»"
//   recommendation_text(worked example) -> "Рекомендуется TX 25×15×10: Pгаб 58,9 Вт при
//                                    Pисп 53,3 Вт, запас 10,5 %, w1 = 90"
//   fail_reason(К10×6×3 in the worked example) -> "сердечник мал: Pгаб 1,1 Вт < Pисп 53,3 Вт,
//                                    не хватает 97,9 % (правило подбора калькулятора; о нагреве
//                                    оно не говорит)"
//   supply_text(141..311)        -> "от 141 до 311 В";  of 310 alone "310 В"
//   fail_reason(TX 25×15×10 at ±1 %) -> "напряжения вне допуска ±1 %: вторичная 2 даёт +2,3 %"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"

namespace advice {

// Numbers.
std::string fixed_text(double value, int decimals);
std::string signed_text(double value, int decimals);
std::string decimal_text(double value);
std::string percent_text(double share);

// "N word" with the Russian plural for N: one (1, 21, …), few (2–4, 22–24, …), many.
std::string plural(long long n, std::string_view one, std::string_view few, std::string_view many);
std::string turns_text(long long turns);    // "11 витков"
std::string layers_text(long long layers);  // "1 слой"

// The first letter in upper case, Cyrillic or Latin.
std::string capitalized(std::string text);

// Names of things.
std::string_view verdict_text(Verdict verdict);  // "достаточен", "мал", "ошибка"
std::string winding_name(const Winding& winding);
// "0,355", "3 × 0,56", and past kLitzStrands strands "литцендрат 28 × 0,1";
// triple-insulated wire is "TIW 0,361", "TIW 3 × 0,574".
std::string wire_text(const WireChoice& wire);
inline constexpr int kLitzStrands = 20;
// A winding's turns as counted, of both halves of a centre tap:
//   halves_text(centre tap, "14") -> "2 × 14 (отвод от середины)"; one half: "14"
std::string halves_text(const Winding& winding, const std::string& turns);
// `each` as many times as there are strands: "3 × 0,21".
std::string strands_text(int strands, const std::string& each);

// A material as a list offers it: "N87", "2000НМ (нет данных о потерях)".
std::string material_choice_text(const Ferrite& material);

// A text in guillemets, as every message quotes what the user wrote.
std::string quoted(std::string_view text);

// What is wrong with a number the user wrote, in the words the form and the
// command line both use: not a number, or one too large or too near zero for
// a double (read_decimal's problem).
std::string not_a_number_text(std::string_view written);
std::string allowed_text(const Range& range);
inline constexpr std::string_view kNotAboveZeroText = "должно быть больше нуля";
inline constexpr std::string_view kBelowZeroText = "не может быть меньше нуля";

// "в файле «мои.txt» нет ни одного кольца"
std::string no_rings_in_file_text(std::string_view file);

// Why the inputs make no design, and what to change.
//   input_problem_text(no_load_power, …) -> "Ни одна нагрузка не потребляет ток: задайте ток
//                                             хотя бы одной нагрузки"
std::string input_problem_text(InputProblem problem, const Inputs& inputs,
                               const Converter& converter = {});

// Why the core loss was not estimated; empty when it was.
std::string_view loss_note(LossEstimate estimate);

// What went wrong in the calculator, in Russian, its own message in parentheses:
//   "деление на ноль при расчёте (Floating point division by zero.)"
std::string fault_text(const RingAdvice& ring);

// Why the ring cannot be recommended; empty when it can.
std::string fail_reason(const RingAdvice& ring, const Advice& advice);

// The ring's warnings, a plain sentence each ("перегрев: нагрев 52,3 K выше допустимых 40 K").
std::vector<std::string> warning_texts(const RingAdvice& ring, const Advice& advice);

// The headline: the recommendation, or the one reason there is none.
std::string recommendation_text(const Advice& advice);

// "скин-слой 0,296 мм" at the winding temperature.
std::string skin_depth_text(const Advice& advice);
// "Pн 53,3 Вт, Pисп 58,0 Вт"; empty when the calculator sized no ring that far.
std::string load_power_text(const Advice& advice);
// Where the loss row at f_khz strays from its maker's points by more than
// kLossErrorBound, or no maker's point is known: "Данные о потерях
// приблизительны: …"; empty where the row holds or there is no row.
std::string rough_loss_text(const Ferrite& material, double f_khz);

// Why nothing is said of loss and heat without a material.
std::string_view no_material_text();
// What the user said of a ring of their own: "Ваше кольцо: 3 шт., феррит N87,
// μ 2200; размеры как у К32×20×9"; empty for a standard ring.
std::string own_ring_text(const Ring& ring);
// How μ follows from a test winding, for whoever types one in.
std::string_view mu_formula_text();

// The supply as typed: "310 В", or a range "от 141 до 311 В".
std::string supply_text(const Inputs& inputs, const Converter& converter);

// The converter assumed: the supply, the regulation and where each winding is
// counted; the rectifier and its drop, or that it is not counted.
std::vector<std::string> converter_lines(const Advice& advice);

// The design asked for and the options, a line each, with the skin depth, the
// powers of the load and the converter.
std::vector<std::string> input_lines(const Advice& advice);

// The ring: its dimensions, power, whole turns and flux density, the outputs,
// fit, hole and copper loss, why it cannot be used; with a material its core,
// the primary's inductance and magnetizing current, the build, the loss and
// the steady temperature; for a ring of the user's, what they said of it.
std::vector<std::string> ring_lines(const RingAdvice& ring, const Advice& advice);

// "Внимание: …" a warning, and the flux density they suggest.
std::vector<std::string> warning_lines(const RingAdvice& ring, const Advice& advice);

// How the transformer is built and what the build asks of the winder: the
// insulation, the winding order, the leads, and where the supply asks for
// reinforced insulation, the distances, the test voltage and the sleeving,
// with the one line that says these are no claim of compliance.
std::vector<std::string> construction_lines(const Advice& advice);
// Where the distances and the test voltage come from, and on what they rest.
std::string reinforced_tables_text();
std::string reinforced_conditions_text();

// What the drawing shows, a line each, in the order of DrawingPart.
enum class DrawingPart { ferrite, coating, winding, tape, leads, hole };
struct LegendLine {
  DrawingPart part;
  int winding = 0;  // Winding::number, for DrawingPart::winding
  std::string text;
};
std::string drawing_title(const RingAdvice& ring);
std::vector<LegendLine> drawing_legend(const RingAdvice& ring, const Options& options,
                                       double hole_left_mm);

}  // namespace advice
