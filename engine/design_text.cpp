#include "engine/design_text.h"

#include "engine/numeric_text.h"

namespace engine {

std::string slot_text(const DesignResults& results, const ResultSlot& slot) {
  return format_fixed(results.*slot.member, slot.precision, slot.decimals);
}

DesignOutcome calculate_design(const std::array<std::string_view, 12>& texts, DesignInputs& inputs,
                               DesignResults& results) {
  for (std::size_t k = 0; k < texts.size(); ++k) inputs.*kInputFields[k] = parse_number(texts[k]);

  DesignOutcome outcome;
  outcome.verdict = assess_core(inputs, results);
  if (outcome.verdict == CoreVerdict::too_small) return outcome;

  size_windings(inputs, results);
  for (std::size_t s = 0; s < kResultSlots.size(); ++s)
    outcome.slot_texts[s] = slot_text(results, kResultSlots[s]);
  return outcome;
}

}  // namespace engine
