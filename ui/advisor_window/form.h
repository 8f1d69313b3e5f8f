// The advisor window's fields as texts, read into the advice's inputs and
// options, with a message for each field that cannot be used. Standard C++
// only: the window hands the texts over and shows what comes back.
//
// Each text is read through the advice's options vocabulary
// (advice/options/vocabulary.h), as zelovit-advise reads --opt: the message is
// its sentence, capitalized. What is the window's own: an empty field asks to
// be filled, a load whose two fields are empty is unused, and the first load
// is always required.
//
// Examples:
//   readForm(defaultForm())                 -> ok, B 0.2 T, 310 V, 50 kHz,
//                                              loads 12 V 2 A, 5 V 1 A, 24 V 0.5 A
//   texts[bMax] = "0,2x"                    -> not ok; message for bMax
//                                              "«0,2x» — не число"
//   texts[bMax] = ""                        -> "Введите число"
//   texts[ku] = "0,9"                       -> "«0,9» — допустимо от 0,05 до 0,7"
//   texts[tapeLayers] = "2,5"               -> "«2,5» — нужно целое число, допустимо от 1 до 10"
//   texts[supply] = "3"                     -> a message for supply: too low for any
//                                              primary voltage (advice::input_problem)
//   texts[load3Current] = "1", load3Voltage "" -> message for load3Voltage
//   texts[load2Voltage], [load2Current] "0" -> ok: load 2 unused
//   texts[supplyMin] = "400" at 310 V       -> a message for supplyMin: above the supply
//   regulation "pwm", texts[dutyMax] "0,99" -> "«0,99» — допустимо от 0,5 до 0,98"
//   material "N87"                          -> options.material N87
//   material "Мой", ownMaterials holding it -> options.material that one
//   material "Мой", none loaded             -> not ok; materialMessage "Материал «Мой» не
//                                              загружен: …" (a design may name one)
//   formOptions(defaultForm())              -> b "0,2", supply "310", freq "50",
//                                              load ["12:2", "5:1", "24:0,5"], ku "0,3", …
//   texts[supplyMin] "141", supply "311"    -> formOptions: supply "141..311"
//   formFromOptions({{"ku", {"0,4"}}, {"colour", {"red"}}}, defaultForm())
//                                           -> ku "0,4", the rest as given; unknown: colour
//   formFromOptions({{"grade", {"3"}}}, …)  -> error "«options.grade»: «3» — нужно 1 или 2"
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "advice/advice.h"
#include "advice/formats/design_file.h"
#include "advice/options/vocabulary.h"

