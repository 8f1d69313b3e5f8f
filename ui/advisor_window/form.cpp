#include "ui/advisor_window/form.h"

#include <algorithm>
#include <optional>

#include "advice/formats/json_reader.h"
#include "advice/options/choices.h"
#include "advice/own_rings.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"

namespace advisor_window {

namespace {

using advice::OptionId;

// The worked example, the texts a user would type for it.
constexpr std::array<const char*, 9> kWorkedExample = {"0,2", "310", "50", "12", "2",
                                                       "5",   "1",   "24", "0,5"};

bool blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

// The window's own words for a field left empty.
constexpr const char* kEmptyField = "Введите число";

void show(const std::optional<advice::OptionFault>& fault, std::string& message) {
  if (fault) message = advice::capitalized(fault->sentence);
}

// A field that holds one option's value alone.
void readField(const FormTexts& form, Field field, advice::OptionValues& values,
               FormReading& reading) {
  std::string& message = reading.messages[index(field)];
  if (blank(form[field])) {
    message = kEmptyField;
    return;
  }
  show(advice::read_option(kFieldOptions[index(field)], form[field], values), message);
}

// Load k: both fields empty means unused; an empty field of a used load asks
// for its value; the two are read as the option reads VOLTS:AMPS.
void readLoad(const FormTexts& form, std::size_t k, advice::OptionValues& values,
              FormReading& reading) {
  const std::string& voltage = form[loadVoltage(k)];
  const std::string& current = form[loadCurrent(k)];
  std::string& voltageMessage = reading.messages[index(loadVoltage(k))];
  std::string& currentMessage = reading.messages[index(loadCurrent(k))];
  if (k > 0 && blank(voltage) && blank(current)) return;
  if (blank(voltage)) voltageMessage = k > 0 ? "Введите напряжение этой нагрузки" : kEmptyField;
  if (blank(current)) currentMessage = k > 0 ? "Введите ток этой нагрузки" : kEmptyField;
  if (blank(voltage) || blank(current)) return;
  advice::Load& load = values.inputs.loads[k];
  if (const std::optional<advice::OptionFault> fault = advice::read_load(voltage, current, load))
    show(fault, fault->part == advice::OptionPart::second ? currentMessage : voltageMessage);
  else if (k == 0 && !load.used())
    voltageMessage = "Нужна хотя бы одна нагрузка";
}

// The supply, with the bottom of its range when one is typed.
void readSupply(const FormTexts& form, advice::OptionValues& values, FormReading& reading) {
  const std::string& top = form[Field::supply];
  const std::string& bottom = form[Field::supplyMin];
  if (blank(top)) {
    reading.messages[index(Field::supply)] = kEmptyField;
    return;
  }
  const std::optional<advice::OptionFault> fault = advice::read_supply(
      blank(bottom) ? std::nullopt : std::optional<std::string_view>(bottom), top, values);
  if (fault)
    show(fault, reading.messages[index(fault->part == advice::OptionPart::first ? Field::supplyMin
                                                                                : Field::supply)]);
}

// The choices, as a design names them; empty: the advice's default. The form
// holds only names of the tables (its drop-downs and formFromOptions see to
// it), and a material's name is looked up by readForm.
void readChoices(const FormTexts& form, advice::OptionValues& values) {
  const std::pair<OptionId, const std::string&> choices[] = {
      {OptionId::insulation, form.insulation},
      {OptionId::regulation, form.regulation},
      {OptionId::rectifier, form.rectifier},
      {OptionId::material, form.material}};
  for (const auto& [id, name] : choices)
    if (!name.empty()) advice::read_option(id, name, values);
  advice::read_option(OptionId::grade, std::to_string(form.grade), values);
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
  // The options' fields: the advice's defaults, as the vocabulary reaches them.
  advice::OptionValues defaults;
  for (std::size_t i = index(Field::ku); i < kFieldCount; ++i) {
    const advice::OptionEntry& entry = advice::option(kFieldOptions[i]);
    if (entry.number != nullptr) form.texts[i] = advice::decimal_text(entry.number(defaults));
    if (entry.whole != nullptr) form.texts[i] = std::to_string(entry.whole(defaults));
  }
  form.grade = defaults.options.grade;
  // As the choices show them: the advice's own defaults, named.
  form.regulation =
      advice::choice_name(advice::kRegulationChoices, defaults.options.converter.regulation);
  form.rectifier =
      advice::choice_name(advice::kRectifierChoices, defaults.options.converter.rectifier);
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
  advice::OptionValues values;
  readChoices(form, values);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    const OptionId id = kFieldOptions[i];
    // The duty only under PWM, where it means something.
    if (id == OptionId::load || id == OptionId::supply ||
        (id == OptionId::duty_max &&
         values.options.converter.regulation != advice::Regulation::pwm))
      continue;
    readField(form, field, values, reading);
  }
  readSupply(form, values, reading);
  for (std::size_t k = 0; k < 3; ++k) readLoad(form, k, values, reading);
  reading.inputs = values.inputs;
  reading.options = values.options;
  showInputProblem(reading);
  if (!values.material_name.empty()) {
    const advice::Ferrite* found = advice::find_own_first(values.material_name, ownMaterials);
    if (found != nullptr)
      reading.options.material = *found;
    else
      reading.materialMessage = materialNotLoadedText(form.material);
  } else if (!form.material.empty()) {
    reading.materialMessage = materialNotLoadedText(form.material);
  }
  if (ownRings == 0 &&
      std::none_of(form.series.begin(), form.series.end(), [](bool b) { return b; }))
    reading.ringsMessage = "Выберите хотя бы одну серию или загрузите свои кольца";
  return reading;
}

std::vector<advice::Ring> ringsToConsider(const FormTexts& form,
                                          std::span<const advice::Ring> ownRings, bool onlyOwn) {
  std::array<bool, 3> series{};
  for (std::size_t k = 0; k < advice::kSeriesChoices.size(); ++k)
    series.at(static_cast<std::size_t>(advice::kSeriesChoices[k].value)) = form.series[k];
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

// Sets the choice `id` of the form from `text`; what is wrong when it names no choice.
std::string setChoice(FormTexts& form, OptionId id, const std::string& text) {
  advice::OptionValues values;
  const advice::OptionEntry& entry = advice::option(id);
  if (const std::optional<advice::OptionFault> fault = advice::read_option(entry, text, values))
    return "«options." + advice::key_text(entry.name) + "»: " + fault->sentence;
  switch (id) {
    case OptionId::grade:
      form.grade = values.options.grade;
      break;
    case OptionId::insulation:
      form.insulation = text;
      break;
    case OptionId::regulation:
      form.regulation = text;
      break;
    case OptionId::rectifier:
      form.rectifier = text;
      break;
    case OptionId::material: {
      // A name the catalogue does not know may be one of the user's own materials,
      // loaded or not: the form keeps it, and its reading says which.
      const advice::Ferrite* material = advice::find_ferrite(text);
      form.material = material == nullptr ? text : material->name;
      break;
    }
    default:
      form.series = values.series;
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
  const auto add = [&](OptionId id, std::vector<std::string> texts) {
    options.push_back({std::string(advice::option(id).name), std::move(texts)});
  };
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const OptionId id = kFieldOptions[i];
    if (id == OptionId::load) {
      if (i != index(Field::load1Voltage)) continue;
      std::vector<std::string> loads;
      for (std::size_t k = 0; k < 3; ++k)
        // As typed: a space alone is kept, or the design would not read back the same.
        if (!form[loadVoltage(k)].empty() || !form[loadCurrent(k)].empty())
          loads.push_back(form[loadVoltage(k)] + ":" + form[loadCurrent(k)]);
      add(id, std::move(loads));
      continue;
    }
    if (i == index(Field::supplyMin)) continue;  // with the supply, as the command line has it
    // A supply with the range's mark in it goes after its bottom, even an
    // empty one, or it would come back a range: the mark parts at its first.
    if (i == index(Field::supply) && (!blank(form[Field::supplyMin]) ||
                                      form[Field::supply].find(kRangeMark) != std::string::npos)) {
      add(id, {form[Field::supplyMin] + kRangeMark + form[Field::supply]});
      continue;
    }
    add(id, {form.texts[i]});
  }
  add(OptionId::grade, {std::string(advice::choice_name(advice::kGradeChoices, form.grade))});
  if (!form.material.empty()) add(OptionId::material, {form.material});
  if (!form.insulation.empty()) add(OptionId::insulation, {form.insulation});
  if (!form.regulation.empty()) add(OptionId::regulation, {form.regulation});
  if (!form.rectifier.empty()) add(OptionId::rectifier, {form.rectifier});
  if (const std::string series = advice::series_text(form.series); !series.empty())
    add(OptionId::series, {series});
  return options;
}

FormFromOptions formFromOptions(std::span<const advice::DesignOption> options, FormTexts base) {
  FormFromOptions result{std::move(base), {}, {}};
  for (const advice::DesignOption& option : options) {
    if (option.texts.empty()) continue;
    const advice::OptionEntry* entry = advice::find_option(option.name);
    const OptionId id = entry != nullptr ? entry->id : OptionId::design;
    const auto field = std::find(kFieldOptions.begin(), kFieldOptions.end(), id);
    const bool choice = id == OptionId::grade || id == OptionId::material ||
                        id == OptionId::insulation || id == OptionId::regulation ||
                        id == OptionId::rectifier || id == OptionId::series;
    if (id == OptionId::load) {
      result.error = setLoads(result.form, option.texts);
    } else if (field == kFieldOptions.end() && !choice) {
      result.unknown.push_back(option);
    } else if (option.texts.size() > 1) {
      result.error = "«options." + advice::key_text(option.name) + "» — задано больше одного раза";
    } else if (choice) {
      result.error = setChoice(result.form, id, option.texts.front());
    } else if (id == OptionId::supply) {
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
