// The advice as text: a table for people, in Russian with units and the comma
// as decimal separator, and JSON for scripts, with every number written so
// that it reads back as the same double.
//
// Listed rings: the adequate ones, or with `all` every ring, in the order of
// the advice (smallest overall power first).
//
// Examples:
//   fixed_text(0.29554, 3)      -> "0,296"
//   fixed_text(-0.04, 1)        -> "0,0"     (no minus on a zero)
//   signed_text(6.51, 1)        -> "+6,5"
//   fixed_text(NaN, 2)          -> "—"
//   json_number(53.3)           -> "53.3"    (shortest round trip)
//   json_number(1.0 / 3)        -> "0.3333333333333333"
//   json_number(NaN)            -> "null"
//   json_string("К\"1\"\n")     -> "\"К\\\"1\\\"\\n\""
//   advice_table(worked example on the catalogue) -> the adequate rings, one a
//     line, "◀ рекомендуется" beside TX 25×15×10, then "Рекомендуется TX 25×15×10:
//     Pгаб 58,9 Вт при Pисп 53,3 Вт; …" and its four windings
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"

namespace advice {

struct ReportRequest {
  const Inputs& inputs;
  const Options& options;
  const Advice& advice;
  bool all = false;  // list the rings that are too small or faulted as well
};

// Whether a ring appears in the listings.
bool listed(const RingAdvice& ring, bool all);

std::string advice_table(const ReportRequest& request);
// With a material, each ring also carries le, Ae, Ve, the loss density, core
// and total loss, the rise and core temperature, a suggested B when warned,
// and its warnings; at the top, the material and why loss was not estimated.

std::string advice_json(const ReportRequest& request);

// Why the core loss was not estimated; empty when it was.
//   loss_note(LossEstimate::no_data_for_frequency) -> "нет данных для этой частоты"
std::string_view loss_note(LossEstimate estimate);

// A ring's warnings, a plain sentence each, e.g. "перегрев: нагрев 52,3 K выше допустимых 40 K".
std::vector<std::string> warning_texts(const Options& options, const RingAdvice& ring);

// Rows of cells, the first usually titles, each column as wide as its widest
// cell (in code points, as a monospaced view shows UTF-8), two spaces apart;
// `align` has a letter a column: 'l' left, 'r' right, 'c' centred. Lines end
// without trailing spaces.
//   aligned_table({{"a", "bb"}, {"ccc", "d"}}, "lr") -> "a    bb\nccc   d\n"
std::string aligned_table(const std::vector<std::vector<std::string>>& rows,
                          std::string_view align);

std::string fixed_text(double value, int decimals);
std::string signed_text(double value, int decimals);
std::string json_number(double value);
std::string json_string(std::string_view text);

}  // namespace advice
