#include "advice/own_rings.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "advice/physics/core_loss.h"
#include "advice/words/input_text.h"
#include "advice/words/text.h"

namespace advice {

namespace {

constexpr std::string_view kHeading =
    "# Мои кольца: название, D, d, h (мм); по желанию число колец, феррит, μ,\n"
    "# индуктивность пробной обмотки (мкГн) и её витки. «-» — не задано.\n";

bool same_size(const Ring& a, const Ring& b) {
  return a.outer_d_mm == b.outer_d_mm && a.inner_d_mm == b.inner_d_mm && a.height_mm == b.height_mm;
}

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

}  // namespace

double mu_from_test_winding(const Ring& ring, const TestWinding& test) {
  assert(ring.outer_d_mm > ring.inner_d_mm && ring.inner_d_mm > 0 && ring.height_mm > 0);
  assert(test.given() && test.inductance_uh > 0);
  const EffectiveDimensions core =
      effective_dimensions(ring.outer_d_mm, ring.inner_d_mm, ring.height_mm);
  const double l_h = test.inductance_uh * 1e-6;
  const double le_m = core.le_mm * 1e-3;
  const double ae_m2 = core.ae_mm2 * 1e-6;
  const double n = test.turns;
  return l_h * le_m / (copper().mu0 * n * n * ae_m2);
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
