#include "cli/advise/command_line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "advice/formats/json_reader.h"
#include "advice/formats/json_writer.h"
#include "advice/own_rings.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"

namespace advise_cli {

namespace {

using advice::parse_decimal;

std::string quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

struct Option;
// Applies the option's value to the line; the error names the option.
using Reader = std::string (*)(const Option& option, std::string_view value, CommandLine& line);

struct Option {
  std::string_view name = {};        // "--b"
  std::string_view value_name = {};  // "T"; empty for a flag
  std::string_view help = {};        // one line, in English like the manual page
  Reader read = nullptr;             // how a value is applied; null for a flag
  bool CommandLine::*flag = nullptr;
  double advice::Inputs::*input = nullptr;         // a number above 0
  double advice::Options::*option = nullptr;       // a number within `range`
  double advice::Converter::*converter = nullptr;  // the same, of Options::converter
  const advice::Range* range = nullptr;
  int most = 1;           // how many times it may be given
  bool required = false;  // the design cannot be sized without it
  std::string_view alias = {};
};

std::string read_number(std::string_view name, std::string_view text, double& value) {
  const std::optional<double> parsed = parse_decimal(text);
  if (!parsed) return std::string(name) + ": " + advice::not_a_number_text(text);
  value = *parsed;
  return {};
}

std::string read_input(const Option& o, std::string_view text, CommandLine& line) {
  double& value = line.inputs.*o.input;
  std::string error = read_number(o.name, text, value);
  if (error.empty() && !(value > 0))
    error =
        std::string(o.name) + ": " + quoted(text) + " — " + std::string(advice::kNotAboveZeroText);
  return error;
}

std::string read_option(const Option& o, std::string_view text, CommandLine& line) {
  double& value =
      o.converter != nullptr ? line.options.converter.*o.converter : line.options.*o.option;
  std::string error = read_number(o.name, text, value);
  if (error.empty() && !o.range->holds(value))
    error = std::string(o.name) + ": " + quoted(text) + " — " + advice::allowed_text(*o.range);
  return error;
}

// U, or a range MIN..MAX with MIN not above MAX; each above zero.
std::string read_supply(const Option& o, std::string_view text, CommandLine& line) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) return read_input(o, text, line);
  const std::string name(o.name);
  double low = 0;
  if (std::string error = read_number(name + " (от)", text.substr(0, dots), low); !error.empty())
    return error;
  if (std::string error = read_input(o, text.substr(dots + 2), line); !error.empty()) return error;
  if (!(low > 0))
    return name + ": " + quoted(text.substr(0, dots)) + " — " +
           std::string(advice::kNotAboveZeroText);
  if (low > line.inputs.u_supply_v)
    return name + ": " + quoted(text) + " — нижний предел больше верхнего";
  line.options.converter.supply_min_v = low;
  return {};
}

// One of `choices`, by its name.
template <typename T, std::size_t N>
std::string read_choice(const Option& o, std::string_view text,
                        const std::pair<std::string_view, T> (&choices)[N], T& target) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (text == name) {
      target = value;
      return {};
    }
    names += (names.empty()                    ? ""
              : &name == &choices[N - 1].first ? " или "
                                               : ", ") +
             std::string(name);
  }
  return std::string(o.name) + ": " + quoted(text) + " — нужно " + names;
}

std::string read_regulation(const Option& o, std::string_view text, CommandLine& line) {
  static constexpr std::pair<std::string_view, advice::Regulation> kNames[] = {
      {"none", advice::Regulation::none}, {"pwm", advice::Regulation::pwm}};
  return read_choice(o, text, kNames, line.options.converter.regulation);
}

std::string read_rectifier(const Option& o, std::string_view text, CommandLine& line) {
  static constexpr std::pair<std::string_view, advice::Rectifier> kNames[] = {
      {"ideal", advice::Rectifier::ideal},
      {"bridge", advice::Rectifier::bridge},
      {"centre-tap", advice::Rectifier::centre_tap}};
  return read_choice(o, text, kNames, line.options.converter.rectifier);
}

