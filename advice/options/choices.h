// The choices of a design, one table per enumeration: the name the command
// line, a design file and JSON spell it by, its value, and the Russian words
// a window's drop-down shows for it, in the order the drop-down lists them.
//
// Examples:
//   choice_name(kRectifierChoices, Rectifier::centre_tap)   -> "centre-tap"
//   choice_named(kRegulationChoices, "pwm")->value          -> Regulation::pwm
//   choice_named(kRegulationChoices, "ШИМ")                 -> nullptr (its words, not its name)
//   choice_names_text(kInsulationChoices)                   -> "tiw, tape или none"
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "advice/advice.h"
#include "advice/catalogue.h"
#include "advice/physics/converter.h"

namespace advice {

template <typename T>
struct Choice {
  std::string_view name;  // as typed after --option=
  T value;
  std::string_view words;  // as a drop-down shows it
};

// The first of each table is the advice's own default.
inline constexpr std::array<Choice<Regulation>, 2> kRegulationChoices = {{
    {"none", Regulation::none, "нет"},
    {"pwm", Regulation::pwm, "ШИМ"},
}};

inline constexpr std::array<Choice<Rectifier>, 3> kRectifierChoices = {{
    {"ideal", Rectifier::ideal, "не учитывать"},
    {"bridge", Rectifier::bridge, "мост"},
    {"centre-tap", Rectifier::centre_tap, "средняя точка"},
}};

// No default of its own: none chosen, the supply decides (Options::insulation).
inline constexpr std::array<Choice<Insulation>, 3> kInsulationChoices = {{
    {"tiw", Insulation::triple_insulated, "тройная изоляция (TIW)"},
    {"tape", Insulation::tape, "лента"},
    {"none", Insulation::none, "нет"},
}};

// The enamel grade of the wire; 2 the advice's default.
inline constexpr std::array<Choice<int>, 2> kGradeChoices = {{
    {"1", 1, "1 (тонкая)"},
    {"2", 2, "2 (толстая)"},
}};

// The standard series one may choose among (series_name() names them so);
// the words are a check box's. A series is read as fold_name folds it: К or K.
inline constexpr std::array<Choice<Series>, 3> kSeriesChoices = {{
    {"К", Series::k, "К (отечественные)"},
    {"R", Series::r, "R (TDK/EPCOS)"},
    {"TX", Series::tx, "TX (Ferroxcube)"},
}};

template <typename T, std::size_t N>
constexpr const Choice<T>* choice_named(const std::array<Choice<T>, N>& choices,
                                        std::string_view name) {
  const auto found = std::find_if(choices.begin(), choices.end(),
                                  [&](const Choice<T>& c) { return c.name == name; });
  return found == choices.end() ? nullptr : &*found;
}

template <typename T, std::size_t N>
constexpr std::string_view choice_name(const std::array<Choice<T>, N>& choices, T value) {
  for (const Choice<T>& c : choices)
    if (c.value == value) return c.name;
  return choices.front().name;
}

// "a, b или c": what a text that names none of them is told it needs.
template <typename T, std::size_t N>
std::string choice_names_text(const std::array<Choice<T>, N>& choices) {
  std::string names;
  for (std::size_t k = 0; k < N; ++k)
    names.append(k == 0 ? "" : k + 1 == N ? " или " : ", ").append(choices[k].name);
  return names;
}

}  // namespace advice
