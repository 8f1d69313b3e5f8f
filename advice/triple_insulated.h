// Triple-insulated wire for the secondaries: its sizes looked up, and the size
// and strands chosen by the rule that chooses enamelled wire (steps.h,
// choose_from):
// up to 2δ one wire, the smallest size not below the required diameter;
// above 2δ, or beyond the largest size, strands of the largest size not above
// 2δ (the smallest size when 2δ is below it), enough for the copper area
// (n = ⌈(d/ds)²⌉). So a diameter beyond the maker's table is made of strands
// from within it.
//
// Examples (δ = 0.2955 mm, 2δ = 0.5911 mm, at 50 kHz):
//   find_tiw(0.404)->overall_mm        -> 0.632 (AWG 26)
//   find_tiw(0.4)                      -> nullptr (not a size of the table)
//   choose_tiw(0.3468, 0.2955)         -> 1 × 0.361 mm, overall 0.589 mm
//   choose_tiw(0.574, 0.2955)          -> 1 × 0.574 mm, overall 0.803 mm (a size)
//   choose_tiw(0.8485, 0.2955)         -> 3 × 0.574 mm, overall 0.803 mm (above 2δ)
//   choose_tiw(1.5, 2.09)              -> 3 × 1.024 mm, overall 1.252 mm (beyond the table)
//   choose_tiw(0, 0.2955)              -> 1 × 0.079 mm, overall 0.307 mm
#pragma once

#include <span>

#include "advice/physics/insulation_data.h"
#include "advice/physics/steps.h"

namespace advice {

// The table's size with this conductor diameter (to 1e-9 mm), or nullptr.
const TiwSize* find_tiw(double conductor_mm);

// choose_from over the triple-insulated sizes.
WireChoice choose_tiw(double required_mm, double skin_mm);

}  // namespace advice
