// The advice as records that every output lays out the same way: the cells of
// the rings table and of a ring's windings table, each with its column's title
// and alignment, and the report of one ring (title, inputs, recommendation,
// the ring's lines and warnings, its windings, notes). The command line prints
// the report with the rings table after the inputs; the advisor window shows
// the same lines beside the selected ring, copies the same text and prints the
// same record into its PDF. The words themselves come from text.h.
//
// Examples (the worked example on the catalogue, default options):
//   ring_cell(TX 25×15×10, RingColumn::fill, …)      -> {"9,0", 9.0229…}
//   ring_cell(TX 25×15×10, RingColumn::note, …, true) -> {"рекомендуется", NaN}
//   winding_cell(primary, WindingColumn::to_cut, …)   -> {"2,47", 2.47…}
//   ring_report(request, closest ring) -> title "Зеловит — подбор кольца для
//     трансформатора T2", 4 input lines, "Рекомендуется TX 25×15×10: …", 6 ring
//     lines, 4 windings, the note on strands
//   report_text(report, rings table) -> the title, the inputs, a blank line,
//     the rings table, a blank line, the recommendation, the ring, its windings
//   aligned_table({{"a", "bb"}, {"ccc", "d"}}, "lr") -> "a    bb\nccc   d\n"
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"

namespace advice {

struct ReportRequest {
  const Advice& advice;
  bool all = false;  // list the rings that are too small or faulted as well
};

// Whether a ring appears in the listings.
bool listed(const RingAdvice& ring, bool all);

// What a cell shows, and the number behind it for sorting (NaN for none).
struct Cell {
  std::string text;
  double key;
};

struct Column {
  std::string_view title;
  char align;  // 'l' left, 'r' right, 'c' centred
};

// Every fact about a ring that a rings table may show; each output picks its columns.
enum class RingColumn {
  ring,
  power,          // Pгаб
  margin,         // Pгаб over Pисп
  verdict,        // the calculator's
  primary_turns,  // whole
  deviation,      // of the output furthest from its voltage
  flux,           // B of the whole turns
  primary_wire,
  fill,
  layers,  // of each winding, "1+1+1+1"
  hole_left,
  copper_loss,
  fits,
  pv,  // with a material: the loss density,
  core_loss,
  total_loss,
  rise,
  core_temp,
  warnings,  // in brief
  note,      // "рекомендуется" or why the ring cannot be used
};

Column ring_column(RingColumn column);
// What a column of the rings table shows, in a sentence, for a hint on its title.
std::string_view ring_column_description(RingColumn column);
Cell ring_cell(const RingAdvice& ring, RingColumn column, const Advice& advice, bool recommended);

// Every fact about a winding that a windings table may show.
enum class WindingColumn {
  winding,
  turns,
  turns_exact,  // the calculator's
  voltage,
  deviation,
  current,
  wire,
  wire_exact,  // the calculator's
  enamel,      // the grade
  overall,     // the wire's diameter over its enamel or triple insulation
  layers,
  to_cut,
  resistance,  // R_dc at the copper's temperature
  fr,          // the skin and proximity factor
  loss,        // I²·F_R·R_dc
};

Column winding_column(WindingColumn column);
std::string_view winding_column_description(WindingColumn column);
Cell winding_cell(const Winding& winding, WindingColumn column, const Options& options);

// Titles, alignments and rows of cell texts.
struct TextTable {
  std::vector<std::string> titles;
  std::string align;  // a letter a column, as Column::align
  std::vector<std::vector<std::string>> rows;
};

// Rows of cells, each column as wide as its widest cell (in code points, as a
// monospaced view shows UTF-8), two spaces apart; `align` has a letter a
// column. Lines end without trailing spaces.
std::string aligned_table(const std::vector<std::vector<std::string>>& rows,
                          std::string_view align);
std::string aligned_table(const TextTable& table);

struct RingReport {
  std::string title;
  std::vector<std::string> inputs;
  std::string recommendation;
  std::vector<std::string> ring;          // the ring's lines; empty without a ring
  std::vector<std::string> warnings;      // of the ring
  std::vector<std::string> construction;  // how to build it, for the winder
  TextTable windings;                     // no rows when the ring is not wound
  std::vector<std::string> notes;         // how to read the windings
};

// The report of `ring` (one of request.advice.rings, or null for none).
RingReport ring_report(const ReportRequest& request, const RingAdvice* ring);

// The report as plain text; `rings_table`, when given, stands after the inputs.
std::string report_text(const RingReport& report, std::string_view rings_table = {});

// The command line's text: the report of the recommended (or else the
// closest) ring, with the table of the listed rings.
std::string advice_table(const ReportRequest& request);

}  // namespace advice
