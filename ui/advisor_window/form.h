// The advisor window's fields as texts, read into the advice's inputs and
// options, with a message for each field that cannot be used. Standard C++
// only: the window hands the texts over and shows what comes back.
//
// Every number takes "." or "," as decimal separator. A load whose two fields
// are empty (or both 0) is unused; the first load is always required.
//
// Examples:
//   readForm(defaultForm())                 -> ok, B 0.2 T, 310 V, 50 kHz,
//                                              loads 12 V 2 A, 5 V 1 A, 24 V 0.5 A
//   texts[bMax] = "0,2x"                    -> not ok; message for bMax
//                                              "«0,2x» — не число"
//   texts[ku] = "0,9"                       -> "Допустимо от 0,05 до 0,7"
//   texts[supply] = "3"                     -> a message for supply: too low for any
//                                              primary voltage (advice::input_problem)
//   texts[load3Current] = "1", load3Voltage "" -> message for load3Voltage
//   texts[supplyMin] = "400" at 310 V       -> a message for supplyMin: above the supply
//   regulation "pwm", texts[dutyMax] "0,99" -> "Допустимо от 0,5 до 0,98"
//   material "N87"                          -> options.material N87
//   material "Мой", ownMaterials holding it -> options.material that one
//   material "Мой", none loaded             -> not ok; materialMessage "Материал «Мой» не
//                                              загружен: …" (a design may name one)
//   formOptions(defaultForm())              -> b "0,2", supply "310", freq "50",
//                                              load ["12:2", "5:1", "24:0,5"], ku "0,3", …
//   texts[supplyMin] "141", supply "311"    -> formOptions: supply "141..311"
//   formFromOptions({{"ku", {"0,4"}}, {"tolerance", {"2"}}}, defaultForm())
//                                           -> ku "0,4", the rest as given; unknown: tolerance
//   formFromOptions({{"grade", {"3"}}}, …)  -> error "«options.grade» — «3»: нужно 1 или 2"
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "advice/advice.h"
#include "advice/formats/design_file.h"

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

// The option of zelovit-advise each field's text is the value of, as a design
// file names it; the loads' fields together make the values of "load", and the
// supply's bottom and top the one value "MIN..MAX" of "supply".
inline constexpr std::array<const char*, kFieldCount> kFieldOptions = {
    "b",       "supply",   "freq",      "load",        "load",           "load",
    "load",    "load",     "load",      "ku",          "temp",           "coat",
    "ambient", "max-rise", "tolerance", "tape-layers", "tape-thickness", "leads",
    "supply",  "duty-max", "diode-drop"};
// A field added to Field needs its option here, or it would not be saved.
static_assert(std::none_of(kFieldOptions.begin(), kFieldOptions.end(),
                           [](const char* name) { return name == nullptr; }));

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

// The standard series the window offers, in the order of its check boxes.
inline constexpr std::array<advice::Series, 3> kSeries = {advice::Series::k, advice::Series::r,
                                                          advice::Series::tx};

struct FormTexts {
  std::array<std::string, kFieldCount> texts;
  int grade = 2;                                    // enamel grade, 1 or 2
  std::array<bool, 3> series = {true, true, true};  // of kSeries
  std::string material;    // of the user's materials or advice::ferrites(); empty: none
  std::string insulation;  // "tiw", "tape", "none"; empty: by the supply
  std::string regulation;  // "none", "pwm"; empty: none
  std::string rectifier;   // "ideal", "bridge", "centre-tap"; empty: ideal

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
// among `ownMaterials` first (advice::find_own_first); options.material then
// points into them.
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
