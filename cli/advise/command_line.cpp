/*
 * Turns zelovit-advise's arguments into a ParsedCommandLine, checked against one table of options
 * built once: every entry of the advice vocabulary, then this program's own --help and --version.
 * When a saved design is passed, parse_command_line first applies the design's options that the
 * arguments do not give, which a pre-scan finds. It then reads the arguments in order, counting
 * each option against its most and stopping at the first error. After the arguments it checks the
 * required options and the --duty-max rule. help_text prints from the same table, and
 * resolve_material and rings_to_consider work on the parsed line afterwards.
 */
#include "cli/advise/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "advice/formats/json_reader.h"
#include "advice/formats/json_writer.h"
#include "advice/own_rings.h"

namespace advise_cli {

namespace {

// Wraps a text in guillemets; the error messages below quote the user's text with it.
std::string quoted(std::string_view text) {
  return "«" + std::string(text) + "»";
}

// An option as this program spells it: one of the vocabulary's, or one of
// its own flags, which say what the program does rather than what it advises on.
struct Option {
  // The vocabulary entry that reads and checks this option's value; help and own_flag are used
  // only when it is null.
  const advice::OptionEntry* entry = nullptr;  // null for a flag of this program's own
  std::string name;                            // "--b"
  std::string_view help = {};                  // for a flag of its own
  // The member of CommandLine that set_flag sets to true, e.g. &CommandLine::help for --help.
  bool CommandLine::*own_flag = nullptr;
  std::string_view alias = {};

  // An own option always counts as a flag that may be given once; a vocabulary entry carries its
  // own kind and its own most.
  bool flag() const { return entry == nullptr || entry->kind == advice::OptionKind::flag; }
  int most() const { return entry != nullptr ? entry->most : 1; }
  std::string value_name() const {
    return entry != nullptr ? advice::option_value_name(*entry) : std::string();
  }
};

// Vocabulary options come first in the vocabulary's order, then --help and --version; index_of
// counts positions in this order and help_text lists the options in it.
std::vector<Option> make_options() {
  std::vector<Option> options;
  for (const advice::OptionEntry& entry : advice::options_vocabulary())
    options.push_back({&entry, "--" + std::string(entry.name)});
  options.push_back({nullptr, "--help", "this text", &CommandLine::help, "-h"});
  options.push_back({nullptr, "--version", "the program's version", &CommandLine::version});
  return options;
}

// Built once, so the pointers find_option returns, and the indices index_of derives from them,
// stay valid for the program's life.
const std::vector<Option>& options() {
  static const std::vector<Option> kOptions = make_options();
  return kOptions;
}

// Compares the whole spelling or the alias; callers pass the text before any '=', so
// --material=N87 looks up --material.
const Option* find_option(std::string_view name) {
  const std::vector<Option>& all = options();
  const auto found = std::find_if(all.begin(), all.end(), [&](const Option& o) {
    return o.name == name || (!o.alias.empty() && o.alias == name);
  });
  return found == all.end() ? nullptr : &*found;
}

// Apart from the own flags, only the vocabulary's all and json entries set a field of the line
// here.
void set_flag(const Option& o, CommandLine& line) {
  if (o.own_flag != nullptr) line.*o.own_flag = true;
  if (o.entry != nullptr && o.entry->id == advice::OptionId::all) line.all = true;
  if (o.entry != nullptr && o.entry->id == advice::OptionId::json) line.json = true;
}

// Applies the option's value to the line; the error names the option.
std::string read(const Option& o, std::string_view text, CommandLine& line) {
  // Needs a vocabulary entry; only non-flag options reach it, and a fault comes back prefixed with
  // the option, as in "--material: …".
  const std::optional<advice::OptionFault> fault = advice::read_option(*o.entry, text, line);
  return fault ? o.name + ": " + fault->sentence : std::string();
}

// A most of 1 gives "задан дважды"; a most of 3, as for --load, gives "задан больше 3 раз".
std::string given_too_often(const Option& o) {
  return "параметр " + o.name +
         (o.most() == 1 ? " задан дважды" : " задан больше " + std::to_string(o.most()) + " раз");
}

std::string material_names(std::span<const advice::Ferrite> materials) {
  std::string names;
  for (const advice::Ferrite& material : materials)
    names += (names.empty() ? "" : ", ") + material.name;
  return names;
}

}  // namespace

namespace {

using Given = std::vector<int>;

// The option's position in the options table; the pointer must point into options(), as
// find_option's pointers do.
std::size_t index_of(const Option* option) {
  return static_cast<std::size_t>(option - options().data());
}

// The design's options the arguments do not give; a value that is wrong names the file.
std::string apply_design(const advice::SavedDesign& design, std::string_view file,
                         const Given& given, Given& from_design, ParsedCommandLine& parsed) {
  for (const advice::DesignOption& option : design.options) {
    const Option* o = find_option("--" + option.name);
    // An unknown option, or one not marked in_design, does not fail the file; it is listed in
    // skipped as "options." followed by its key.
    if (o == nullptr || o->entry == nullptr || !o->entry->in_design) {
      parsed.skipped.push_back("options." + advice::key_text(option.name));
      continue;
    }
    // Any appearance of the option in the arguments makes the design's value give way entirely,
    // even for an option that may be given several times.
    if (given[index_of(o)] > 0 || option.texts.empty()) continue;
    const std::string where = "Файл «" + std::string(file) + "»: ";
    if (option.texts.size() > static_cast<std::size_t>(o->most()))
      return where + given_too_often(*o);
    for (const std::string& text : option.texts)
      if (std::string error = read(*o, text, parsed.line); !error.empty()) return where + error;
    // Marks the option as supplied, so the required check after the arguments accepts it.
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
  Given given(options().size());
  // Stops at "--" as the parse does; unknown or stray arguments are passed over here, and the
  // parse reports them.
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    const Option* option = arg.starts_with("-") ? find_option(arg.substr(0, equals)) : nullptr;
    if (option == nullptr) continue;
    ++given[index_of(option)];
    // A value-taking option without '=' owns the next argument: "--material N87" counts --material
    // once and never looks at N87.
    if (!option->flag() && equals == std::string_view::npos) ++i;  // its value
  }
  return given;
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string_view> args,
                                     const advice::SavedDesign* design,
                                     std::string_view design_file) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.line;
  Given from_design(options().size());
  // The design goes first, and the arguments are read afterwards; a design error stops the loop
  // below before any argument is read.
  if (design != nullptr)
    parsed.error = apply_design(*design, design_file, given_by(args), from_design, parsed);
  Given given(options().size());
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const std::string_view arg = args[i];
    // Only the first "--" ends the options; after it every argument, a second "--" included, is
    // reported as a stray argument.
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
    const std::string& name = option->name;
    // Counted before the value is read, so a repeated option is refused even when it repeats the
    // same value.
    if (++given[index_of(option)] > option->most()) {
      parsed.error = given_too_often(*option);
      break;
    }
    if (option->flag()) {
      if (equals != std::string_view::npos) {
        parsed.error = "параметр " + name + " не принимает значения";
        break;
      }
      set_flag(*option, line);
      // --help or --version returns at once, skipping the remaining arguments and the required
      // check.
      if (line.help || line.version) return parsed;
      continue;
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even when it starts with '-', so a negative number
      // can follow the option.
      value = args[++i];
    } else {
      parsed.error = "параметру " + name + " нужно значение";
      break;
    }
    parsed.error = read(*option, value, line);
  }
  // The loop stops at the first missing required option, so only that one is reported.
  for (std::size_t k = 0; k < options().size() && parsed.error.empty(); ++k) {
    const Option& o = options()[k];
    // A design named but not yet read may hold them.
    if (o.entry != nullptr && o.entry->required && given[k] == 0 && from_design[k] == 0 &&
        (design != nullptr || line.design_file.empty()))
      parsed.error = "не задан " + o.name + "=" + o.value_name();
  }
  // A duty limit means nothing to a bridge that runs free.
  const std::size_t duty = index_of(find_option("--duty-max"));
  // Only --duty-max given among the arguments triggers this check, against the regulation left
  // once both the design and the arguments are applied.
  if (parsed.error.empty() && given[duty] > 0 &&
      line.options.converter.regulation != advice::Regulation::pwm)
    parsed.error = "параметр --duty-max — только вместе с --regulation=pwm";
  return parsed;
}

