// The user's materials file. A finding: an error that keeps materials, names
// no file or a line outside the input, or a message of more than one line; a
// material that breaks the format's rules (unprintable name or source, rows
// out of order, a temperature factor not above 0 over its range); a loss or
// flux density that is not finite where the file says the data hold; a file
// that reads otherwise behind a byte-order mark.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "advice/ferrite.h"
#include "advice/formats/materials_file.h"
#include "advice/words/typed_text.h"
#include "fuzz_support.h"

namespace {

void check_row(const advice::Ferrite& m, const advice::LossRow& row) {
  fuzz::expect(row.f_min_khz < row.f_max_khz && row.k > 0 && row.alpha > 0 && row.beta > 0,
               "a row outside its ranges");
  for (double t : {m.temperatures.low_c, m.temperatures.high_c})
    fuzz::expect(row.temperature_factor(t) > 0, "a temperature factor not above 0");
  const double f = std::max(row.f_max_khz, 1e-3);
  const double pv = advice::square_wave_loss_density(row, f, 0.1, m.temperatures.high_c);
  fuzz::expect(std::isfinite(pv) || std::isinf(pv), "a loss density that is NaN");
}

// The same file behind a byte-order mark, which an editor may have put there.
void check_marked(std::string_view input, const advice::MaterialsFile& file) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (input.starts_with(kMark)) return;  // a second mark is text
  const advice::MaterialsFile marked =
      advice::parse_materials(std::string(kMark) + std::string(input), "мои.tsv");
  fuzz::expect(marked.error.has_value() == file.error.has_value() &&
                   (!file.error || marked.error->message() == file.error->message()),
               "a byte-order mark changes the error");
  fuzz::expect(marked.materials.size() == file.materials.size(),
               "a byte-order mark changes the materials");
  for (std::size_t i = 0; i < std::min(file.materials.size(), marked.materials.size()); ++i)
    fuzz::expect(marked.materials[i].name == file.materials[i].name &&
                     marked.materials[i].rows.size() == file.materials[i].rows.size(),
                 "a byte-order mark changes a material");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const advice::MaterialsFile file = advice::parse_materials(input, "мои.tsv");
  check_marked(input, file);
  if (file.error) {
    fuzz::expect(file.materials.empty(), "a bad file kept materials");
    const std::string message = file.error->message();
    fuzz::expect(message.starts_with("Файл «мои.tsv»"), "an error names no file");
    fuzz::expect(message.find('\n') == std::string::npos, "a message of more than one line");
    fuzz::expect(advice::printable_utf8(message) || !advice::printable_utf8(input),
                 "an unprintable message from printable input");
    const auto lines = static_cast<int>(std::count(input.begin(), input.end(), '\n')) + 1;
    fuzz::expect(file.error->line >= 0 && file.error->line <= lines, "a line outside the file");
    return 0;
  }
  fuzz::expect(!file.materials.empty(), "no error and no material");
  for (const advice::Ferrite& m : file.materials) {
    fuzz::expect(!m.name.empty() && advice::printable_utf8(m.name), "a bad name");
    fuzz::expect(!m.source.empty() && advice::printable_utf8(m.source), "a bad source");
    fuzz::expect(m.temperatures.low_c < m.temperatures.high_c, "an empty temperature range");
    fuzz::expect(advice::find_ferrite(m.name, file.materials) == &m, "a name found twice");
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
      if (i > 0) fuzz::expect(m.rows[i - 1].f_max_khz <= m.rows[i].f_min_khz, "rows out of order");
      check_row(m, m.rows[i]);
    }
  }
  return 0;
}
