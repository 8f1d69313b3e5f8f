// Every option of a design, declared once: its name, the name of its value,
// its help, its kind, its range and default, and how its value is applied.
// zelovit-advise's --opt, a design file's options, the advisor window's
// fields and its saved settings all read a value through read_option, so that
// a text reads the same, and is refused in the same sentence, wherever it is
// typed. Numbers take "." or ","; each program keeps only its own surface:
// "--ku: " before the sentence on the command line, the sentence capitalized
// under the field in the window.
//
// Examples:
//   read_option(OptionId::ku, "0,25", values)   -> none; values.options.ku 0.25
//   read_option(OptionId::ku, "0,9", values)    -> "«0,9» — допустимо от 0,05 до 0,7"
//   read_option(OptionId::tape_layers, "2,5", values)
//     -> "«2,5» — нужно целое число, допустимо от 1 до 10"
//   read_option(OptionId::supply, "141..311", values)
//     -> none; values.inputs.u_supply_v 311, converter.supply_min_v 141
//   read_option(OptionId::load, "0:0", values)  -> none; an unused load, as Load::used() has it
//   read_option(OptionId::load, "0:1", values)
//     -> part first, "напряжение «0» — у нагрузки с током должно быть больше нуля"
//   read_option(OptionId::rectifier, "full", values)
//     -> "«full» — нужно ideal, bridge или centre-tap"
//   option_help(option(OptionId::ku)) -> "share of the hole the copper may fill, 0.05…0.7 (0.3)"
//   option_value_name(option(OptionId::regulation)) -> "none|pwm"
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "advice/advice.h"
#include "advice/options/range.h"

namespace advice {

// What the options given set: the advice's inputs and options, and what a
// command line reads beside them.
struct OptionValues {
  Inputs inputs;
  Options options;
  std::array<bool, 3> series = {true, true, true};  // of kSeriesChoices
  bool series_given = false;
  std::string material_name;  // as given, looked up once the user's materials are read; empty: none
  std::string rings_file;     // empty: none
  std::string materials_file;
  std::string design_file;
  bool all = false;   // the report lists the rings that are too small as well
  bool json = false;  // the report as JSON
};

enum class OptionId {
  b,
  supply,
  freq,
  load,
  ku,
  grade,
  temp,
  coat,
  series,
  rings,
  material,
  materials,
  ambient,
  max_rise,
  insulation,
  tape_layers,
  tape_thickness,
  leads,
  tolerance,
  regulation,
  duty_max,
  rectifier,
  diode_drop,
  design,
  all,
  json,
};

enum class OptionKind {
  positive,        // a number above zero
  in_range,        // a number within `range`
  whole_in_range,  // a whole number within `range`
  choice,          // one name of a table of choices.h
  load,            // VOLTS:AMPS
  supply,          // V, or a range MIN..MAX
  series,          // names of standard series, by commas
  file,            // a file's name
  material,        // a ferrite's name
  flag,            // no value
};

// Which part of a value a sentence is about: of a load its voltage (first)
// or current (second), of a supply range its bottom (first) or top (second).
enum class OptionPart { whole, first, second };

struct OptionFault {
  OptionPart part = OptionPart::whole;
  std::string sentence;  // "«0,9» — допустимо от 0,05 до 0,7"
};

struct OptionEntry {
  OptionId id = OptionId::b;
  std::string_view name = {};  // "tape-layers": after "--", and in a design file
  // "N"; empty for a flag, and for a choice, whose names its table gives.
  std::string_view value_name = {};
  // In English, like the manual page; the range is added, and a choice's
  // names stand for {0}, {1}… in the order of its table.
  std::string_view help = {};
  OptionKind kind = OptionKind::flag;
  Range range = {0, 0};  // for in_range and whole_in_range
  // Where a number goes: for positive and in_range, and for whole_in_range.
  double& (*number)(OptionValues&) = nullptr;
  int& (*whole)(OptionValues&) = nullptr;
  // How any other value is applied; what is wrong, when it is.
  std::optional<OptionFault> (*apply)(std::string_view text, OptionValues&) = nullptr;
  int most = 1;           // how many times it may be given
  bool required = false;  // no design without it
  bool in_design = true;  // a design file may hold it
};

// Every option, in the order zelovit-advise's --help lists them.
std::span<const OptionEntry> options_vocabulary();
const OptionEntry& option(OptionId id);
// The option of that name ("ku"); nullptr if none.
const OptionEntry* find_option(std::string_view name);

// Applies `text`, a value of `entry` (not a flag), to `into`; what is wrong
// with it when it cannot be applied, into left as it was or partly written.
std::optional<OptionFault> read_option(const OptionEntry& entry, std::string_view text,
                                       OptionValues& into);
inline std::optional<OptionFault> read_option(OptionId id, std::string_view text,
                                              OptionValues& into) {
  return read_option(option(id), text, into);
}

// A load from its two parts, as a window with a field for each holds them:
// the voltage not below zero, above it when the current is not zero; the
// current not below zero. Both zero: an unused load.
std::optional<OptionFault> read_load(std::string_view voltage, std::string_view current,
                                     Load& into);

// The supply from its two parts: the top, above zero, and the bottom of its
// range when there is one, above zero and not above the top.
std::optional<OptionFault> read_supply(std::optional<std::string_view> bottom, std::string_view top,
                                       OptionValues& into);

// The option's help with its range and default ("…, 0.05…0.7 (0.3)"), or for
// the material the ferrites one may name.
std::string option_help(const OptionEntry& entry);

// The name of the option's value: "T", or a choice's names "ideal|bridge|centre-tap".
std::string option_value_name(const OptionEntry& entry);

// The series chosen as one value: "К,TX".
std::string series_text(const std::array<bool, 3>& series);

}  // namespace advice
