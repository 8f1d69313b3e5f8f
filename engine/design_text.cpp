/*
 * Runs a design from field texts to slot texts: each text is parsed into the input its index maps
 * to, then the core is assessed and, only when adequate, the windings are sized and each slot
 * formatted with its digits and decimals.
 */
#include "engine/design_text.h"

#include "engine/numeric_text.h"

namespace engine {

void read_fields(const FieldTexts& texts, char separator, DesignInputs& inputs) {
  for (std::size_t k = 0; k < texts.size(); ++k)
    inputs.*kInputFields[k] = parse_number(texts[k], separator);
}

std::string slot_text(const DesignResults& results, const ResultSlot& slot, char separator) {
  return format_fixed(results.*slot.member, slot.precision, slot.decimals, separator);
}

SlotTexts slot_texts(const DesignResults& results, char separator) {
  SlotTexts texts;
  for (std::size_t s = 0; s < kResultSlots.size(); ++s)
    texts[s] = slot_text(results, kResultSlots[s], separator);
  return texts;
}

DesignOutcome calculate_design(const FieldTexts& texts, char separator, DesignInputs& inputs,
                               DesignResults& results) {
  read_fields(texts, separator, inputs);
  const CoreVerdict verdict = assess_core(inputs, results);
  // A too-small core stops here with empty slot texts; windings are never sized, so results hold
  // only what assess_core wrote.
  if (verdict == CoreVerdict::too_small) return {verdict, {}};
  size_windings(inputs, results);
  return {verdict, slot_texts(results, separator)};
}

}  // namespace engine
