/*
 * Derives μ from a test winding and picks the rings the advice considers. rings_to_consider lists
 * the chosen standard series first, dropping any standard ring whose D, d and h match a ring of
 * the user's, then appends the user's rings, skipping one whose size and folded name match an
 * earlier one.
 */
#include "advice/own_rings.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "advice/physics/core_loss.h"
#include "advice/words/typed_text.h"

namespace advice {

namespace {

bool same_size(const Ring& a, const Ring& b) {
  // Exact double equality, so 32×20×9 and 32×20×9.01 are different sizes.
  return a.outer_d_mm == b.outer_d_mm && a.inner_d_mm == b.inner_d_mm && a.height_mm == b.height_mm;
}

}  // namespace

double mu_from_test_winding(const Ring& ring, const TestWinding& test) {
  assert(ring.outer_d_mm > ring.inner_d_mm && ring.inner_d_mm > 0 && ring.height_mm > 0);
  assert(test.given() && test.inductance_uh > 0);
  const EffectiveDimensions core =
      effective_dimensions(ring.outer_d_mm, ring.inner_d_mm, ring.height_mm);
  // Converted to H, m and m² so that μ comes out as a bare ratio.
  const double l_h = test.inductance_uh * 1e-6;
  const double le_m = core.le_mm * 1e-3;
  const double ae_m2 = core.ae_mm2 * 1e-6;
  const double n = test.turns;
  return l_h * le_m / (copper().mu0 * n * n * ae_m2);
}

const Ring* standard_twin(const Ring& ring) {
  for (const Ring& standard : standard_rings())
    if (same_size(standard, ring)) return &standard;
  return nullptr;
}

std::vector<Ring> rings_to_consider(const std::array<bool, 3>& series, std::span<const Ring> own,
                                    bool only_own) {
  std::vector<Ring> rings;
  const auto owned = [&own](const Ring& standard) {
    return std::any_of(own.begin(), own.end(),
                       [&standard](const Ring& mine) { return same_size(mine, standard); });
  };
  if (!only_own)
    for (const Ring& ring : standard_rings())
      if (series.at(static_cast<std::size_t>(ring.series)) && !owned(ring)) rings.push_back(ring);
  // Duplicates are looked for only among the user's rings, which start here.
  const std::size_t first_own = rings.size();
  for (const Ring& ring : own) {
    const bool seen = std::any_of(rings.begin() + static_cast<std::ptrdiff_t>(first_own),
                                  rings.end(), [&ring](const Ring& earlier) {
                                    return same_size(earlier, ring) &&
                                           fold_name(earlier.name) == fold_name(ring.name);
                                  });
    if (!seen) rings.push_back(ring);
  }
  return rings;
}

}  // namespace advice