namespace advisor_window {

// The text fields of the window, in tab order.
enum class Field : std::size_t {
  bMax,
  supply,
  frequency,
  load1Voltage,
  load1Current,
  load2Voltage,
  load2Current,
  load3Voltage,
  load3Current,
  ku,
  windingTemp,
  coat,
  ambient,
  maxRise,
  tolerance,
  tapeLayers,
  tapeThickness,
  leads,
  supplyMin,  // the bottom of the supply's range; empty: the supply alone
  dutyMax,
  diodeDrop,
};
inline constexpr std::size_t kFieldCount = 21;

// Each field's name: its objectName in the window and its key in old settings.
inline constexpr std::array<const char*, kFieldCount> kFieldNames = {
    "bMax",         "supply",       "frequency",    "load1Voltage", "load1Current",  "load2Voltage",
    "load2Current", "load3Voltage", "load3Current", "ku",           "windingTemp",   "coat",
    "ambient",      "maxRise",      "tolerance",    "tapeLayers",   "tapeThickness", "leads",
    "supplyMin",    "dutyMax",      "diodeDrop"};

// The option of the advice's vocabulary (advice/options/vocabulary.h) each
// field's text is the value of, as a design file names it; the loads' fields
// together make the values of "load", and the supply's bottom and top the one
// value "MIN..MAX" of "supply". A field added to Field needs its option here,
// or it would not be read nor saved.
inline constexpr std::array<advice::OptionId, kFieldCount> kFieldOptions = [] {
  using advice::OptionId;
  return std::array<OptionId, kFieldCount>{
      OptionId::b,           OptionId::supply,         OptionId::freq,
      OptionId::load,        OptionId::load,           OptionId::load,
      OptionId::load,        OptionId::load,           OptionId::load,
      OptionId::ku,          OptionId::temp,           OptionId::coat,
      OptionId::ambient,     OptionId::max_rise,       OptionId::tolerance,
      OptionId::tape_layers, OptionId::tape_thickness, OptionId::leads,
      OptionId::supply,      OptionId::duty_max,       OptionId::diode_drop};
}();

inline constexpr std::size_t index(Field field) {
  return static_cast<std::size_t>(field);
}

// The voltage and current fields of load k (0…2).
inline constexpr Field loadVoltage(std::size_t k) {
  return static_cast<Field>(index(Field::load1Voltage) + 2 * k);
}
inline constexpr Field loadCurrent(std::size_t k) {
  return static_cast<Field>(index(Field::load1Current) + 2 * k);
}

struct FormTexts {
  std::array<std::string, kFieldCount> texts;
  int grade = 2;                                    // enamel grade, 1 or 2
  std::array<bool, 3> series = {true, true, true};  // of advice::kSeriesChoices
  std::string material;  // of the user's materials or advice::ferrites(); empty: none
  // Names of advice::kInsulationChoices, kRegulationChoices, kRectifierChoices;
  // empty: by the supply, the first of the table.
  std::string insulation;
  std::string regulation;
  std::string rectifier;

  std::string& operator[](Field field) { return texts[index(field)]; }
  const std::string& operator[](Field field) const { return texts[index(field)]; }
};

// The first run's form: the worked example and the advice's default options.
FormTexts defaultForm();

struct FormReading {
  advice::Inputs inputs;
  advice::Options options;
  std::array<std::string, kFieldCount> messages;  // empty where the field is good
  std::string ringsMessage;                       // no series chosen and no rings of one's own
  std::string materialMessage;                    // the material named is not loaded

  bool ok() const;
};

// `ownRings`: how many rings the user's file gave. The material is looked up
// among `ownMaterials` first (advice::find_own_first); options.material is a
// copy of the one found.
FormReading readForm(const FormTexts& form, std::size_t ownRings = 0,
                     std::span<const advice::Ferrite> ownMaterials = {});

// "Материал «NAME» не загружен: …", said where a design names a material of
// the user's that no loaded file holds.
std::string materialNotLoadedText(const std::string& name);

// The chosen standard series, then the user's rings (an own ring of a
// standard size in its place); with onlyOwn the user's rings alone.
std::vector<advice::Ring> ringsToConsider(const FormTexts& form,
                                          std::span<const advice::Ring> ownRings,
                                          bool onlyOwn = false);

// Whether the form holds the worked example of defaultForm() in every field
// and choice.
bool isWorkedExample(const FormTexts& form);

// The form as the options of a design: each field and choice under the name
// of zelovit-advise's option it is the value of, its text as typed. A load
// whose two fields are empty is left out; a material or series not chosen too
// (that no series is chosen the design says by only_own, design.h).
std::vector<advice::DesignOption> formOptions(const FormTexts& form);

struct FormFromOptions {
  FormTexts form;
  // The options the form has no place for (a newer program's), in their order.
  std::vector<advice::DesignOption> unknown;
  // What the form cannot show: "«options.grade» — «3»: нужно 1 или 2"; empty when all is well.
  std::string error;
};

// `base` with the values of `options` in place; a field or choice the options
// do not name keeps its value in `base`.
FormFromOptions formFromOptions(std::span<const advice::DesignOption> options, FormTexts base);

}  // namespace advisor_window
