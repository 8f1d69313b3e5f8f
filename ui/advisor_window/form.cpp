#include "ui/advisor_window/form.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "advice/input_text.h"
#include "advice/text.h"

namespace advisor_window {

namespace {

// The worked example, the texts a user would type for it.
constexpr std::array<const char*, 9> kWorkedExample = {"0,2", "310", "50", "12", "2",
                                                       "5",   "1",   "24", "0,5"};

bool blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string rangeMessage(const advice::Range& range) {
  return advice::capitalized(advice::allowed_text(range));
}

// A number, or the message saying why the text is not one.
std::optional<double> number(const std::string& text, std::string& message) {
  if (blank(text)) {
    message = "Введите число";
    return std::nullopt;
  }
  const std::optional<double> value = advice::parse_decimal(text);
  if (!value) message = advice::not_a_number_text(text);
  return value;
}

void readPositive(const std::string& text, double& value, std::string& message) {
  if (const std::optional<double> parsed = number(text, message)) {
    value = *parsed;
    if (!(value > 0)) message = advice::capitalized(std::string(advice::kNotAboveZeroText));
  }
}

void readInRange(const std::string& text, const advice::Range& range, double& value,
                 std::string& message) {
  if (const std::optional<double> parsed = number(text, message)) {
    value = *parsed;
    if (!range.holds(value)) message = rangeMessage(range);
  }
}

// Load k: both fields empty means unused; a used load needs a voltage above 0
// and a current not below 0.
void readLoad(const FormTexts& form, std::size_t k, FormReading& reading) {
  const std::string& voltage = form[loadVoltage(k)];
  const std::string& current = form[loadCurrent(k)];
  std::string& voltageMessage = reading.messages[index(loadVoltage(k))];
  std::string& currentMessage = reading.messages[index(loadCurrent(k))];
  advice::Load& load = reading.inputs.loads[k];
  if (k > 0 && blank(voltage) && blank(current)) return;
  if (k > 0 && blank(voltage)) {
    voltageMessage = "Введите напряжение этой нагрузки";
  } else if (const std::optional<double> u = number(voltage, voltageMessage)) {
    load.voltage_v = *u;
    if (!(*u >= 0)) voltageMessage = advice::capitalized(std::string(advice::kBelowZeroText));
  }
  if (blank(current) && k > 0) {
    currentMessage = "Введите ток этой нагрузки";
  } else if (const std::optional<double> i = number(current, currentMessage)) {
    load.current_a = *i;
    if (!(*i >= 0)) currentMessage = advice::capitalized(std::string(advice::kBelowZeroText));
  }
  if (voltageMessage.empty() && currentMessage.empty() && load.used() && load.voltage_v == 0)
    voltageMessage = "Нагрузке с током нужно напряжение больше нуля";
  if (k == 0 && voltageMessage.empty() && currentMessage.empty() && !load.used())
    voltageMessage = "Нужна хотя бы одна нагрузка";
}

// The supply's bottom when one is typed, the regulation, and the duty only
// under PWM, where it means something; the rectifier and its drop.
void readConverter(const FormTexts& form, FormReading& reading) {
  advice::Converter& c = reading.options.converter;
  auto& m = reading.messages;
  if (!blank(form[Field::supplyMin])) {
    double low = 0;
    readPositive(form[Field::supplyMin], low, m[index(Field::supplyMin)]);
    c.supply_min_v = low;
  }
  if (form.regulation == "pwm") {
    c.regulation = advice::Regulation::pwm;
    readInRange(form[Field::dutyMax], advice::kDutyMaxRange, c.duty_max, m[index(Field::dutyMax)]);
  }
  if (form.rectifier == "bridge") c.rectifier = advice::Rectifier::bridge;
  if (form.rectifier == "centre-tap") c.rectifier = advice::Rectifier::centre_tap;
  readInRange(form[Field::diodeDrop], advice::kDiodeDropRange, c.diode_drop_v,
              m[index(Field::diodeDrop)]);
}

// Inputs that each read but together make no design: the sentence goes under
// the field to change, once every field it depends on reads.
void showInputProblem(FormReading& reading) {
  const auto good = [&](Field f) { return reading.messages[index(f)].empty(); };
  if (!good(Field::supply) || !good(Field::frequency)) return;
  for (std::size_t k = 0; k < 3; ++k)
    if (!good(loadVoltage(k)) || !good(loadCurrent(k))) return;
  if (!good(Field::supplyMin)) return;
  const advice::Converter& converter = reading.options.converter;
  const advice::InputProblem problem = advice::input_problem(reading.inputs, converter);
  const auto field = [&] {
    switch (problem) {
      case advice::InputProblem::supply_range_reversed:
        return Field::supplyMin;
      case advice::InputProblem::supply_too_low:
        return converter.supply_min_v ? Field::supplyMin : Field::supply;
      case advice::InputProblem::frequency_out_of_range:
        return Field::frequency;
      default:
        return Field::load1Current;
    }
  }();
  if (problem != advice::InputProblem::none)
    reading.messages[index(field)] = advice::input_problem_text(problem, reading.inputs, converter);
}

}  // namespace

FormTexts defaultForm() {
  FormTexts form;
  for (std::size_t i = 0; i < kWorkedExample.size(); ++i) form.texts[i] = kWorkedExample[i];
  const advice::Options defaults;
  form[Field::ku] = advice::decimal_text(defaults.ku);
  form[Field::windingTemp] = advice::decimal_text(defaults.winding_temp_c);
  form[Field::coat] = advice::decimal_text(defaults.coat_mm);
  form[Field::ambient] = advice::decimal_text(defaults.ambient_c);
  form[Field::maxRise] = advice::decimal_text(defaults.max_rise_k);
  form[Field::tolerance] = advice::decimal_text(defaults.tolerance_pct);
  form[Field::tapeLayers] = std::to_string(defaults.tape.layers);
  form[Field::tapeThickness] = advice::decimal_text(defaults.tape.thickness_mm);
  form[Field::leads] = advice::decimal_text(defaults.leads_mm);
  form[Field::dutyMax] = advice::decimal_text(defaults.converter.duty_max);
  form[Field::diodeDrop] = advice::decimal_text(defaults.converter.diode_drop_v);
  form.grade = defaults.grade;
  return form;
}

bool FormReading::ok() const {
  return ringsMessage.empty() &&
         std::all_of(messages.begin(), messages.end(),
                     [](const std::string& message) { return message.empty(); });
}

FormReading readForm(const FormTexts& form, std::size_t ownRings) {
  FormReading reading;
  auto& m = reading.messages;
  readPositive(form[Field::bMax], reading.inputs.b_max_t, m[index(Field::bMax)]);
  readPositive(form[Field::supply], reading.inputs.u_supply_v, m[index(Field::supply)]);
  readPositive(form[Field::frequency], reading.inputs.f_khz, m[index(Field::frequency)]);
  for (std::size_t k = 0; k < 3; ++k) readLoad(form, k, reading);
  advice::Options& o = reading.options;
  readInRange(form[Field::ku], advice::kKuRange, o.ku, m[index(Field::ku)]);
  readInRange(form[Field::windingTemp], advice::kWindingTempRange, o.winding_temp_c,
              m[index(Field::windingTemp)]);
  readInRange(form[Field::coat], advice::kCoatRange, o.coat_mm, m[index(Field::coat)]);
  readInRange(form[Field::ambient], advice::kAmbientRange, o.ambient_c, m[index(Field::ambient)]);
  readInRange(form[Field::maxRise], advice::kMaxRiseRange, o.max_rise_k, m[index(Field::maxRise)]);
  readInRange(form[Field::tolerance], advice::kToleranceRange, o.tolerance_pct,
              m[index(Field::tolerance)]);
  double layers = 0;
  readInRange(form[Field::tapeLayers], advice::kTapeLayersRange, layers,
              m[index(Field::tapeLayers)]);
  if (m[index(Field::tapeLayers)].empty() && layers != std::floor(layers))
    m[index(Field::tapeLayers)] = "Нужно целое число слоёв";
  o.tape.layers = static_cast<int>(layers);
  readInRange(form[Field::tapeThickness], advice::kTapeThicknessRange, o.tape.thickness_mm,
              m[index(Field::tapeThickness)]);
  readInRange(form[Field::leads], advice::kLeadsRange, o.leads_mm, m[index(Field::leads)]);
  if (form.insulation == "tiw") o.insulation = advice::Insulation::triple_insulated;
  if (form.insulation == "tape") o.insulation = advice::Insulation::tape;
  if (form.insulation == "none") o.insulation = advice::Insulation::none;
  readConverter(form, reading);
  showInputProblem(reading);
  o.grade = form.grade == 1 ? 1 : 2;
  o.material = form.material.empty() ? nullptr : advice::find_ferrite(form.material);
  if (ownRings == 0 &&
      std::none_of(form.series.begin(), form.series.end(), [](bool b) { return b; }))
    reading.ringsMessage = "Выберите хотя бы одну серию или загрузите свои кольца";
  return reading;
}

std::vector<advice::Ring> ringsToConsider(const FormTexts& form,
                                          std::span<const advice::Ring> ownRings) {
  std::vector<advice::Ring> rings;
  for (const advice::Ring& ring : advice::standard_rings())
    for (std::size_t k = 0; k < kSeries.size(); ++k)
      if (form.series[k] && ring.series == kSeries[k]) rings.push_back(ring);
  rings.insert(rings.end(), ownRings.begin(), ownRings.end());
  return rings;
}

}  // namespace advisor_window
