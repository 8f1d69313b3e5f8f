#include "ui/advisor_window/form.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "advice/formats/json_reader.h"
#include "advice/own_rings.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"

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
  // As the choices show them: the advice's own defaults, named.
  form.regulation = "none";
  form.rectifier = "ideal";
  return form;
}

bool FormReading::ok() const {
  return ringsMessage.empty() && materialMessage.empty() &&
         std::all_of(messages.begin(), messages.end(),
                     [](const std::string& message) { return message.empty(); });
}

std::string materialNotLoadedText(const std::string& name) {
  return "Материал «" + name + "» не загружен: откройте файл своих материалов («Мои материалы…»)";
}

FormReading readForm(const FormTexts& form, std::size_t ownRings,
                     std::span<const advice::Ferrite> ownMaterials) {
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
  o.material =
      form.material.empty() ? nullptr : advice::find_own_first(form.material, ownMaterials);
  if (!form.material.empty() && o.material == nullptr)
    reading.materialMessage = materialNotLoadedText(form.material);
  if (ownRings == 0 &&
      std::none_of(form.series.begin(), form.series.end(), [](bool b) { return b; }))
    reading.ringsMessage = "Выберите хотя бы одну серию или загрузите свои кольца";
  return reading;
}

std::vector<advice::Ring> ringsToConsider(const FormTexts& form,
                                          std::span<const advice::Ring> ownRings, bool onlyOwn) {
  std::array<bool, 3> series{};
  for (std::size_t k = 0; k < kSeries.size(); ++k)
    series.at(static_cast<std::size_t>(kSeries[k])) = form.series[k];
  return advice::rings_to_consider(series, ownRings, onlyOwn);
}

bool isWorkedExample(const FormTexts& form) {
  const FormTexts example = defaultForm();
  return form.texts == example.texts && form.grade == example.grade &&
         form.series == example.series && form.material == example.material &&
         form.insulation == example.insulation && form.regulation == example.regulation &&
         form.rectifier == example.rectifier;
}

namespace {

// The names the window and the command line use for the series, in the order of kSeries.
constexpr std::array<std::string_view, 3> kSeriesNames = {"К", "R", "TX"};

std::string seriesText(const std::array<bool, 3>& series) {
  std::string text;
  for (std::size_t k = 0; k < series.size(); ++k)
    if (series[k]) text += (text.empty() ? "" : ",") + std::string(kSeriesNames[k]);
  return text;
}

// The series a text names, as the command line reads them: one or more, by commas.
std::optional<std::array<bool, 3>> readSeries(std::string_view text) {
  std::array<bool, 3> series{};
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string folded = advice::fold_name(text.substr(0, comma));
    const auto named =
        std::find_if(kSeriesNames.begin(), kSeriesNames.end(),
                     [&](std::string_view n) { return advice::fold_name(n) == folded; });
    if (named == kSeriesNames.end()) return std::nullopt;
    series[static_cast<std::size_t>(named - kSeriesNames.begin())] = true;
    if (comma == std::string_view::npos) return series;
    text.remove_prefix(comma + 1);
  }
}

// Sets the choice `name` of the form from `text`; what is wrong when the form offers no such
// choice.
std::string setChoice(FormTexts& form, const std::string& name, const std::string& text) {
  const std::string value = "«options." + advice::key_text(name) + "» — «" + text + "»: ";
  if (name == "grade") {
    if (text != "1" && text != "2") return value + "нужно 1 или 2";
    form.grade = text == "1" ? 1 : 2;
  } else if (name == "insulation") {
    if (text != "tiw" && text != "tape" && text != "none")
      return value + "нужно tiw, tape или none";
    form.insulation = text;
  } else if (name == "regulation") {
    if (text != "none" && text != "pwm") return value + "нужно none или pwm";
    form.regulation = text;
  } else if (name == "rectifier") {
    if (text != "ideal" && text != "bridge" && text != "centre-tap")
      return value + "нужно ideal, bridge или centre-tap";
    form.rectifier = text;
  } else if (name == "material") {
    // A name the catalogue does not know may be one of the user's own materials,
    // loaded or not: the form keeps it, and its reading says which.
    if (!advice::printable_utf8(text)) return "«options.material» — не название материала";
    const advice::Ferrite* material = advice::find_ferrite(text);
    form.material = material == nullptr ? text : material->name;
  } else {
    const std::optional<std::array<bool, 3>> series = readSeries(text);
    if (!series) return value + "нет такой серии (К, R или TX)";
    form.series = *series;
  }
  return {};
}

