/*
 * Reads and writes the saved-design JSON. read_design parses the whole text with parse_json, then
 * read_top walks the tree: it checks format and version first, then descends into options,
 * only_own, ring and rings. Each reader fills the SavedDesign in place and returns the first Fault
 * it meets, which read_design turns into a DesignFileError after dropping everything read so far.
 * Keys that are not in kTopKeys or kRingKeys are not faults: their paths collect in
 * DesignFile::unknown for skipped_text. design_text writes the same shape back, and read_design
 * accepts it.
 */
#include "advice/formats/design_file.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "advice/formats/json_reader.h"
#include "advice/formats/json_writer.h"
#include "advice/formats/rings_file.h"
#include "advice/words/typed_text.h"

namespace advice {

namespace {

using Problem = DesignFileError::Problem;
using Kind = JsonValue::Kind;
using Field = RingsFileError::Field;

// The first thing wrong with a file, before the file name is added in DesignFileError; `where` is
// a path such as "rings[0].D", empty for the whole file.
struct Fault {
  Problem problem;
  std::string where;
  std::string detail;
};

// Every top-level key read_top knows; any other key goes into DesignFile::unknown instead of
// failing.
constexpr std::array<std::string_view, 6> kTopKeys = {"format",   "version", "options",
                                                      "only_own", "ring",    "rings"};

// The keys of a ring, in the order of RingsFileError's fields.
constexpr std::array<std::string_view, 9> kRingKeys = {
    "name", "D", "d", "h", "quantity", "material", "mu", "test_inductance_uh", "test_turns"};

// Relies on kRingKeys following the field order; at() throws for a field past the ninth instead of
// reading beyond the array.
std::string_view key_of(Field field) {
  return kRingKeys.at(static_cast<std::size_t>(field));
}

// The detail puts what was wanted before the kind found, as json_kind_text names it, so an option
// written as 0.3 reports that a string was wanted and a number was found.
Fault wrong_kind(std::string where, std::string_view wanted, const JsonValue& found) {
  return {Problem::wrong_kind, std::move(where),
          std::string(wanted) + ", а здесь " + std::string(json_kind_text(found.kind))};
}

// True for 3.0, false for 2.5; used to turn down a fractional version.
bool is_whole(double value) {
  return std::trunc(value) == value;
}

// A text that is what a user types: printable UTF-8, no control characters.
std::optional<Fault> read_text(const JsonValue& value, const std::string& where,
                               std::string& text) {
  // On a fault `text` is left untouched; the caller's freshly added element stays empty, and
  // read_design discards the whole design anyway.
  if (value.kind != Kind::string) return wrong_kind(where, "нужна строка", value);
  if (!printable_utf8(value.text))
    return Fault{Problem::bad_value, where, "есть управляющие символы"};
  text = value.text;
  return std::nullopt;
}

std::optional<Fault> read_options(const JsonValue& value, SavedDesign& design) {
  if (value.kind != Kind::object) return wrong_kind("options", "нужен объект", value);
  // The reader refuses duplicate keys, so each option name arrives once. The option is added
  // before its texts are checked; a fault drops the whole design, so the half-filled entry never
  // reaches a caller.
  for (const JsonMember& member : value.members) {
    const std::string where = "options." + key_text(member.key);
    DesignOption& option = design.options.emplace_back();
    option.name = member.key;
    // A lone string becomes one text; design_text writes a one-text option back as a plain string,
    // so the shape survives a round trip.
    if (member.value.kind == Kind::string) {
      if (auto fault = read_text(member.value, where, option.texts.emplace_back())) return fault;
      continue;
    }
    if (member.value.kind != Kind::array)
      return wrong_kind(where, "нужна строка или список строк", member.value);
    // An empty list gives an option with no texts, which design_text writes back as an empty list.
    // Each item's path carries its index, e.g. "options.load[1]".
    for (std::size_t i = 0; i < member.value.items.size(); ++i)
      if (auto fault = read_text(member.value.items[i], where + "[" + std::to_string(i) + "]",
                                 option.texts.emplace_back()))
        return fault;
  }
  return std::nullopt;
}

// A number of a ring within its field's bounds.
std::optional<Fault> read_ring_number(const JsonValue& ring, Field field, const std::string& at,
                                      double& value) {
  // `found` is dereferenced without a test, so callers check that the key exists first. The bounds
  // come from ring_value_problem, as for the rings file, and the message echoes the number through
  // json_number.
  const std::string where = at + "." + std::string(key_of(field));
  const JsonValue* found = ring.member(key_of(field));
  if (found->kind != Kind::number) return wrong_kind(where, "нужно число", *found);
  if (const std::optional<RingsFileError::Problem> problem =
          ring_value_problem(field, found->number))
    return Fault{Problem::bad_value, where,
                 json_number(found->number) + " — " + ring_problem_text(*problem, field)};
  value = found->number;
  return std::nullopt;
}

std::optional<Fault> read_ring(const JsonValue& value, const std::string& at, Ring& ring,
                               TestWinding& test, std::vector<std::string>& unknown) {
  if (value.kind != Kind::object) return wrong_kind(at, "нужен объект", value);
  // Unknown ring keys are recorded rather than refused, as paths such as "rings[0].colour".
  for (const JsonMember& member : value.members)
    if (std::find(kRingKeys.begin(), kRingKeys.end(), member.key) == kRingKeys.end())
      unknown.push_back(at + "." + key_text(member.key));
  // Only name and the three dimensions are required; any other field that is absent leaves the
  // Ring's member as it was.
  for (const Field needed : {Field::name, Field::outer_d, Field::inner_d, Field::height})
    if (value.member(key_of(needed)) == nullptr)
      return Fault{Problem::bad_value, at, "нет ключа «" + std::string(key_of(needed)) + "»"};
  std::string name;
  if (auto fault = read_text(*value.member("name"), at + ".name", name)) return fault;
  if (const std::optional<RingsFileError::Problem> problem = ring_name_problem(name))
    return Fault{Problem::bad_value, at + ".name", ring_problem_text(*problem, Field::name)};
  ring.name = name;
  // Every ring read from a design file is marked as the user's.
  ring.series = Series::user;
  // Indexed by a field's distance from outer_d, so outer_d, inner_d and height must stay
  // consecutive in Field.
  double* dimensions[] = {&ring.outer_d_mm, &ring.inner_d_mm, &ring.height_mm};
  for (const Field field : {Field::outer_d, Field::inner_d, Field::height})
    if (auto fault = read_ring_number(value, field, at, *dimensions[field - Field::outer_d]))
      return fault;
  // Checked only after both diameters pass their own bounds; D 20 with d 20 fails here, reported
  // at "rings[i].d".
  if (ring.inner_d_mm >= ring.outer_d_mm)
    return Fault{Problem::bad_value, at + ".d",
                 ring_problem_text(RingsFileError::Problem::not_below_outer, Field::inner_d)};
  double number = 0;
  if (value.member("quantity") != nullptr) {
    if (auto fault = read_ring_number(value, Field::quantity, at, number)) return fault;
    // The bounds check in read_ring_number has already run, so the cast only sees a value that
    // passed quantity's rules.
    ring.quantity = static_cast<int>(number);
  }
  if (const JsonValue* material = value.member("material")) {
    if (auto fault = read_text(*material, at + ".material", ring.material)) return fault;
  }
  const bool has_l = value.member("test_inductance_uh") != nullptr;
  const bool has_n = value.member("test_turns") != nullptr;
  // Inductance and turns come as a pair: one without the other is refused at the ring's own path.
  if (has_l != has_n)
    return Fault{Problem::bad_value, at,
                 ring_problem_text(RingsFileError::Problem::test_half, Field::test_inductance)};
  if (has_l) {
    if (auto fault = read_ring_number(value, Field::test_inductance, at, test.inductance_uh))
      return fault;
    if (auto fault = read_ring_number(value, Field::test_turns, at, number)) return fault;
    test.turns = static_cast<int>(number);
  }
  // mu is refused when a test winding is given, because mu is then computed from the winding
  // below; this is also why ring_json never writes both.
  if (value.member("mu") != nullptr) {
    if (test.given())
      return Fault{Problem::bad_value, at + ".mu",
                   ring_problem_text(RingsFileError::Problem::mu_twice, Field::mu)};
    if (auto fault = read_ring_number(value, Field::mu, at, ring.mu)) return fault;
  }
  // With a test winding, mu comes from mu_from_test_winding, using the dimensions just read.
  if (test.given()) ring.mu = mu_from_test_winding(ring, test);
  return std::nullopt;
}

std::optional<Fault> read_rings(const JsonValue& value, SavedDesign& design,
                                std::vector<std::string>& unknown) {
  if (value.kind != Kind::array) return wrong_kind("rings", "нужен список", value);
  // rings and tests grow together, one TestWinding per Ring, which keeps the index pairing that
  // SavedDesign promises.
  for (std::size_t i = 0; i < value.items.size(); ++i)
    if (auto fault = read_ring(value.items[i], "rings[" + std::to_string(i) + "]",
                               design.rings.emplace_back(), design.tests.emplace_back(), unknown))
      return fault;
  return std::nullopt;
}

std::optional<Fault> read_version(const JsonValue& top, int& version) {
  const JsonValue* value = top.member("version");
  // A missing, non-numeric, fractional or out-of-range version gives bad_version; the 1e6 ceiling
  // keeps the cast to int in range. A version of 2 is accepted here and only remarked on by
  // skipped_text.
  if (value == nullptr || value->kind != Kind::number || !is_whole(value->number) ||
      value->number < 1 || value->number > 1e6)
    return Fault{Problem::bad_version, "version", {}};
  version = static_cast<int>(value->number);
  return std::nullopt;
}

std::optional<Fault> read_top(const JsonValue& top, DesignFile& file) {
  const JsonValue* format = top.member("format");
  // member() on a non-object finds nothing, so a top-level array or number lands here as
  // not_a_design, as does any other format string.
  if (top.kind != Kind::object || format == nullptr || format->kind != Kind::string ||
      format->text != kDesignFormat)
    return Fault{Problem::not_a_design, {}, {}};
  // The version is checked before unknown keys are gathered, so a bad version is reported alone.
  if (auto fault = read_version(top, file.version)) return fault;
  for (const JsonMember& member : top.members)
    if (std::find(kTopKeys.begin(), kTopKeys.end(), member.key) == kTopKeys.end())
      file.unknown.push_back(key_text(member.key));
  SavedDesign& design = file.design;
  // Each of these keys is optional; a missing one leaves the SavedDesign default in place.
  if (const JsonValue* options = top.member("options"))
    if (auto fault = read_options(*options, design)) return fault;
  if (const JsonValue* only_own = top.member("only_own")) {
    if (only_own->kind != Kind::boolean)
      return wrong_kind("only_own", "нужно true или false", *only_own);
    design.only_own = only_own->boolean;
  }
  if (const JsonValue* ring = top.member("ring"))
    if (auto fault = read_text(*ring, "ring", design.ring)) return fault;
  if (const JsonValue* rings = top.member("rings"))
    if (auto fault = read_rings(*rings, design, file.unknown)) return fault;
  return std::nullopt;
}

// A ring on one line, with only the keys it has.
void ring_json(JsonWriter& json, const Ring& ring, const TestWinding& test) {
  // Keys are written in kRingKeys' order; quantity is written only above zero and material only
  // when not empty.
  json.open_object(JsonWriter::Layout::one_line);
  json.string("name", ring.name);
  json.number("D", ring.outer_d_mm);
  json.number("d", ring.inner_d_mm);
  json.number("h", ring.height_mm);
  if (ring.quantity > 0) json.integer("quantity", ring.quantity);
  if (!ring.material.empty()) json.string("material", ring.material);
  // The test winding is written instead of mu, because read_ring refuses both together with
  // mu_twice.
  if (test.given()) {
    json.number("test_inductance_uh", test.inductance_uh);
    json.integer("test_turns", test.turns);
  } else if (ring.mu > 0) {
    json.number("mu", ring.mu);
  }
  json.close();
}

}  // namespace

// Linear search in file order; after read_design the names are unique, so the first match is the
// only one.
const DesignOption* SavedDesign::option(std::string_view name) const {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [name](const DesignOption& o) { return o.name == name; });
  return found == options.end() ? nullptr : &*found;
}