// VOLTS:AMPS, the voltage above 0 and the current not below.
std::string read_load(const Option& o, std::string_view text, CommandLine& line) {
  const std::size_t colon = text.find(':');
  const std::string name(o.name);
  if (colon == std::string_view::npos)
    return name + ": " + quoted(text) + " — нужно НАПРЯЖЕНИЕ:ТОК, например 12:2";
  const auto used =
      static_cast<std::size_t>(std::count_if(line.inputs.loads.begin(), line.inputs.loads.end(),
                                             [](const advice::Load& l) { return l.used(); }));
  advice::Load& load = line.inputs.loads.at(used);
  const std::string_view voltage = text.substr(0, colon);
  const std::string_view current = text.substr(colon + 1);
  if (std::string error = read_number(name + " (напряжение)", voltage, load.voltage_v);
      !error.empty())
    return error;
  if (!(load.voltage_v > 0))
    return name + ": напряжение " + quoted(voltage) + " — " +
           std::string(advice::kNotAboveZeroText);
  if (std::string error = read_number(name + " (ток)", current, load.current_a); !error.empty())
    return error;
  if (!(load.current_a >= 0))
    return name + ": ток " + quoted(current) + " — " + std::string(advice::kBelowZeroText);
  return {};
}

std::string read_grade(const Option& o, std::string_view text, CommandLine& line) {
  if (text != "1" && text != "2")
    return std::string(o.name) + ": " + quoted(text) + " — нужно 1 или 2";
  line.options.grade = text == "1" ? 1 : 2;
  return {};
}

std::string material_names(std::span<const advice::Ferrite> materials) {
  std::string names;
  for (const advice::Ferrite& material : materials)
    names += (names.empty() ? "" : ", ") + material.name;
  return names;
}

// A file's name, which an option must give, into `member`.
template <std::string CommandLine::*member>
std::string read_file_name(const Option& o, std::string_view text, CommandLine& line) {
  if (text.empty()) return std::string(o.name) + ": не назван файл";
  line.*member = text;
  return {};
}

// The name is looked up once the user's materials file has been read.
std::string read_material(const Option& o, std::string_view text, CommandLine& line) {
  if (text.empty()) return std::string(o.name) + ": не назван материал";
  line.material_name = text;
  return {};
}

std::string read_series(const Option& o, std::string_view text, CommandLine& line) {
  line.series = {false, false, false};
  line.series_given = true;
  constexpr std::array<std::string_view, 3> kFolded = {"K", "R", "TX"};
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    const auto k = std::find(kFolded.begin(), kFolded.end(), advice::fold_name(name));
    if (k == kFolded.end())
      return std::string(o.name) + ": " + quoted(name) + " — нет такой серии (К, R или TX)";
    line.series[static_cast<std::size_t>(k - kFolded.begin())] = true;
    if (comma == std::string_view::npos) return {};
    text.remove_prefix(comma + 1);
  }
}

std::string read_insulation(const Option& o, std::string_view text, CommandLine& line) {
  static constexpr std::pair<std::string_view, advice::Insulation> kNames[] = {
      {"tiw", advice::Insulation::triple_insulated},
      {"tape", advice::Insulation::tape},
      {"none", advice::Insulation::none}};
  advice::Insulation insulation{};
  std::string error = read_choice(o, text, kNames, insulation);
  if (error.empty()) line.options.insulation = insulation;
  return error;
}

std::string read_tape_layers(const Option& o, std::string_view text, CommandLine& line) {
  double layers = 0;
  std::string error = read_number(o.name, text, layers);
  if (error.empty() && !(advice::kTapeLayersRange.holds(layers) && layers == std::floor(layers)))
    error = std::string(o.name) + ": " + quoted(text) + " — нужно целое число, " +
            advice::allowed_text(advice::kTapeLayersRange);
  if (error.empty()) line.options.tape.layers = static_cast<int>(layers);
  return error;
}

std::string read_tape_thickness(const Option& o, std::string_view text, CommandLine& line) {
  double& value = line.options.tape.thickness_mm;
  std::string error = read_number(o.name, text, value);
  if (error.empty() && !advice::kTapeThicknessRange.holds(value))
    error = std::string(o.name) + ": " + quoted(text) + " — " +
            advice::allowed_text(advice::kTapeThicknessRange);
  return error;
}

