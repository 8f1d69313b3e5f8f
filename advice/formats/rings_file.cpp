// The rings file (format in rings_file.h): each line through the TAB-separated
// reader, each field checked by the rules a ring's fields share, the first
// fault kept with its file, line and field; and the file written back.
#include "advice/formats/rings_file.h"

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

#include "advice/formats/tsv.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"

namespace advice {

namespace {

constexpr std::size_t kMostRingFields = 9;
using RingFields = std::vector<std::string_view>;

constexpr std::string_view kHeading =
    "# Мои кольца: название, D, d, h (мм); по желанию число колец, феррит, μ,\n"
    "# индуктивность пробной обмотки (мкГн) и её витки. «-» — не задано.\n";

// The fields of a ring's line, the optional ones "-" where not given.
std::vector<std::string> ring_fields(const Ring& ring, const TestWinding& test) {
  const auto number_or_dash = [](double value, bool given) {
    return given ? decimal_text(value) : std::string("-");
  };
  return {ring.name, decimal_text(ring.outer_d_mm), decimal_text(ring.inner_d_mm),
          decimal_text(ring.height_mm), number_or_dash(ring.quantity, ring.quantity > 0),
          ring.material.empty() ? std::string("-") : ring.material,
          // A μ that follows from the test winding is not written twice.
          number_or_dash(ring.mu, ring.mu > 0 && !test.given()),
          number_or_dash(test.inductance_uh, test.given()),
          number_or_dash(test.turns, test.given())};
}

using Problem = RingsFileError::Problem;

using Field = RingsFileError::Field;

// A numeric field's value, or what is wrong with its text.
std::optional<Problem> number_problem(Field field, std::string_view text, double& value) {
  const std::optional<double> parsed = parse_decimal(text);
  if (!parsed) return Problem::not_a_number;
  value = *parsed;
  return ring_value_problem(field, value);
}

bool not_given(std::string_view text) {
  return text == "-";
}

// "-" or «неизвестен», in either case.
bool unknown_material(std::string_view text) {
  return not_given(text) || fold_name(text) == fold_name("неизвестен");
}

// The optional fields after h.
std::optional<std::pair<Field, Problem>> parse_ring_extras(const RingFields& fields, Ring& ring,
                                                           TestWinding& test) {
  const auto given = [&](Field field) {
    return fields.size() > static_cast<std::size_t>(field) && !not_given(fields[field]);
  };
  double value = 0;
  if (given(Field::quantity)) {
    if (auto problem = number_problem(Field::quantity, fields[Field::quantity], value))
      return std::pair(Field::quantity, *problem);
    ring.quantity = static_cast<int>(value);
  }
  if (given(Field::material) && !unknown_material(fields[Field::material])) {
    if (!printable_utf8(fields[Field::material]))
      return std::pair(Field::material, Problem::unprintable);
    ring.material = fields[Field::material];
  }
  if (given(Field::test_inductance) != given(Field::test_turns))
    return std::pair(given(Field::test_turns) ? Field::test_inductance : Field::test_turns,
                     Problem::test_half);
  if (given(Field::test_inductance)) {
    if (auto problem = number_problem(Field::test_inductance, fields[Field::test_inductance],
                                      test.inductance_uh))
      return std::pair(Field::test_inductance, *problem);
    if (auto problem = number_problem(Field::test_turns, fields[Field::test_turns], value))
      return std::pair(Field::test_turns, *problem);
    test.turns = static_cast<int>(value);
  }
  if (given(Field::mu)) {
    if (test.given()) return std::pair(Field::mu, Problem::mu_twice);
    if (auto problem = number_problem(Field::mu, fields[Field::mu], ring.mu))
      return std::pair(Field::mu, *problem);
  }
  if (test.given()) ring.mu = mu_from_test_winding(ring, test);
  return std::nullopt;
}

// The ring on one line's 4 to 9 fields, or the error for the field at fault.
std::optional<RingsFileError> parse_ring_line(const RingFields& fields, Ring& ring,
                                              TestWinding& test) {
  const auto fault = [&fields](int field, Problem problem) {
    RingsFileError error;
    error.problem = problem;
    error.field = field;
    error.written = fields[static_cast<std::size_t>(field)];
    return error;
  };
  if (const std::optional<Problem> problem = ring_name_problem(fields[Field::name]))
    return fault(Field::name, *problem);
  ring.name = fields[Field::name];
  ring.series = Series::user;
  double* dimensions[] = {&ring.outer_d_mm, &ring.inner_d_mm, &ring.height_mm};
  for (const Field field : {Field::outer_d, Field::inner_d, Field::height})
    if (const std::optional<Problem> problem =
            number_problem(field, fields[field], *dimensions[field - Field::outer_d]))
      return fault(field, *problem);
  if (ring.inner_d_mm >= ring.outer_d_mm) return fault(Field::inner_d, Problem::not_below_outer);
  if (const auto extra = parse_ring_extras(fields, ring, test))
    return fault(extra->first, extra->second);
  return std::nullopt;
}

bool is_whole(double value) {
  return std::trunc(value) == value;
}

}  // namespace

RingsFile parse_rings(std::string_view content, std::string_view file_name) {
  RingsFile result;
  TsvReader lines(content, Comments::whole_line);
  TsvLine line;
  while (lines.next(line)) {
    const std::size_t count = line.fields.size();
    std::optional<RingsFileError> error;
    Ring ring;
    TestWinding test;
    // 4 fields, or more up to 9, less the test winding's inductance without its turns.
    if (count < 4 || count > kMostRingFields || count == kMostRingFields - 1) {
      error = RingsFileError{};
      error->found = count;
    } else {
      error = parse_ring_line(line.fields, ring, test);
    }
    if (error) {
      error->file = file_name;
      error->line = line.number;
      return {{}, {}, std::move(error)};
    }
    result.rings.push_back(std::move(ring));
    result.tests.push_back(test);
  }
  return result;
}

std::optional<RingsFileError::Problem> ring_name_problem(std::string_view name) {
  if (name.empty()) return Problem::empty;
  if (!printable_utf8(name)) return Problem::unprintable;
  if (name.front() == '#') return Problem::comment_mark;
  return std::nullopt;
}

double ring_value_largest(RingsFileError::Field field) {
  switch (field) {
    case Field::quantity:
      return kMostPieces;
    case Field::mu:
      return kLargestMu;
    case Field::test_inductance:
      return kLargestTestInductanceUh;
    case Field::test_turns:
      return kMostTestTurns;
    default:
      return kLargestRingMm;
  }
}

std::optional<RingsFileError::Problem> ring_value_problem(RingsFileError::Field field,
                                                          double value) {
  const bool count = field == Field::quantity || field == Field::test_turns;
  if (count && !is_whole(value)) return Problem::not_whole;
  if (!(value > 0)) return Problem::not_above_zero;
  if (value > ring_value_largest(field)) return Problem::above_largest;
  return std::nullopt;
}

std::string rings_file_text(std::span<const Ring> rings, std::span<const TestWinding> tests) {
  assert(tests.empty() || tests.size() == rings.size());
  std::string text(kHeading);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    assert(!rings[i].name.empty() && rings[i].name.front() != '#');
    std::vector<std::string> fields =
        ring_fields(rings[i], tests.empty() ? TestWinding{} : tests[i]);
    while (fields.size() > 4 && fields.back() == "-") fields.pop_back();
    for (std::size_t k = 0; k < fields.size(); ++k) text += (k == 0 ? "" : "\t") + fields[k];
    text += '\n';
  }
  return text;
}