// The usage line names each required option with '=' and its value name; every option then gets
// its own help line below it.
std::string help_text() {
  std::string usage = "usage: zelovit-advise";
  std::string lines;
  for (const Option& o : options()) {
    std::string spelt(o.name);
    if (!o.value_name().empty()) spelt.append("=").append(o.value_name());
    if (o.entry != nullptr && o.entry->required) usage.append(" ").append(spelt);
    if (!o.alias.empty()) spelt.insert(0, std::string(o.alias).append(", "));
    // Pads the spelling to at least 16 characters: "-h, --help" has 10, so it becomes 16, and with
    // the two-space indent the help text starts in column 18, which the continuation lines match.
    spelt.resize(std::max<std::size_t>(spelt.size() + 1, 16), ' ');
    lines.append("  ").append(spelt);
    // Continuation lines stand under the first line's text.
    const std::string help =
        o.entry != nullptr ? advice::option_help(*o.entry) : std::string(o.help);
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
  // Cleared first, so a line resolved again after its name changes keeps no earlier material; an
  // empty name means no material.
  line.options.material.reset();
  if (line.material_name.empty()) return {};
  if (const advice::Ferrite* found = advice::find_own_first(line.material_name, own_materials)) {
    line.options.material = *found;
    return {};
  }
  std::string known = material_names(advice::ferrites());
  // The error lists own material names before the standard ones, the two groups separated by "; ".
  if (!own_materials.empty()) known = material_names(own_materials) + "; " + known;
  return "--material: " + quoted(line.material_name) + " — нет такого материала (" + known + ")";
}

std::vector<advice::Ring> rings_to_consider(const CommandLine& line,
                                            std::span<const advice::Ring> own_rings) {
  // A rings file given without --series implies only own rings; once a series is given, the
  // standard rings stay unless only_own was set.
  const bool only_own = line.only_own || (!line.series_given && !line.rings_file.empty());
  return advice::rings_to_consider(line.series, own_rings, only_own);
}

}  // namespace advise_cli