// clang-format off
const Option kOptions[] = {
    {.name = "--b", .value_name = "T", .help = "flux density B max, tesla",
     .read = read_input, .input = &advice::Inputs::b_max_t, .required = true},
    {.name = "--supply", .value_name = "V", .help = "DC supply voltage of the half bridge, or its\n"
             "range MIN..MAX; the primary is sized at MAX",
     .read = read_supply, .input = &advice::Inputs::u_supply_v, .required = true},
    {.name = "--freq", .value_name = "kHz", .help = "conversion frequency",
     .read = read_input, .input = &advice::Inputs::f_khz, .required = true},
    {.name = "--load", .value_name = "V:A", .help = "a load: voltage and current; one to three",
     .read = read_load, .most = 3, .required = true},
    {.name = "--ku", .value_name = "K", .help = "share of the hole the copper may fill",
     .read = read_option, .option = &advice::Options::ku, .range = &advice::kKuRange},
    {.name = "--grade", .value_name = "1|2", .help = "enamel grade of the wire (2)",
     .read = read_grade},
    {.name = "--temp", .value_name = "C",
     .help = "winding temperature for skin depth and resistance, °C",
     .read = read_option, .option = &advice::Options::winding_temp_c,
     .range = &advice::kWindingTempRange},
    {.name = "--coat", .value_name = "mm", .help = "the ring's coating per side",
     .read = read_option, .option = &advice::Options::coat_mm, .range = &advice::kCoatRange},
    {.name = "--series", .value_name = "LIST",
     .help = "standard series to consider, of К (or K), R, TX (all)", .read = read_series},
    {.name = "--rings", .value_name = "FILE",
     .help = "your own rings, one a line: name TAB D TAB d TAB h (mm);\n"
             "without --series only these are considered",
     .read = read_file_name<&CommandLine::rings_file>},
    {.name = "--material", .value_name = "NAME",
     .help = "core ferrite for loss, temperature and inductance, of --materials or:",
     .read = read_material},
    {.name = "--materials", .value_name = "FILE",
     .help = "your own ferrites, one 'material' line each with its 'loss' lines\n"
             "(see zelovit-advise(1))",
     .read = read_file_name<&CommandLine::materials_file>},
    {.name = "--ambient", .value_name = "C", .help = "air around the ring, °C",
     .read = read_option, .option = &advice::Options::ambient_c, .range = &advice::kAmbientRange},
    {.name = "--max-rise", .value_name = "K", .help = "temperature rise allowed, K",
     .read = read_option, .option = &advice::Options::max_rise_k,
     .range = &advice::kMaxRiseRange},
    {.name = "--insulation", .value_name = "tiw|tape|none",
     .help = "between primary and secondaries: triple-insulated secondaries,\n"
             "tape over the primary, or enamel alone (tiw above 60 V, else none)",
     .read = read_insulation},
    {.name = "--tape-layers", .value_name = "N", .help = "layers of tape, half-lapped, 1…10 (3)",
     .read = read_tape_layers},
    {.name = "--tape-thickness", .value_name = "mm",
     .help = "the tape's thickness, 0.01…0.5 (0.05)", .read = read_tape_thickness},
    {.name = "--leads", .value_name = "mm", .help = "each lead of a winding, added to the wire to cut",
     .read = read_option, .option = &advice::Options::leads_mm, .range = &advice::kLeadsRange},
    {.name = "--tolerance", .value_name = "P",
     .help = "how far each output may be from its voltage, ±%",
     .read = read_option, .option = &advice::Options::tolerance_pct,
     .range = &advice::kToleranceRange},
    {.name = "--regulation", .value_name = "none|pwm",
     .help = "none: free-running at fixed duty, outputs follow the supply (none);\n"
             "pwm: secondaries sized at MIN and --duty-max, regulated down",
     .read = read_regulation},
    {.name = "--duty-max", .value_name = "D",
     .help = "with pwm, the largest total duty of the two half-periods",
     .read = read_option, .converter = &advice::Converter::duty_max,
     .range = &advice::kDutyMaxRange},
    {.name = "--rectifier", .value_name = "ideal|bridge|centre-tap",
     .help = "ideal: not counted (ideal); bridge drops 2 Vf, centre-tap Vf\n"
             "and has two halves of N2 turns each",
     .read = read_rectifier},
    {.name = "--diode-drop", .value_name = "V", .help = "forward drop Vf of one diode",
     .read = read_option, .converter = &advice::Converter::diode_drop_v,
     .range = &advice::kDiodeDropRange},
    {.name = "--design", .value_name = "FILE",
     .help = "a design saved by zelovit-advisor (*.zelovit); the options given\n"
             "beside it take the place of its values",
     .read = read_file_name<&CommandLine::design_file>},
    {.name = "--all", .help = "list the rings that are too small as well",
     .flag = &CommandLine::all},
    {.name = "--json", .help = "everything as JSON instead of the table",
     .flag = &CommandLine::json},
    {.name = "--help", .help = "this text", .flag = &CommandLine::help, .alias = "-h"},
    {.name = "--version", .help = "the program's version", .flag = &CommandLine::version},
};
// clang-format on