std::string DesignFileError::message() const {
  std::string text = "Файл «" + file + "»: ";
  // not_json passes on the reader's line and column, and not_a_design and bad_version have fixed
  // wording; only wrong_kind and bad_value fall through to the general form with where and detail.
  switch (problem) {
    case Problem::not_json:
      return text + "не JSON: " + detail;
    case Problem::not_a_design:
      return text + "это не проект Зеловита (нет \"format\": \"" + std::string(kDesignFormat) +
             "\")";
    case Problem::bad_version:
      return text + "«version» — нужно целое число от 1";
    case Problem::wrong_kind:
    case Problem::bad_value:
      break;
  }
  return text + "«" + where + "» — " + detail;
}

DesignFile read_design(std::string_view content, std::string_view file_name) {
  DesignFile file;
  const JsonParse parsed = parse_json(content);
  std::optional<Fault> fault;
  if (parsed.error)
    fault = Fault{Problem::not_json, {}, parsed.error->message()};
  else
    fault = read_top(parsed.value, file);
  // On any fault the partly filled file is replaced whole, so design, version and unknown come
  // back empty and only error is set.
  if (fault) {
    file = DesignFile{};
    file.error = DesignFileError{std::string(file_name), fault->problem, std::move(fault->where),
                                 std::move(fault->detail)};
  }
  return file;
}

