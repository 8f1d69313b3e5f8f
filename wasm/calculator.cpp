// The calculator for the web page: the main window's Calculate command on the
// twelve texts the page's fields hold, with the engine's own texts.
//
// The page calls zelovit_calculate with the twelve texts (UTF-8, one after the
// other, their byte counts in `lengths`) and the decimal separator, and reads
// the answer, zelovit_answer_size() bytes of UTF-8, line by line:
//
//   adequate\n<L20>\n<L21>\n…\n<L34>        the fifteen result texts
//   too_small
//   error\n<phase>\n<the error box's text>  phase: fields, core or windings
//
// The phase says what the window shows after the fault: nothing changed when
// a field's text or the core's assessment failed; the red banners hidden, and
// an earlier result left as it was, when the windings failed. The error box's
// text is the last line and runs to the end: a quoted field text may hold any
// character.
//
// Example, separator ',':
//   "0,2" "12" "5" "24" "310" "32" "20" "9" "2" "1" "0,5" "50"
//     -> "adequate\n113,1\n0,35\n71\n53,3\n0,33\n41,0\n153\n3,14\n0,54\n0,85\n0,60\n0,42\n6\n2\n11"
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/design_text.h"
#include "engine/errors.h"

namespace {

// The answer stays alive until the next call; the page copies it out at once.
std::string answer;

enum class Phase { fields, core, windings };

constexpr std::string_view phase_name(Phase phase) {
  switch (phase) {
    case Phase::fields:
      return "fields";
    case Phase::core:
      return "core";
    case Phase::windings:
      return "windings";
  }
  return {};
}

}  // namespace

extern "C" {

const char* zelovit_calculate(const char* texts, const int* lengths, int separator) {
  engine::FieldTexts fields;
  std::size_t at = 0;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const auto length = static_cast<std::size_t>(lengths[k]);
    fields[k] = std::string_view(texts + at, length);
    at += length;
  }
  const char decimal = static_cast<char>(separator);
  engine::DesignInputs inputs;
  engine::DesignResults results;
  Phase phase = Phase::fields;
  try {
    engine::read_fields(fields, decimal, inputs);
    phase = Phase::core;
    if (engine::assess_core(inputs, results) == engine::CoreVerdict::too_small) {
      answer = "too_small";
      return answer.c_str();
    }
    phase = Phase::windings;
    engine::size_windings(inputs, results);
    answer = "adequate";
    for (const std::string& slot : engine::slot_texts(results, decimal)) {
      answer += '\n';
      answer += slot;
    }
  } catch (const engine::Exception& error) {
    answer = "error\n";
    answer += phase_name(phase);
    answer += '\n';
    answer += engine::error_box_text(error.message());
  }
  return answer.c_str();
}

// The answer's size in bytes: a quoted field text may hold a NUL character.
std::size_t zelovit_answer_size() {
  return answer.size();
}

}  // extern "C"
