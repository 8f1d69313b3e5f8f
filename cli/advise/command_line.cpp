#include "cli/advise/command_line.h"

#include <optional>

#include "advice/input_text.h"
#include "advice/report.h"

namespace advise_cli {

namespace {

using advice::parse_decimal;
using advice::quoted;

std::string range_text(const advice::Range& range) {
  return advice::json_number(range.low) + "…" + advice::json_number(range.high);
}

// Reads a number into `value`; the error names the option and its text.
std::string read_number(std::string_view option, std::string_view text, double& value) {
  const std::optional<double> parsed = parse_decimal(text);
  if (!parsed) return std::string(option) + ": " + quoted(text) + " is not a number";
  value = *parsed;
  return {};
}

std::string read_positive(std::string_view option, std::string_view text, double& value) {
  std::string error = read_number(option, text, value);
  if (error.empty() && !(value > 0))
    error = std::string(option) + ": " + quoted(text) + " is not above 0";
  return error;
}

std::string read_in_range(std::string_view option, std::string_view text,
                          const advice::Range& range, double& value) {
  std::string error = read_number(option, text, value);
  if (error.empty() && !range.holds(value))
    error = std::string(option) + ": " + quoted(text) + " is outside " + range_text(range);
  return error;
}

// VOLTS:AMPS, the voltage above 0 and the current not below.
std::string read_load(std::string_view text, CommandLine& line, int& loads) {
  if (loads == 3) return "--load: at most three loads";
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return "--load: " + quoted(text) + " is not VOLTS:AMPS";
  advice::Load& load = line.inputs.loads[loads];
  std::string error = read_positive("--load voltage", text.substr(0, colon), load.voltage_v);
  if (error.empty()) error = read_number("--load current", text.substr(colon + 1), load.current_a);
  if (error.empty() && !(load.current_a >= 0))
    error = "--load current: " + quoted(text.substr(colon + 1)) + " is below 0";
  ++loads;
  return error;
}

std::string read_material(std::string_view text, advice::Options& options) {
  options.material = advice::find_material(text);
  if (options.material != nullptr) return {};
  std::string names;
  for (const advice::Material& material : advice::materials())
    names += (names.empty() ? "" : ", ") + std::string(material.name);
  return "--material: unknown material " + quoted(text) + " (" + names + ")";
}

std::string read_series(std::string_view text, CommandLine& line) {
  line.series = {false, false, false};
  line.series_given = true;
  constexpr std::array<std::string_view, 3> kFolded = {"K", "R", "TX"};
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string folded = advice::fold_name(text.substr(0, comma));
    std::size_t k = 0;
    while (k < kFolded.size() && kFolded[k] != folded) ++k;
    if (k == kFolded.size())
      return "--series: unknown series " + quoted(text.substr(0, comma)) + " (К, R or TX)";
    line.series[k] = true;
    if (comma == std::string_view::npos) return {};
    text.remove_prefix(comma + 1);
  }
}

// The options that take a value, applied to the line; the error names the bad one.
std::string apply_option(std::string_view name, std::string_view value, CommandLine& line,
                         int& loads) {
  advice::Inputs& in = line.inputs;
  advice::Options& o = line.options;
  if (name == "--b") return read_positive(name, value, in.b_max_t);
  if (name == "--supply") return read_positive(name, value, in.u_supply_v);
  if (name == "--freq") return read_positive(name, value, in.f_khz);
  if (name == "--load") return read_load(value, line, loads);
  if (name == "--ku") return read_in_range(name, value, advice::kKuRange, o.ku);
  if (name == "--temp")
    return read_in_range(name, value, advice::kWindingTempRange, o.winding_temp_c);
  if (name == "--coat") return read_in_range(name, value, advice::kCoatRange, o.coat_mm);
  if (name == "--series") return read_series(value, line);
  if (name == "--material") return read_material(value, o);
  if (name == "--ambient") return read_in_range(name, value, advice::kAmbientRange, o.ambient_c);
  if (name == "--max-rise") return read_in_range(name, value, advice::kMaxRiseRange, o.max_rise_k);
  if (name == "--grade") {
    if (value != "1" && value != "2") return "--grade: " + quoted(value) + " is not 1 or 2";
    o.grade = value == "1" ? 1 : 2;
    return {};
  }
  if (value.empty()) return "--rings: no file named";
  line.rings_file = value;
  return {};
}

constexpr std::string_view kValueOptions[] = {
    "--b",    "--supply", "--freq",  "--load",     "--ku",      "--grade",   "--temp",
    "--coat", "--series", "--rings", "--material", "--ambient", "--max-rise"};

bool takes_value(std::string_view name) {
  for (std::string_view option : kValueOptions)
    if (option == name) return true;
  return false;
}

bool* flag(std::string_view name, CommandLine& line) {
  if (name == "--all") return &line.all;
  if (name == "--json") return &line.json;
  if (name == "--help") return &line.help;
  if (name == "--version") return &line.version;
  return nullptr;
}

std::string missing_inputs(const CommandLine& line, int loads) {
  const advice::Inputs& in = line.inputs;
  if (in.b_max_t == 0) return "missing --b=T (the flux density)";
  if (in.u_supply_v == 0) return "missing --supply=V (the supply voltage)";
  if (in.f_khz == 0) return "missing --freq=kHz (the frequency)";
  if (loads == 0) return "missing --load=VOLTS:AMPS (one to three loads)";
  return {};
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string_view> args) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.line;
  int loads = 0;
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("--")) {
      parsed.error = "unexpected argument " + quoted(arg);
      break;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    if (bool* const set = flag(name, line)) {
      if (equals != std::string_view::npos) {
        parsed.error = "option " + std::string(name) + " takes no value";
        break;
      }
      *set = true;
      if (line.help || line.version) return parsed;
      continue;
    }
    if (!takes_value(name)) {
      parsed.error = "unknown option " + quoted(name);
      break;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      parsed.error = "option " + quoted(name) + " needs a value";
      break;
    }
    parsed.error = apply_option(name, value, line, loads);
  }
  if (parsed.error.empty()) parsed.error = missing_inputs(line, loads);
  return parsed;
}

std::vector<advice::Ring> rings_to_consider(const CommandLine& line,
                                            std::span<const advice::Ring> own_rings) {
  std::vector<advice::Ring> rings;
  if (line.series_given || line.rings_file.empty()) {
    for (const advice::Ring& ring : advice::standard_rings())
      if (line.series[static_cast<std::size_t>(ring.series)]) rings.push_back(ring);
  }
  rings.insert(rings.end(), own_rings.begin(), own_rings.end());
  return rings;
}

}  // namespace advise_cli
