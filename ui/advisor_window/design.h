// The window's design as a design file holds it (advice/design_file.h) and
// back: the form's fields and choices as the options of zelovit-advise
// (form.h), whether only the user's rings count, the ring chosen, and the
// user's rings. Standard C++ only; the window reads and writes the file.
//
// Examples:
//   designOf(defaultForm(), {}, {}) -> the worked example's options, no rings
//   readDesign(designOf(form, extras, own)) -> form and extras again, the own
//     rings among the extras' rings; texts the options cannot part come back
//     as the options read them, the same design: voltage "5:3" and current "1"
//     as "5" and "3:1", an empty load between two closed up
//   readDesign(a design with "grade": "3") -> error "«options.grade» — «3»: нужно 1 или 2"
#pragma once

#include <span>
#include <string>
#include <vector>

#include "advice/formats/design_file.h"
#include "ui/advisor_window/form.h"

namespace advisor_window {

// What a design holds beside the form.
struct DesignExtras {
  bool onlyOwn = false;
  std::string ring;                         // the ring chosen; empty: the advice's
  std::vector<advice::Ring> rings;          // rings a design brought that the window does not hold
  std::vector<advice::TestWinding> tests;   // one per ring
  std::vector<advice::DesignOption> other;  // options of a newer program, kept to be written back
};

// The design of the form and its extras, with the rings the window holds
// (`ownRings`, `ownTests` one per ring or none) before the extras' rings.
advice::SavedDesign designOf(const FormTexts& form, const DesignExtras& extras,
                             std::span<const advice::Ring> ownRings = {},
                             std::span<const advice::TestWinding> ownTests = {});

struct DesignReading {
  FormTexts form;
  DesignExtras extras;
  std::string error;  // what the form cannot show; empty when all is well
};

// The form of `design` over the worked example (a key the design lacks keeps
// the example's value) and its extras, all its rings among them.
DesignReading readDesign(const advice::SavedDesign& design);

// Takes out of `extras` the rings the window holds (same name and size).
void dropHeldRings(DesignExtras& extras, std::span<const advice::Ring> held);

}  // namespace advisor_window
