// The user's materials file (format in materials_file.h): each line through
// the TAB-separated reader, each field checked against its range, the first fault kept with the
// file, line and field it was found in.
#include "advice/formats/materials_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "advice/formats/tsv.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"

namespace advice {

namespace {

using Problem = MaterialsFileError::Problem;
using Field = MaterialsFileError::Field;

constexpr std::size_t kMaterialFields = 7;
constexpr std::size_t kLossFieldsFixed = 7;  // one temperature
constexpr std::size_t kLossFieldsCt = 9;     // ct0, ct1, ct2

// The bounds of a numeric field; the text says them in messages. They keep the
// arithmetic finite and reject slips of a decimal point, not physics.
struct Bounds {
  double low, high;
  bool low_open;  // low itself is not allowed
  const char* text;

  bool hold(double v) const { return (low_open ? v > low : v >= low) && v <= high; }
};
constexpr Bounds kBsat = {0, 2, true, "больше 0 и не больше 2 Тл"};
constexpr Bounds kMuI = {0, 100000, true, "больше 0 и не больше 100000"};
constexpr Bounds kTemp = {-273, 1000, false, "от −273 до 1000 °C"};
constexpr Bounds kFreq = {0, 1e6, false, "от 0 до 1000000 кГц"};
constexpr Bounds kK = {0, 1e300, true, "больше 0"};
constexpr Bounds kExponent = {0, 5, true, "больше 0 и не больше 5"};
constexpr Bounds kAny = {-1e300, 1e300, false, "конечное число"};

struct Fault {
  Problem problem;
  int field;
};

// The number in fields[field] within `bounds`, or the fault.
std::optional<Fault> read_number(const std::vector<std::string_view>& fields, int field,
                                 const Bounds& bounds, double& value) {
  // The caller has already checked the field count, so the index is within the line.
  const std::optional<double> parsed = parse_decimal(fields[static_cast<std::size_t>(field)]);
  if (!parsed) return Fault{Problem::not_a_number, field};
  if (!bounds.hold(*parsed)) return Fault{Problem::out_of_range, field};
  value = *parsed;
  return std::nullopt;
}

// As read_number, with "-" for a value not known.
std::optional<Fault> read_known(const std::vector<std::string_view>& fields, int field,
                                const Bounds& bounds, double& value) {
  // "-" is taken before any parsing and skips the bounds; only Bs and μi are read this way.
  if (fields[static_cast<std::size_t>(field)] == "-") {
    value = kUnknownValue;
    return std::nullopt;
  }
  return read_number(fields, field, bounds, value);
}

std::optional<Fault> read_text(std::string_view text, int field, std::string& value) {
  if (text.empty()) return Fault{Problem::empty, field};
  if (!printable_utf8(text)) return Fault{Problem::unprintable, field};
  value = text;
  return std::nullopt;
}

std::optional<Fault> read_material(const std::vector<std::string_view>& f,
                                   const std::vector<Ferrite>& before, Ferrite& material) {
  // The checks run in field order, so the first bad field is the one reported. The duplicate check
  // sees only the materials already accepted.
  if (auto fault = read_text(f[Field::name], Field::name, material.name)) return fault;
  if (find_ferrite(material.name, before) != nullptr)
    return Fault{Problem::duplicate_name, Field::name};
  if (auto fault = read_known(f, Field::bsat, kBsat, material.bsat_100c_t)) return fault;
  if (auto fault = read_known(f, Field::mu_i, kMuI, material.mu_i)) return fault;
  TemperatureRange& t = material.temperatures;
  if (auto fault = read_number(f, Field::t_min, kTemp, t.low_c)) return fault;
  if (auto fault = read_number(f, Field::t_max, kTemp, t.high_c)) return fault;
  // The comparison is written negated so that equal temperatures fail as well: 20 and 20 gives
  // not_above_low on t_max.
  if (!(t.high_c > t.low_c)) return Fault{Problem::not_above_low, Field::t_max};
  return read_text(f[Field::source], Field::source, material.source);
}

// Whether ct0 − ct1·T + ct2·T² stays above 0 over the range: at its ends and,
// for a parabola opening upwards, at its vertex ct1/(2·ct2).
bool factor_positive(const LossRow& row, const TemperatureRange& range) {
  double lowest =
      std::min(row.temperature_factor(range.low_c), row.temperature_factor(range.high_c));
  // Only a parabola with ct2 > 0 has a minimum inside the range. With ct2 ≤ 0 the curve is a line
  // or opens downward, so its lowest value lies at an end. With ct0 = 1.9, ct1 = 0.02 and ct2 =
  // 0.0001, the vertex is 0.02 / 0.0002 = 100.
  if (row.ct2 > 0) {
    const double vertex = row.ct1 / (2 * row.ct2);
    if (range.holds(vertex)) lowest = std::min(lowest, row.temperature_factor(vertex));
  }
  return lowest > 0;
}

std::optional<Fault> read_temperature_law(const std::vector<std::string_view>& f,
                                          const Ferrite& material, LossRow& row) {
  // With seven fields, the ct0 position holds the single temperature. Its bounds come from this
  // material's own range and include both ends.
  if (f.size() == kLossFieldsFixed) {
    const Bounds within = {material.temperatures.low_c, material.temperatures.high_c, false,
                           "в пределах T мин … T макс материала"};
    return read_number(f, Field::ct0, within, row.fixed_temp_c);
  }
  // All three coefficients must be read as numbers within kAny before the factor is checked over
  // the range.
  for (auto [field, value] : {std::pair{Field::ct0, &row.ct0}, std::pair{Field::ct1, &row.ct1},
                              std::pair{Field::ct2, &row.ct2}})
    if (auto fault = read_number(f, field, kAny, *value)) return fault;
  if (!factor_positive(row, material.temperatures))
    return Fault{Problem::factor_not_positive, Field::ct0};
  return std::nullopt;
}

std::optional<Fault> read_loss(const std::vector<std::string_view>& f, Ferrite& material) {
  LossRow row;
  if (auto fault = read_number(f, Field::f_min, kFreq, row.f_min_khz)) return fault;
  if (auto fault = read_number(f, Field::f_max, kFreq, row.f_max_khz)) return fault;
  if (!(row.f_max_khz > row.f_min_khz)) return Fault{Problem::not_above_low, Field::f_max};
  // A row is compared only with the previous row. The test is strict, so 10–100 followed by
  // 100–200 passes, while 90–200 is an overlap.
  if (!material.rows.empty() && row.f_min_khz < material.rows.back().f_max_khz)
    return Fault{Problem::overlaps, Field::f_min};
  if (auto fault = read_number(f, Field::k, kK, row.k)) return fault;
  if (auto fault = read_number(f, Field::alpha, kExponent, row.alpha)) return fault;
  if (auto fault = read_number(f, Field::beta, kExponent, row.beta)) return fault;
  if (auto fault = read_temperature_law(f, material, row)) return fault;
  // The row is appended only when every field has passed.
  material.rows.push_back(row);
  return std::nullopt;
}

// One line's fields into `materials`; the error, if any, without file and line.
std::optional<MaterialsFileError> read_line(const std::vector<std::string_view>& f,
                                            std::vector<Ferrite>& materials) {
  MaterialsFileError error;
  // This is set before the kind is checked, so message() picks its table of field names from it.
  // The line must hold at least one field.
  error.on_loss_line = f[0] == "loss";
  error.found = f.size();
  std::optional<Fault> fault;
  // The kind, the field count and the presence of a material are checked in this order, before any
  // field is read. This way the field indexes used later always exist.
  if (f[0] != "material" && f[0] != "loss") {
    fault = Fault{Problem::unknown_kind, Field::kind};
  } else if (error.on_loss_line ? f.size() != kLossFieldsFixed && f.size() != kLossFieldsCt
                                : f.size() != kMaterialFields) {
    fault = Fault{Problem::field_count, Field::whole_line};
  } else if (error.on_loss_line && materials.empty()) {
    fault = Fault{Problem::loss_before_material, Field::whole_line};
  } else if (error.on_loss_line) {
    // A loss line belongs to the nearest material line above it, which is the last one accepted.
    fault = read_loss(f, materials.back());
  } else {
    Ferrite material;
    fault = read_material(f, materials, material);
    // The material is kept only when it is valid, so later duplicate checks compare against good
    // materials only.
    if (!fault) materials.push_back(std::move(material));
  }
  if (!fault) return std::nullopt;
  error.problem = fault->problem;
  error.field = fault->field;
  // The field's text is copied for the message; an error about the whole line keeps written empty.
  if (fault->field != Field::whole_line) error.written = f[static_cast<std::size_t>(fault->field)];
  return error;
}

constexpr std::array<const char*, 7> kMaterialFieldNames = {
    "вид строки", "название", "Bs при 100 °C", "μi", "T мин", "T макс", "источник"};
constexpr std::array<const char*, 9> kLossFieldNames = {
    "вид строки", "f мин", "f макс", "k", "α", "β", "ct0 или T", "ct1", "ct2"};

// On loss lines, any other field falls to the material's temperature range, which is the bound on
// the single temperature. On material lines, the fallback covers T мин and T макс.
std::string bounds_text(const MaterialsFileError& e) {
  if (e.on_loss_line) {
    switch (e.field) {
      case Field::f_min:
      case Field::f_max:
        return kFreq.text;
      case Field::k:
        return kK.text;
      case Field::alpha:
      case Field::beta:
        return kExponent.text;
      default:
        return "в пределах T мин … T макс материала";
    }
  }
  switch (e.field) {
    case Field::bsat:
      return kBsat.text;
    case Field::mu_i:
      return kMuI.text;
    default:
      return kTemp.text;
  }
}

std::string problem_text(const MaterialsFileError& e) {
  const std::string w = quoted(e.written);
  switch (e.problem) {
    case Problem::no_material:
      return "нет ни одной строки material";
    case Problem::unknown_kind:
      return w + " — ни «material», ни «loss»";
    case Problem::field_count:
      return std::string(e.on_loss_line ? "ожидалось 7 или 9 полей через TAB"
                                        : "ожидалось 7 полей через TAB") +
             ", найдено " + std::to_string(e.found);
    case Problem::loss_before_material:
      return "строка loss выше первой строки material";
    case Problem::empty:
      return "пусто";
    case Problem::unprintable:
      return "не печатный текст UTF-8";
    case Problem::duplicate_name:
      return w + " — такой материал в файле уже есть";
    case Problem::not_a_number:
      return w + " — не число";
    case Problem::out_of_range:
      return w + " — должно быть " + bounds_text(e);
    case Problem::not_above_low:
      return w + (e.on_loss_line ? " — не больше f мин" : " — не больше T мин");
    case Problem::overlaps:
      return w + " — меньше f макс предыдущей строки loss";
    case Problem::factor_not_positive:
      return "ct0 − ct1·T + ct2·T² не больше 0 где-то между T мин и T макс";
  }
  // Reached only by a problem value outside the listed cases.
  return {};
}

}  // namespace

std::string MaterialsFileError::message() const {
  std::string text = "Файл " + quoted(file);
  // A no_material error has no line, so its message names only the file.
  if (problem != Problem::no_material) text += ", строка " + std::to_string(line);
  if (field != whole_line) {
    const auto index = static_cast<std::size_t>(field);
    text += ", поле ";
    // The same index names different fields: 3 is "k" on a loss line and "μi" on a material line.
    text += on_loss_line ? kLossFieldNames[index] : kMaterialFieldNames[index];
  }
  return text + ": " + problem_text(*this);
}

MaterialsFile parse_materials(std::string_view content, std::string_view file_name) {
  MaterialsFile result;
  std::optional<MaterialsFileError> error;
  TsvReader lines(content, Comments::to_line_end);
  TsvLine line;
  // Reading stops at the first error. The line number is filled in here because read_line never
  // sees it.
  while (!error && lines.next(line)) {
    error = read_line(line.fields, result.materials);
    if (error) error->line = line.number;
  }
  // A default MaterialsFileError is already no_material for the whole line. It gives "Файл «NAME»:
  // нет ни одной строки material".
  if (!error && result.materials.empty()) error = MaterialsFileError{};
  if (error) {
    error->file = file_name;
    // On any error, the materials read so far are discarded and an empty list is returned with the
    // error.
    return {{}, std::move(error)};
  }
  return result;
}

}  // namespace advice