const Option* find_option(std::string_view name) {
  const auto found = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const Option& o) {
    return o.name == name || (!o.alias.empty() && o.alias == name);
  });
  return found == std::end(kOptions) ? nullptr : found;
}

std::string given_too_often(const Option& o) {
  return "параметр " + std::string(o.name) +
         (o.most == 1 ? " задан дважды" : " задан больше " + std::to_string(o.most) + " раз");
}

// What the option says in --help after its own words: its range, default or choices.
std::string help_extra(const Option& o) {
  if (o.range != nullptr) {
    const advice::Options defaults;
    const double given =
        o.converter != nullptr ? defaults.converter.*o.converter : defaults.*o.option;
    return ", " + advice::json_number(o.range->low) + "…" + advice::json_number(o.range->high) +
           " (" + advice::json_number(given) + ")";
  }
  if (o.read == read_material) return "\n" + material_names(advice::ferrites());
  return {};
}

}  // namespace

namespace {

using Given = std::array<int, std::size(kOptions)>;

std::size_t index_of(const Option* option) {
  return static_cast<std::size_t>(option - kOptions);
}

// The design's options the arguments do not give; a value that is wrong names the file.
std::string apply_design(const advice::SavedDesign& design, std::string_view file,
                         const Given& given, Given& from_design, ParsedCommandLine& parsed) {
  for (const advice::DesignOption& option : design.options) {
    const Option* o = find_option("--" + option.name);
    if (o == nullptr || o->flag != nullptr ||
        o->read == read_file_name<&CommandLine::design_file>) {
      parsed.skipped.push_back("options." + advice::key_text(option.name));
      continue;
    }
    if (given[index_of(o)] > 0 || option.texts.empty()) continue;
    const std::string where = "Файл «" + std::string(file) + "»: ";
    if (option.texts.size() > static_cast<std::size_t>(o->most)) return where + given_too_often(*o);
    for (const std::string& text : option.texts)
      if (std::string error = o->read(*o, text, parsed.line); !error.empty()) return where + error;
    from_design[index_of(o)] = 1;
  }
  parsed.line.only_own = design.only_own;
  return {};
}

}  // namespace

