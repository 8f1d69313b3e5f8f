// Design files (*.zelovit), as zelovit-advise --design and the advisor window
// read them: the JSON reader, then the design on what it accepts.
//
// A finding: an error without a one-line message naming the file; a design
// kept beside an error; a ring that is no proper ring or a test winding
// entry missing; or a design that, written again, does not read back the
// same (texts and numbers exact) and the same again to the byte.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "advice/formats/design_file.h"
#include "advice/formats/json_reader.h"
#include "advice/words/typed_text.h"
#include "fuzz_support.h"

namespace {

bool same_rings(const advice::SavedDesign& a, const advice::SavedDesign& b) {
  if (a.rings.size() != b.rings.size() || b.tests.size() != b.rings.size()) return false;
  for (std::size_t i = 0; i < a.rings.size(); ++i) {
    const advice::Ring& x = a.rings[i];
    const advice::Ring& y = b.rings[i];
    if (x.name != y.name || x.outer_d_mm != y.outer_d_mm || x.inner_d_mm != y.inner_d_mm ||
        x.height_mm != y.height_mm || x.quantity != y.quantity || x.material != y.material ||
        x.mu != y.mu || a.tests[i].inductance_uh != b.tests[i].inductance_uh ||
        a.tests[i].turns != b.tests[i].turns)
      return false;
  }
  return true;
}

bool same_options(const advice::SavedDesign& a, const advice::SavedDesign& b) {
  if (a.options.size() != b.options.size()) return false;
  for (std::size_t i = 0; i < a.options.size(); ++i)
    if (a.options[i].name != b.options[i].name || a.options[i].texts != b.options[i].texts)
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const advice::JsonParse json = advice::parse_json(input);
  if (json.error)
    fuzz::expect(json.error->line >= 1 && json.error->column >= 1, "a JSON error nowhere");

  const advice::DesignFile file = advice::read_design(input, "a.zelovit");
  if (file.error) {
    const std::string message = file.error->message();
    fuzz::expect(message.starts_with("Файл «a.zelovit»: ") && advice::printable_utf8(message),
                 "an error without a one-line message naming the file");
    fuzz::expect(file.design.options.empty() && file.design.rings.empty(),
                 "a design kept beside an error");
    return 0;
  }
  fuzz::expect(!json.error, "a design read from what is not JSON");
  const advice::SavedDesign& design = file.design;
  fuzz::expect(design.tests.size() == design.rings.size(), "not a test winding entry per ring");
  for (const advice::Ring& ring : design.rings)
    fuzz::expect(ring.outer_d_mm > ring.inner_d_mm && ring.inner_d_mm > 0 && ring.height_mm > 0 &&
                     std::isfinite(ring.mu) && ring.mu >= 0,
                 "a design ring that is no proper ring");

  const std::string text = advice::design_text(design);
  const advice::DesignFile again = advice::read_design(text, "a.zelovit");
  fuzz::expect(!again.error && again.unknown.empty(), "a design written does not read back");
  fuzz::expect(same_options(design, again.design) && same_rings(design, again.design) &&
                   design.only_own == again.design.only_own && design.ring == again.design.ring,
               "a design reads back otherwise");
  fuzz::expect(advice::design_text(again.design) == text, "a design is written otherwise twice");
  return 0;
}