std::string design_text(const SavedDesign& design) {
  JsonWriter json;
  json.open_object();
  json.string("format", kDesignFormat);
  // Always writes this program's version, whatever version the design was read from.
  json.integer("version", kDesignVersion);
  json.key("options");
  json.open_object();
  for (const DesignOption& option : design.options) {
    // A single text is written as a plain string; anything else, including no texts, becomes a
    // one-line list, which mirrors read_options.
    if (option.texts.size() == 1) {
      json.string(option.name, option.texts.front());
      continue;
    }
    json.key(option.name);
    json.open_array(JsonWriter::Layout::one_line);
    for (const std::string& text : option.texts) json.string(text);
    json.close();
  }
  json.close();
  json.boolean("only_own", design.only_own);
  // ring is written even when empty, and it reads back as empty.
  json.string("ring", design.ring);
  json.key("rings");
  json.open_array();
  // A ring past the end of tests gets a default-constructed TestWinding.
  for (std::size_t i = 0; i < design.rings.size(); ++i)
    ring_json(json, design.rings[i], i < design.tests.size() ? design.tests[i] : TestWinding{});
  json.close();
  json.close();
  return std::move(json).text();
}

std::string skipped_text(const DesignFile& file, std::string_view file_name) {
  // Nothing is said when no key was skipped, even for a newer version.
  if (file.unknown.empty()) return {};
  std::string text = "Файл «" + std::string(file_name) + "»";
  // The version note appears only when the file's version is above kDesignVersion.
  if (file.version > kDesignVersion)
    text += " записан более новой версией программы (" + std::to_string(file.version) + ")";
  text += ": пропущено ";
  for (std::size_t i = 0; i < file.unknown.size(); ++i)
    text += (i == 0 ? "«" : ", «") + file.unknown[i] + "»";
  return text;
}

}  // namespace advice