namespace {

// Which options the arguments give, so that the design gives way to them; a
// fault is left to the parse to find.
Given given_by(std::span<const std::string_view> args) {
  Given given{};
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    const Option* option = arg.starts_with("-") ? find_option(arg.substr(0, equals)) : nullptr;
    if (option == nullptr) continue;
    ++given[index_of(option)];
    if (option->flag == nullptr && equals == std::string_view::npos) ++i;  // its value
  }
  return given;
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string_view> args,
                                     const advice::SavedDesign* design,
                                     std::string_view design_file) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.line;
  Given from_design{};
  if (design != nullptr)
    parsed.error = apply_design(*design, design_file, given_by(args), from_design, parsed);
  Given given{};
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const std::string_view arg = args[i];
    if (!options_ended && arg == "--") {
      options_ended = true;
      continue;
    }
    const std::size_t equals = arg.find('=');
    const Option* option =
        options_ended || !arg.starts_with("-") ? nullptr : find_option(arg.substr(0, equals));
    if (option == nullptr) {
      parsed.error = options_ended || !arg.starts_with("-")
                         ? "лишний аргумент " + quoted(arg)
                         : "неизвестный параметр " + quoted(arg.substr(0, equals));
      break;
    }
    const std::string name(option->name);
    if (++given[index_of(option)] > option->most) {
      parsed.error = given_too_often(*option);
      break;
    }
    if (option->flag != nullptr) {
      if (equals != std::string_view::npos) {
        parsed.error = "параметр " + name + " не принимает значения";
        break;
      }
      line.*option->flag = true;
      if (line.help || line.version) return parsed;
      continue;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      parsed.error = "параметру " + name + " нужно значение";
      break;
    }
    parsed.error = option->read(*option, value, line);
  }
  for (std::size_t k = 0; k < std::size(kOptions) && parsed.error.empty(); ++k)
    // A design named but not yet read may hold them.
    if (kOptions[k].required && given[k] == 0 && from_design[k] == 0 &&
        (design != nullptr || line.design_file.empty()))
      parsed.error =
          "не задан " + std::string(kOptions[k].name) + "=" + std::string(kOptions[k].value_name);
  // A duty limit means nothing to a bridge that runs free.
  const std::size_t duty = static_cast<std::size_t>(find_option("--duty-max") - kOptions);
  if (parsed.error.empty() && given[duty] > 0 &&
      line.options.converter.regulation != advice::Regulation::pwm)
    parsed.error = "параметр --duty-max — только вместе с --regulation=pwm";
  return parsed;
}

std::string help_text() {
  std::string usage = "usage: zelovit-advise";
  std::string lines;
  for (const Option& o : kOptions) {
    std::string spelt(o.name);
    if (!o.value_name.empty()) spelt.append("=").append(o.value_name);
    if (o.required) usage.append(" ").append(spelt);
    if (!o.alias.empty()) spelt.insert(0, std::string(o.alias).append(", "));
    spelt.resize(std::max<std::size_t>(spelt.size() + 1, 16), ' ');
    lines.append("  ").append(spelt);
    // Continuation lines stand under the first line's text.
    const std::string help = std::string(o.help) + help_extra(o);
    for (const char c : help) {
      lines += c;
      if (c == '\n') lines.append(18, ' ');
    }
    lines += '\n';
  }
  return usage + " [OPTION]...\n\n" +
         "Runs the transformer calculator on every standard ring (series К, R, TX) and\n"
         "advises: the smallest adequate ring whose windings fit, whole turns, standard\n"
         "enamelled wire (strands where the skin depth asks), layers, wire length,\n"
         "resistance and copper loss; with a ferrite named, core loss and how hot the\n"
         "wound ring gets.\n\n" +
         lines +
         "Each option also as '--opt value'; numbers take '.' or ',' as separator;\n"
         "'--' ends the options. --load may be given three times, every other option once.\n"
         "Exit status: 0 a ring fits, 1 none does, 2 bad usage or input, or output that\n"
         "could not be written.\n";
}

std::string resolve_material(CommandLine& line, std::span<const advice::Ferrite> own_materials) {
  line.options.material = nullptr;
  if (line.material_name.empty()) return {};
  line.options.material = advice::find_own_first(line.material_name, own_materials);
  if (line.options.material != nullptr) return {};
  std::string known = material_names(advice::ferrites());
  if (!own_materials.empty()) known = material_names(own_materials) + "; " + known;
  return "--material: " + quoted(line.material_name) + " — нет такого материала (" + known + ")";
}

std::vector<advice::Ring> rings_to_consider(const CommandLine& line,
                                            std::span<const advice::Ring> own_rings) {
  const bool only_own = line.only_own || (!line.series_given && !line.rings_file.empty());
  return advice::rings_to_consider(line.series, own_rings, only_own);
}

}  // namespace advise_cli