std::string ring_problem_text(RingsFileError::Problem problem, RingsFileError::Field field) {
  using Problem = RingsFileError::Problem;
  using Field = RingsFileError::Field;
  switch (problem) {
    case Problem::field_count:
      break;
    case Problem::empty:
      return "пусто";
    case Problem::unprintable:
      return "не текст UTF-8 или есть управляющие символы";
    case Problem::comment_mark:
      return "не может начинаться с «#»: так в файле колец начинается примечание";
    case Problem::not_a_number:
      return "не число";
    case Problem::not_whole:
      return "нужно целое число";
    case Problem::not_above_zero:
      return std::string(kNotAboveZeroText);
    case Problem::above_largest: {
      const bool size =
          field == Field::outer_d || field == Field::inner_d || field == Field::height;
      return "больше " + fixed_text(ring_value_largest(field), 0) +
             (size                              ? " мм"
              : field == Field::test_inductance ? " мкГн"
                                                : "");
    }
    case Problem::not_below_outer:
      return "должно быть меньше D";
    case Problem::mu_twice:
      return "μ следует из пробной обмотки: поставьте «-»";
    case Problem::test_half:
      return "нужны и индуктивность пробной обмотки, и её витки";
  }
  return "нужно 4 поля через табуляцию (название, D, d, h), по желанию ещё число колец, феррит, "
         "μ и пробная обмотка (L, мкГн, и витки)";
}

std::string rings_file_error_text(const RingsFileError& error) {
  using Problem = RingsFileError::Problem;
  static constexpr std::array<std::string_view, 9> kFields = {"название",
                                                              "D (наружный диаметр)",
                                                              "d (внутренний диаметр)",
                                                              "h (высота)",
                                                              "число колец",
                                                              "феррит",
                                                              "μ",
                                                              "L пробной обмотки (мкГн)",
                                                              "витки пробной обмотки"};
  std::string text = "Файл " + quoted(error.file) + ", строка " + std::to_string(error.line);
  if (error.field != RingsFileError::whole_line)
    text += ", поле " + std::string(kFields.at(static_cast<std::size_t>(error.field)));
  text += ": ";
  const auto field = static_cast<RingsFileError::Field>(error.field);
  switch (error.problem) {
    case Problem::field_count:
      return text + ring_problem_text(error.problem, field) + ", а их " +
             std::to_string(error.found);
    case Problem::empty:
    case Problem::unprintable:
    case Problem::test_half:
      return text + ring_problem_text(error.problem, field);
    case Problem::not_a_number:
      return text + not_a_number_text(error.written);
    default:
      return text + quoted(error.written) + " — " + ring_problem_text(error.problem, field);
  }
}

}  // namespace advice
