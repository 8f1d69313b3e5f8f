/*
 * Turns the window's form and extras into a saved design and back, and strips rings the window
 * already holds from the extras. designOf writes the form's options with the kept unknown options
 * after them, and puts the held rings before the extras' rings. Tests stay one per ring
 * throughout. readDesign returns early with empty extras when the form cannot show the options.
 */
#include "ui/advisor_window/design.h"

#include <algorithm>

#include "advice/words/typed_text.h"

namespace advisor_window {

namespace {

// Names compare after fold_name; the three sizes must be exactly equal.
bool sameRing(const advice::Ring& a, const advice::Ring& b) {
  return advice::fold_name(a.name) == advice::fold_name(b.name) && a.outer_d_mm == b.outer_d_mm &&
         a.inner_d_mm == b.inner_d_mm && a.height_mm == b.height_mm;
}

}  // namespace

advice::SavedDesign designOf(const FormTexts& form, const DesignExtras& extras,
                             std::span<const advice::Ring> ownRings,
                             std::span<const advice::TestWinding> ownTests) {
  advice::SavedDesign design;
  design.options = formOptions(form);
  design.options.insert(design.options.end(), extras.other.begin(), extras.other.end());
  // No standard series is the user's rings alone, as the command line says it.
  design.only_own = extras.onlyOwn || std::none_of(form.series.begin(), form.series.end(),
                                                   [](bool chosen) { return chosen; });
  design.ring = extras.ring;
  design.rings.assign(ownRings.begin(), ownRings.end());
  design.tests.assign(ownTests.begin(), ownTests.end());
  // Pads or cuts the own tests to one per own ring before the extras' tests follow, so each test
  // stays beside its ring: 3 own rings and 1 test gain 2 default tests.
  design.tests.resize(design.rings.size());
  design.rings.insert(design.rings.end(), extras.rings.begin(), extras.rings.end());
  design.tests.insert(design.tests.end(), extras.tests.begin(), extras.tests.end());
  design.tests.resize(design.rings.size());
  return design;
}

DesignReading readDesign(const advice::SavedDesign& design) {
  FormFromOptions read = formFromOptions(design.options, defaultForm());
  DesignReading reading{std::move(read.form), {}, std::move(read.error)};
  if (!reading.error.empty()) return reading;
  reading.extras = {design.only_own, design.ring, design.rings, design.tests,
                    std::move(read.unknown)};
  reading.extras.tests.resize(reading.extras.rings.size());
  return reading;
}

void dropHeldRings(DesignExtras& extras, std::span<const advice::Ring> held) {
  DesignExtras kept = extras;
  kept.rings.clear();
  kept.tests.clear();
  for (std::size_t i = 0; i < extras.rings.size(); ++i) {
    const advice::Ring& ring = extras.rings[i];
    if (std::any_of(held.begin(), held.end(),
                    [&](const advice::Ring& h) { return sameRing(h, ring); }))
      continue;
    kept.rings.push_back(ring);
    // A ring that had no test gets a default one, keeping one test per kept ring.
    kept.tests.push_back(i < extras.tests.size() ? extras.tests[i] : advice::TestWinding{});
  }
  extras = std::move(kept);
}

}  // namespace advisor_window
