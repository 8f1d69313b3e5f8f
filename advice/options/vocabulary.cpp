/*
 * Holds the table of every option and reads a typed value into OptionValues through it.
 * read_option passes an entry that has an apply function to that function, and any other non-flag
 * entry to read_number, which checks the entry's kind and range and writes through its number or
 * whole accessor. Each accessor template binds one member pointer, so the table can hold plain
 * function pointers. option() indexes the table by OptionId, so the table's order must follow the
 * enum's. option_help and option_value_name build help text from the same entries, filling in
 * choice names, ranges and defaults read from a default OptionValues.
 */
#include "advice/options/vocabulary.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <vector>

#include "advice/ferrite.h"
#include "advice/options/choices.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"
#include "engine/float_chars.h"

namespace advice {

// The series are named by their table of choices, which knows the catalogue's
// Series; the catalogue cannot know the tables without a cycle.
std::string_view series_name(Series series) {
  // The user series has no entry in kSeriesChoices, so it is named here before the table is asked.
  return series == Series::user ? "user" : choice_name(kSeriesChoices, series);
}

namespace {

// The part defaults to whole, for a value that is not split in two.
OptionFault fault(std::string sentence, OptionPart part = OptionPart::whole) {
  return {part, std::move(sentence)};
}

// A number, or the sentence saying why the text is not one.
std::optional<double> number(std::string_view text, std::optional<OptionFault>& wrong,
                             std::string_view part_words = {},
                             OptionPart part = OptionPart::whole) {
  // On failure wrong is set and the empty optional is still returned, so each caller tests the
  // result and returns wrong; part_words goes before the sentence to say which half of a split
  // value it is about.
  const std::optional<double> value = parse_decimal(text);
  if (!value) wrong = fault(std::string(part_words) + not_a_number_text(text), part);
  return value;
}

// Serves positive, in_range and whole_in_range entries. Positive needs only a value above zero;
// the other two need range.holds, and whole_in_range also a value with no fraction. E.g.
// tape_layers "2,5" parses to 2.5, which differs from floor 2, so the sentence gets the
// whole-number words before the allowed range.
std::optional<OptionFault> read_number(const OptionEntry& o, std::string_view text,
                                       OptionValues& into) {
  std::optional<OptionFault> wrong;
  const std::optional<double> value = number(text, wrong);
  if (!value) return wrong;
  const bool whole = o.kind == OptionKind::whole_in_range;
  // Written as !(x > 0) so that a NaN, for which every comparison is false, is refused as well.
  if (o.kind == OptionKind::positive && !(*value > 0))
    return fault(quoted(text) + " — " + std::string(kNotAboveZeroText));
  // The negated test also refuses NaN, since holds compares with >= and <=.
  if (o.kind != OptionKind::positive &&
      !(o.range.holds(*value) && (!whole || *value == std::floor(*value))))
    return fault(quoted(text) + " — " + (whole ? "нужно целое число, " : "") +
                 allowed_text(o.range));
  // Within its range and whole, the number is an int exactly.
  if (whole)
    o.whole(into) = static_cast<int>(*value);
  else
    o.number(into) = *value;
  // No fault: the value is written through exactly one of the two accessors.
  return std::nullopt;
}

// One of `choices` by its name, into `target`.
template <typename T, std::size_t N>
std::optional<OptionFault> read_choice(const std::array<Choice<T>, N>& choices,
                                       std::string_view text, T& target) {
  // A null result means no name of the table matched; the fault then lists every name the table
  // has.
  const Choice<T>* chosen = choice_named(choices, text);
  if (chosen == nullptr) return fault(quoted(text) + " — нужно " + choice_names_text(choices));
  target = chosen->value;
  return std::nullopt;
}

std::optional<OptionFault> apply_grade(std::string_view text, OptionValues& into) {
  // Grade, regulation and rectifier write straight into their target, which read_choice leaves
  // untouched on a fault.
  return read_choice(kGradeChoices, text, into.options.grade);
}

std::optional<OptionFault> apply_regulation(std::string_view text, OptionValues& into) {
  return read_choice(kRegulationChoices, text, into.options.converter.regulation);
}

std::optional<OptionFault> apply_rectifier(std::string_view text, OptionValues& into) {
  return read_choice(kRectifierChoices, text, into.options.converter.rectifier);
}

std::optional<OptionFault> apply_insulation(std::string_view text, OptionValues& into) {
  // Read into a local first and assigned only on success, so a refused name leaves the option as
  // it was.
  Insulation insulation{};
  std::optional<OptionFault> wrong = read_choice(kInsulationChoices, text, insulation);
  if (!wrong) into.options.insulation = insulation;
  return wrong;
}

// VOLTS:AMPS, after the loads already used.
std::optional<OptionFault> apply_load(std::string_view text, OptionValues& into) {
  // Without a colon the text is refused before either half is parsed.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos)
    return fault(quoted(text) + " — нужно НАПРЯЖЕНИЕ:ТОК, например 12:2");
  std::array<Load, 3>& loads = into.inputs.loads;
  // The slot is the count of used loads; e.g. after "12:2" and "5:1" the count is 2 and the next
  // load goes to loads[2].
  const auto used = static_cast<std::size_t>(
      std::count_if(loads.begin(), loads.end(), [](const Load& l) { return l.used(); }));
  // The option is given at most three times, so that there is a place for each.
  assert(used < loads.size());
  // "12:" gives an empty current, which number() refuses with the current's part.
  return read_load(text.substr(0, colon), text.substr(colon + 1), loads.at(used));
}

// U, or a range MIN..MAX.
std::optional<OptionFault> apply_supply(std::string_view text, OptionValues& into) {
  const std::size_t dots = text.find("..");
  // No ".." means a single voltage, read as the top with no bottom.
  if (dots == std::string_view::npos) return read_supply(std::nullopt, text, into);
  // "141..311" gives bottom "141" and top "311"; dots + 2 skips both dots.
  return read_supply(text.substr(0, dots), text.substr(dots + 2), into);
}

std::optional<OptionFault> apply_series(std::string_view text, OptionValues& into) {
  // Starts from no series, so the list replaces the default of all three instead of adding to it;
  // a refused name leaves the series partly set and still marked given.
  into.series = {false, false, false};
  into.series_given = true;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    // Both sides go through fold_name, so the match is the same whichever way fold_name folds a
    // name.
    const std::string folded = fold_name(name);
    const auto named =
        std::find_if(kSeriesChoices.begin(), kSeriesChoices.end(),
                     [&](const Choice<Series>& c) { return fold_name(c.name) == folded; });
    if (named == kSeriesChoices.end())
      return fault(quoted(name) + " — нет такой серии (" + choice_names_text(kSeriesChoices) + ")");
    // The index is the name's place in kSeriesChoices, the same order series_text reads back.
    into.series[static_cast<std::size_t>(named - kSeriesChoices.begin())] = true;
    // The last name has no comma after it, which ends the list.
    if (comma == std::string_view::npos) return std::nullopt;
    text.remove_prefix(comma + 1);
  }
}

// A file's name, which the option must give, into `member`.
template <std::string OptionValues::*member>
std::optional<OptionFault> apply_file(std::string_view text, OptionValues& into) {
  // An empty name is refused; any other text is stored as given, with no check that the file
  // exists.
  if (text.empty()) return fault("не назван файл");
  into.*member = text;
  return std::nullopt;
}

// The name is looked up once the user's materials file has been read.
std::optional<OptionFault> apply_material(std::string_view text, OptionValues& into) {
  // Only a non-empty, printable name is required here.
  if (text.empty()) return fault("не назван материал");
  if (!printable_utf8(text)) return fault("не название материала");
  into.material_name = text;
  return std::nullopt;
}

// Each instantiation is its own function with the signature of OptionEntry::number, so the table
// stores the member access as a plain function pointer.
template <double Inputs::*member>
double& input(OptionValues& values) {
  return values.inputs.*member;
}

template <double Options::*member>
double& setting(OptionValues& values) {
  return values.options.*member;
}

template <double Converter::*member>
double& converter(OptionValues& values) {
  return values.options.converter.*member;
}

// The tape's members lie one level deeper than Options, so they get functions of their own rather
// than a template.
double& tape_thickness(OptionValues& values) {
  return values.options.tape.thickness_mm;
}

int& tape_layers(OptionValues& values) {
  return values.options.tape.layers;
}

using Id = OptionId;
using Kind = OptionKind;

// clang-format off
const OptionEntry kVocabulary[] = {
    {.id = Id::b, .name = "b", .value_name = "T", .help = "flux density B max, tesla",
     .kind = Kind::positive, .number = input<&Inputs::b_max_t>, .required = true},
    {.id = Id::supply, .name = "supply", .value_name = "V",
     .help = "DC supply voltage of the half bridge, or its\n"
             "range MIN..MAX; the primary is sized at MAX",
     .kind = Kind::supply, .apply = apply_supply, .required = true},
    {.id = Id::freq, .name = "freq", .value_name = "kHz", .help = "conversion frequency",
     .kind = Kind::positive, .number = input<&Inputs::f_khz>, .required = true},
    {.id = Id::load, .name = "load", .value_name = "V:A",
     .help = "a load: voltage and current; one to three",
     .kind = Kind::load, .apply = apply_load, .most = 3, .required = true},
    {.id = Id::ku, .name = "ku", .value_name = "K", .help = "share of the hole the copper may fill",
     .kind = Kind::in_range, .range = kKuRange, .number = setting<&Options::ku>},
    {.id = Id::grade, .name = "grade", .help = "enamel grade of the wire (2)",
     .kind = Kind::choice, .apply = apply_grade},
    {.id = Id::temp, .name = "temp", .value_name = "C",
     .help = "winding temperature for skin depth and resistance, °C",
     .kind = Kind::in_range, .range = kWindingTempRange,
     .number = setting<&Options::winding_temp_c>},
    {.id = Id::coat, .name = "coat", .value_name = "mm", .help = "the ring's coating per side",
     .kind = Kind::in_range, .range = kCoatRange, .number = setting<&Options::coat_mm>},
    {.id = Id::series, .name = "series", .value_name = "LIST",
     .help = "standard series to consider, of К (or K), R, TX (all)",
     .kind = Kind::series, .apply = apply_series},
    {.id = Id::rings, .name = "rings", .value_name = "FILE",
     .help = "your own rings, one a line: name TAB D TAB d TAB h (mm);\n"
             "without --series only these are considered",
     .kind = Kind::file, .apply = apply_file<&OptionValues::rings_file>, .in_design = false},
    {.id = Id::material, .name = "material", .value_name = "NAME",
     .help = "core ferrite for loss, temperature and inductance, of --materials or:",
     .kind = Kind::material, .apply = apply_material},
    {.id = Id::materials, .name = "materials", .value_name = "FILE",
     .help = "your own ferrites, one 'material' line each with its 'loss' lines\n"
             "(see zelovit-advise(1))",
     .kind = Kind::file, .apply = apply_file<&OptionValues::materials_file>, .in_design = false},
    {.id = Id::ambient, .name = "ambient", .value_name = "C", .help = "air around the ring, °C",
     .kind = Kind::in_range, .range = kAmbientRange, .number = setting<&Options::ambient_c>},
    {.id = Id::max_rise, .name = "max-rise", .value_name = "K",
     .help = "temperature rise allowed, K",
     .kind = Kind::in_range, .range = kMaxRiseRange, .number = setting<&Options::max_rise_k>},
    {.id = Id::insulation, .name = "insulation",
     .help = "between primary and secondaries: triple-insulated secondaries,\n"
             "tape over the primary, or enamel alone ({0} above 60 V, else {2})",
     .kind = Kind::choice, .apply = apply_insulation},
    {.id = Id::tape_layers, .name = "tape-layers", .value_name = "N",
     .help = "layers of tape, half-lapped",
     .kind = Kind::whole_in_range, .range = kTapeLayersRange, .whole = tape_layers},
    {.id = Id::tape_thickness, .name = "tape-thickness", .value_name = "mm",
     .help = "the tape's thickness",
     .kind = Kind::in_range, .range = kTapeThicknessRange, .number = tape_thickness},
    {.id = Id::leads, .name = "leads", .value_name = "mm",
     .help = "each lead of a winding, added to the wire to cut",
     .kind = Kind::in_range, .range = kLeadsRange, .number = setting<&Options::leads_mm>},
    {.id = Id::tolerance, .name = "tolerance", .value_name = "P",
     .help = "how far each output may be from its voltage, ±%",
     .kind = Kind::in_range, .range = kToleranceRange, .number = setting<&Options::tolerance_pct>},
    {.id = Id::regulation, .name = "regulation",
     .help = "{0}: free-running at fixed duty, outputs follow the supply ({0});\n"
             "{1}: secondaries sized at MIN and --duty-max, regulated down",
     .kind = Kind::choice, .apply = apply_regulation},
    {.id = Id::duty_max, .name = "duty-max", .value_name = "D",
     .help = "with pwm, the largest total duty of the two half-periods",
     .kind = Kind::in_range, .range = kDutyMaxRange, .number = converter<&Converter::duty_max>},
    {.id = Id::rectifier, .name = "rectifier",
     .help = "{0}: not counted ({0}); {1} drops 2 Vf, {2} Vf\n"
             "and has two halves of N2 turns each",
     .kind = Kind::choice, .apply = apply_rectifier},
    {.id = Id::diode_drop, .name = "diode-drop", .value_name = "V",
     .help = "forward drop Vf of one diode",
     .kind = Kind::in_range, .range = kDiodeDropRange,
     .number = converter<&Converter::diode_drop_v>},
    {.id = Id::design, .name = "design", .value_name = "FILE",
     .help = "a design saved by zelovit-advisor (*.zelovit); the options given\n"
             "beside it take the place of its values",
     .kind = Kind::file, .apply = apply_file<&OptionValues::design_file>, .in_design = false},
    {.id = Id::all, .name = "all", .help = "list the rings that are too small as well",
     .kind = Kind::flag, .in_design = false},
    {.id = Id::json, .name = "json", .help = "everything as JSON instead of the table",
     .kind = Kind::flag, .in_design = false},
};
// clang-format on

// As the manual page writes numbers: "0.05", the shortest text that reads back.
std::string english_number(double value) {
  char buffer[32];
  // The string is built from buffer up to result.ptr, the end of what was written, so no
  // terminator is needed.
  const auto result = engine::to_chars_shortest(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::span<const OptionEntry> options_vocabulary() {
  return kVocabulary;
}

// Indexes by the enum's value; the assert is the only check that the table's order follows the
// enum's.
const OptionEntry& option(OptionId id) {
  const OptionEntry& entry = kVocabulary[static_cast<std::size_t>(id)];
  assert(entry.id == id);
  return entry;
}

// A linear search by exact name, without "--": "--ku" or "KU" finds nothing and gives nullptr.
const OptionEntry* find_option(std::string_view name) {
  const auto found = std::find_if(std::begin(kVocabulary), std::end(kVocabulary),
                                  [&](const OptionEntry& o) { return o.name == name; });
  return found == std::end(kVocabulary) ? nullptr : found;
}

std::optional<OptionFault> read_option(const OptionEntry& entry, std::string_view text,
                                       OptionValues& into) {
  // A flag takes no value, so callers must not pass one here.
  assert(entry.kind != OptionKind::flag);
  // Every non-flag entry in the table has either apply or a number or whole accessor, so one of
  // the two paths always writes.
  if (entry.apply != nullptr) return entry.apply(text, into);
  return read_number(entry, text, into);
}

std::optional<OptionFault> read_load(std::string_view voltage, std::string_view current,
                                     Load& into) {
  std::optional<OptionFault> wrong;
  // The voltage is parsed and checked before the current, so a text wrong in both gets the
  // voltage's fault.
  const std::optional<double> u = number(voltage, wrong, "напряжение ", OptionPart::first);
  if (!u) return wrong;
  // Refuses negatives and NaN alike; zero is allowed.
  if (!(*u >= 0))
    return fault("напряжение " + quoted(voltage) + " — " + std::string(kBelowZeroText),
                 OptionPart::first);
  const std::optional<double> i = number(current, wrong, "ток ", OptionPart::second);
  if (!i) return wrong;
  if (!(*i >= 0))
    return fault("ток " + quoted(current) + " — " + std::string(kBelowZeroText),
                 OptionPart::second);
  // Zero volts is allowed only with zero current: "0:0" is an unused load, "0:1" a fault on the
  // first part.
  if (*u == 0 && *i != 0)
    return fault("напряжение " + quoted(voltage) + " — у нагрузки с током должно быть больше нуля",
                 OptionPart::first);
  // Written only once both halves pass, so a refused load leaves its slot as it was.
  into = {*u, *i};
  return std::nullopt;
}

std::optional<OptionFault> read_supply(std::optional<std::string_view> bottom, std::string_view top,
                                       OptionValues& into) {
  // The top is the second part only when a range was given; alone it is the whole value.
  const OptionPart top_part = bottom ? OptionPart::second : OptionPart::whole;
  std::optional<OptionFault> wrong;
  const std::optional<double> high = number(top, wrong, {}, top_part);
  if (!high) return wrong;
  if (!(*high > 0)) return fault(quoted(top) + " — " + std::string(kNotAboveZeroText), top_part);
  // The top is stored before the bottom is read, so a refused bottom leaves the new top already
  // set.
  into.inputs.u_supply_v = *high;
  if (!bottom) return std::nullopt;
  const std::optional<double> low = number(*bottom, wrong, "нижний предел ", OptionPart::first);
  if (!low) return wrong;
  if (!(*low > 0))
    return fault("нижний предел " + quoted(*bottom) + " — " + std::string(kNotAboveZeroText),
                 OptionPart::first);
  // Equal ends are allowed; "311..141" is refused on the first part.
  if (*low > *high)
    return fault("нижний предел " + quoted(*bottom) + " больше верхнего " + quoted(top),
                 OptionPart::first);
  // Written only for a range; a lone voltage leaves supply_min_v as it was.
  into.options.converter.supply_min_v = *low;
  return std::nullopt;
}

namespace {

template <typename T, std::size_t N>
std::vector<std::string_view> names_of(const std::array<Choice<T>, N>& choices) {
  std::vector<std::string_view> names;
  // The names are copied in table order, which is the order "{k}" in the help counts by.
  for (const Choice<T>& choice : choices) names.push_back(choice.name);
  return names;
}

// The names of the choice's table, in its order; none for an option of another kind.
std::vector<std::string_view> choice_names(OptionId id) {
  // Only grade, insulation, regulation and rectifier have choice tables; any other id gets an
  // empty list.
  switch (id) {
    case OptionId::grade:
      return names_of(kGradeChoices);
    case OptionId::insulation:
      return names_of(kInsulationChoices);
    case OptionId::regulation:
      return names_of(kRegulationChoices);
    case OptionId::rectifier:
      return names_of(kRectifierChoices);
    default:
      return {};
  }
}

}  // namespace

std::string option_value_name(const OptionEntry& entry) {
  std::string name(entry.value_name);
  for (const std::string_view choice : choice_names(entry.id))
    name.append(name.empty() ? "" : "|").append(choice);
  return name;
}

std::string option_help(const OptionEntry& entry) {
  // "{k}" the k-th name of the choice's table, k a single digit.
  std::string help;
  const std::vector<std::string_view> choices = choice_names(entry.id);
  std::string_view rest = entry.help;
  for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
    // k is the single character after the brace less '0'; the assert checks it indexes a name and
    // that "}" follows.
    const std::size_t k = static_cast<std::size_t>(rest.substr(open + 1, 1).front() - '0');
    assert(k < choices.size() && rest.substr(open + 2, 1) == "}");
    help.append(rest.substr(0, open)).append(choices[k]);
    // open + 3 drops the three characters "{k}".
    rest.remove_prefix(open + 3);
  }
  help.append(rest);
  if (entry.kind == OptionKind::in_range || entry.kind == OptionKind::whole_in_range) {
    OptionValues defaults;
    // The default is read by calling the entry's own accessor on a default-constructed
    // OptionValues, so it shows whatever those members start at; a whole entry's int is widened to
    // double.
    const double given = entry.whole != nullptr ? entry.whole(defaults) : entry.number(defaults);
    // E.g. ku gives ", 0.05…0.7 (0.3)" after its help.
    help += ", " + english_number(entry.range.low) + "…" + english_number(entry.range.high) + " (" +
            english_number(given) + ")";
  }
  if (entry.kind == OptionKind::material) {
    std::string names;
    // The built-in ferrites by name, on a line of their own after the help.
    for (const Ferrite& material : ferrites())
      names.append(names.empty() ? "" : ", ").append(material.name);
    help += "\n" + names;
  }
  return help;
}

std::string series_text(const std::array<bool, 3>& series) {
  std::string text;
  for (std::size_t k = 0; k < series.size(); ++k)
    if (series[k]) text.append(text.empty() ? "" : ",").append(kSeriesChoices[k].name);
  return text;
}

}  // namespace advice
