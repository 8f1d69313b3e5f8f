// A whole design from the twelve field texts to the verdict and the fifteen
// result texts, the way the main window's Calculate command runs it, in four
// named phases:
//
//   1. read_fields    FieldTexts -> DesignInputs   (throws EConvertError, EOverflow)
//   2. assess_core    DesignInputs -> CoreVerdict  (sizing.h)
//   3. size_windings  the windings, for an adequate core (sizing.h)
//   4. slot_texts     DesignResults -> SlotTexts
//
// calculate_design runs them in this order. A caller that shows each phase's
// effect as it happens (the window) calls the phases itself, in the same order.
//
// Example, with separator ',':
//   calculate_design({"0,2","12","5","24","310","32","20","9","2","1","0,5","50"}, ',', in, out)
//     -> adequate, slot texts "113,1" "0,35" "71" "53,3" "0,33" "41,0" "153" "3,14"
//        "0,54" "0,85" "0,60" "0,42" "6" "2" "11"
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/sizing.h"

namespace engine {

// The fields E1…E12, in reading order, and the input each feeds.
inline constexpr std::array<double DesignInputs::*, 12> kInputFields = {
    &DesignInputs::b_max,        &DesignInputs::u_load1,     &DesignInputs::u_load2,
    &DesignInputs::u_load3,      &DesignInputs::u_supply,    &DesignInputs::core_outer_d,
    &DesignInputs::core_inner_d, &DesignInputs::core_height, &DesignInputs::i_load1,
    &DesignInputs::i_load2,      &DesignInputs::i_load3,     &DesignInputs::f_khz,
};

// The sixteen results in the record's order, f_hz … d_secondary3.
inline constexpr std::array<double DesignResults::*, 16> kResultMembers = {
    &DesignResults::f_hz,         &DesignResults::p_load,       &DesignResults::p_used,
    &DesignResults::s_core,       &DesignResults::s_window,     &DesignResults::p_overall,
    &DesignResults::u_primary,    &DesignResults::w_primary,    &DesignResults::i_primary,
    &DesignResults::d_primary,    &DesignResults::w_secondary1, &DesignResults::w_secondary2,
    &DesignResults::w_secondary3, &DesignResults::d_secondary1, &DesignResults::d_secondary2,
    &DesignResults::d_secondary3,
};

// A result slot: the member it shows, with its significant digits and decimals.
struct ResultSlot {
  double DesignResults::*member;
  int precision;
  int decimals;
};

// The slots L20…L34, in writing order.
inline constexpr std::array<ResultSlot, 15> kResultSlots = {{
    {&DesignResults::p_overall, 10, 1},     // L20
    {&DesignResults::d_primary, 10, 2},     // L21
    {&DesignResults::w_primary, 10, 0},     // L22
    {&DesignResults::p_used, 10, 1},        // L23
    {&DesignResults::i_primary, 10, 2},     // L24
    {&DesignResults::p_load, 10, 1},        // L25
    {&DesignResults::u_primary, 10, 0},     // L26
    {&DesignResults::s_window, 10, 2},      // L27
    {&DesignResults::s_core, 10, 2},        // L28
    {&DesignResults::d_secondary1, 3, 2},   // L29: wire of a secondary at 3 digits
    {&DesignResults::d_secondary2, 3, 2},   // L30
    {&DesignResults::d_secondary3, 3, 2},   // L31
    {&DesignResults::w_secondary1, 10, 0},  // L32
    {&DesignResults::w_secondary2, 10, 0},  // L33
    {&DesignResults::w_secondary3, 10, 0},  // L34
}};

// The texts of the fields E1…E12 and of the slots L20…L34, in reading order.
using FieldTexts = std::array<std::string_view, kInputFields.size()>;
using SlotTexts = std::array<std::string, kResultSlots.size()>;

// Phase 1: converts each field's text in field order and stores it in its input
// at once. The first text that is not a number throws (EConvertError, or
// EOverflow beyond the double range); the inputs before it stay stored, the
// ones from it on keep their old values.
void read_fields(const FieldTexts& texts, char separator, DesignInputs& inputs);

// Phase 4: the text of one slot, and of all fifteen, for the results of an
// adequate design.
std::string slot_text(const DesignResults& results, const ResultSlot& slot, char separator);
SlotTexts slot_texts(const DesignResults& results, char separator);

struct DesignOutcome {
  CoreVerdict verdict = CoreVerdict::too_small;
  SlotTexts slot_texts;  // filled only when adequate
};

// Phases 1–4 in order: reads the fields, assesses the core and, when adequate,
// sizes the windings and writes the slot texts. Throws the engine's errors;
// `inputs` and `results` keep what was written before the failing step.
DesignOutcome calculate_design(const FieldTexts& texts, char separator, DesignInputs& inputs,
                               DesignResults& results);

}  // namespace engine
