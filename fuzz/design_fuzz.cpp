// The whole twelve-text path: the input is split on TAB into the twelve field
// texts. Only the engine's error kinds may come out, every written member must
// equal the MPFR model's, and adequate designs give fifteen texts.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "engine/design_text.h"
#include "engine/errors.h"
#include "fuzz_support.h"
#include "mpfr_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) ? ',' : '.';
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  engine::FieldTexts texts;
  for (std::string_view& text : texts) {
    const auto tab = rest.find('\t');
    text = rest.substr(0, tab);
    rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
  }

  // Phase 1 alone first, to know whether the model has inputs to compare with
  // (a field beyond the double range fails with EOverflow, as a fault would).
  engine::DesignInputs inputs;
  engine::DesignResults results;
  for (auto m : engine::kResultMembers) results.*m = std::numeric_limits<double>::quiet_NaN();
  bool parsed = false;
  std::string outcome = "?";
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    engine::read_fields(texts, separator, inputs);
    parsed = true;
    const auto design = engine::calculate_design(texts, separator, inputs, results);
    outcome = design.verdict == engine::CoreVerdict::adequate ? "adequate" : "too_small";
    if (design.verdict == engine::CoreVerdict::adequate)
      for (const std::string& text : design.slot_texts) fuzz::expect(!text.empty(), "empty slot");
  } catch (const engine::Exception& error) {
    outcome = engine::kind_name(error.kind());
  } catch (...) {
    fuzz::fail("an unexpected exception");
  }
  fuzz::expect_clean_unit("a design");
  if (!parsed) return 0;

  const std::array<double, 12> values = {
      inputs.b_max,    inputs.u_load1,      inputs.u_load2,      inputs.u_load3,
      inputs.u_supply, inputs.core_outer_d, inputs.core_inner_d, inputs.core_height,
      inputs.i_load1,  inputs.i_load2,      inputs.i_load3,      inputs.f_khz};
  const model::DesignRun expected = model::run_design(values);
  fuzz::expect(outcome == model::name(expected.outcome),
               "outcome " + outcome + ", model " + model::name(expected.outcome));
  for (std::size_t i = 0; i < engine::kResultMembers.size(); ++i) {
    const double actual = results.*engine::kResultMembers[i];
    fuzz::expect(std::isnan(actual) != expected.written[i], "member written differs");
    if (expected.written[i])
      fuzz::expect(std::memcmp(&actual, &expected.results[i], sizeof actual) == 0,
                   "member differs");
  }
  return 0;
}
