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
//   material "N87"                          -> options.material N87; an unknown name: none
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "advice/advice.h"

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

// Each field's name: its objectName in the window and its key in the settings.
inline constexpr std::array<const char*, kFieldCount> kFieldNames = {
    "bMax",         "supply",       "frequency",    "load1Voltage", "load1Current",  "load2Voltage",
    "load2Current", "load3Voltage", "load3Current", "ku",           "windingTemp",   "coat",
    "ambient",      "maxRise",      "tolerance",    "tapeLayers",   "tapeThickness", "leads",
    "supplyMin",    "dutyMax",      "diodeDrop"};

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
  std::string material;                             // a name of advice::ferrites(); empty: none
  std::string insulation;                           // "tiw", "tape", "none"; empty: by the supply
  std::string regulation;                           // "none", "pwm"; empty: none
  std::string rectifier;                            // "ideal", "bridge", "centre-tap"; empty: ideal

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

  bool ok() const;
};

// `ownRings`: how many rings the user's file gave.
FormReading readForm(const FormTexts& form, std::size_t ownRings = 0);

// The chosen standard series, then the user's rings.
std::vector<advice::Ring> ringsToConsider(const FormTexts& form,
                                          std::span<const advice::Ring> ownRings);

}  // namespace advisor_window