// Between the bottom and the top of the supply's range, as --supply=MIN..MAX has it.
const std::string kRangeMark = "..";

// The loads' six fields from texts "VOLTS:AMPS", in order; the rest empty.
std::string setLoads(FormTexts& form, const std::vector<std::string>& texts) {
  if (texts.size() > 3) return "«options.load» — больше трёх нагрузок";
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string text = k < texts.size() ? texts[k] : ":";
    const std::size_t colon = text.find(':');
    form[loadVoltage(k)] = text.substr(0, colon);
    form[loadCurrent(k)] = colon == std::string::npos ? std::string() : text.substr(colon + 1);
  }
  return {};
}

}  // namespace

std::vector<advice::DesignOption> formOptions(const FormTexts& form) {
  std::vector<advice::DesignOption> options;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const std::string name = kFieldOptions[i];
    if (name == "load") {
      if (i != index(Field::load1Voltage)) continue;
      advice::DesignOption& loads = options.emplace_back(advice::DesignOption{"load", {}});
      for (std::size_t k = 0; k < 3; ++k)
        // As typed: a space alone is kept, or the design would not read back the same.
        if (!form[loadVoltage(k)].empty() || !form[loadCurrent(k)].empty())
          loads.texts.push_back(form[loadVoltage(k)] + ":" + form[loadCurrent(k)]);
      continue;
    }
    if (i == index(Field::supplyMin)) continue;  // with the supply, as the command line has it
    // A supply with the range's mark in it goes after its bottom, even an
    // empty one, or it would come back a range: the mark parts at its first.
    if (i == index(Field::supply) && (!blank(form[Field::supplyMin]) ||
                                      form[Field::supply].find(kRangeMark) != std::string::npos)) {
      options.push_back({name, {form[Field::supplyMin] + kRangeMark + form[Field::supply]}});
      continue;
    }
    options.push_back({name, {form.texts[i]}});
  }
  options.push_back({"grade", {std::to_string(form.grade)}});
  if (!form.material.empty()) options.push_back({"material", {form.material}});
  if (!form.insulation.empty()) options.push_back({"insulation", {form.insulation}});
  if (!form.regulation.empty()) options.push_back({"regulation", {form.regulation}});
  if (!form.rectifier.empty()) options.push_back({"rectifier", {form.rectifier}});
  if (const std::string series = seriesText(form.series); !series.empty())
    options.push_back({"series", {series}});
  return options;
}

FormFromOptions formFromOptions(std::span<const advice::DesignOption> options, FormTexts base) {
  FormFromOptions result{std::move(base), {}, {}};
  for (const advice::DesignOption& option : options) {
    if (option.texts.empty()) continue;
    const auto field = std::find(kFieldOptions.begin(), kFieldOptions.end(), option.name);
    const bool choice = option.name == "grade" || option.name == "material" ||
                        option.name == "insulation" || option.name == "regulation" ||
                        option.name == "rectifier" || option.name == "series";
    if (option.name == "load") {
      result.error = setLoads(result.form, option.texts);
    } else if (field == kFieldOptions.end() && !choice) {
      result.unknown.push_back(option);
    } else if (option.texts.size() > 1) {
      result.error = "«options." + advice::key_text(option.name) + "» — задано больше одного раза";
    } else if (choice) {
      result.error = setChoice(result.form, option.name, option.texts.front());
    } else if (option.name == "supply") {
      // "MIN..MAX" a range, else the supply alone.
      const std::string& text = option.texts.front();
      const std::size_t mark = text.find(kRangeMark);
      result.form[Field::supplyMin] =
          mark == std::string::npos ? std::string() : text.substr(0, mark);
      result.form[Field::supply] =
          mark == std::string::npos ? text : text.substr(mark + kRangeMark.size());
    } else {
      result.form.texts[static_cast<std::size_t>(field - kFieldOptions.begin())] =
          option.texts.front();
    }
    if (!result.error.empty()) return result;
  }
  return result;
}

}  // namespace advisor_window
