// The user's own ferrites (zelovit-advise --materials=FILE, «Мои материалы…» in
// the advisor): for the ferrites without published loss data, or a handbook
// table the catalogue does not have.
//
// The file is UTF-8 text, one record a line, fields separated by TAB (tsv.h:
// runs of TABs count as one, spaces around a field are ignored; a byte-order
// mark at the start, blank lines and a CR before the LF are ignored); "#"
// starts a comment to the end of the line.
// Numbers take "." or "," as the decimal separator. Two kinds of line:
//
//   material NAME BSAT MU_I T_MIN T_MAX SOURCE
//     NAME   the ferrite's name, unique in the file (Cyrillic and Latin look-alikes
//            and case alike); printable text
//     BSAT   saturation flux density at 100 °C, T, above 0 and at most 2; "-" unknown
//     MU_I   initial permeability, above 0 and at most 100000; "-" unknown
//     T_MIN, T_MAX  the core temperatures, °C, over which the loss data hold,
//            −273 … 1000, T_MIN below T_MAX; the steady temperature may not leave them
//     SOURCE where the numbers come from (book, table, page); printable text
//
//   loss F_MIN F_MAX K ALPHA BETA CT0 CT1 CT2
//   loss F_MIN F_MAX K ALPHA BETA T
//     one frequency range of the material on the nearest "material" line above:
//     Pv = K·f^ALPHA·B^BETA·(CT0 − CT1·T + CT2·T²) W/m³ under a sinusoidal flux,
//     f in Hz, B the peak in T, T in °C. F_MIN, F_MAX in kHz, 0 ≤ F_MIN < F_MAX
//     ≤ 1000000; K above 0; ALPHA and BETA above 0 and at most 5; the factor
//     CT0 − CT1·T + CT2·T² above 0 from T_MIN to T_MAX. With one field T instead of
//     three, the row is the loss at that one core temperature (T_MIN … T_MAX) and
//     is taken at any temperature. Rows ascend: each F_MIN at least the F_MAX above.
//     A material may have no loss line: then only Bs and μi are known.
//
// The first bad line is the error and no material is kept; a file without a
// "material" line is an error too.
//
// Example (a file "мои.tsv"):
//   # 2500НМС from my handbook
//   material	2500НМС	0,3	2500	20	100	Справочник, табл. 4.2
//   loss	10	100	12,5	1,3	2,6	1,9	0,02	0,0001
//   loss	100	200	0,4	1,6	2,5	100
// -> one material "2500НМС", two rows, the second at 100 °C only.
//
// Errors (file "мои.tsv"), message() in Russian:
//   "loss\t10\t100\tx\t1,3\t2,6\t100" on line 3
//     -> "Файл «мои.tsv», строка 3, поле k: «x» — не число"
//   "materal\t…" on line 2 -> "Файл «мои.tsv», строка 2, поле вид строки: «materal» —
//     ни «material», ни «loss»"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/ferrite.h"

namespace advice {

struct MaterialsFileError {
  enum class Problem {
    no_material,           // the file has no "material" line (line 0)
    unknown_kind,          // the first field is neither "material" nor "loss"
    field_count,           // not 7 fields (material) or 7 or 9 (loss); `found` says how many
    loss_before_material,  // a "loss" line above every "material" line
    empty,                 // the name or the source is empty
    unprintable,           // the name or the source is not printable UTF-8
    duplicate_name,        // a second material of that name
    not_a_number,
    out_of_range,         // outside the field's range (see the format above)
    not_above_low,        // T_MAX not above T_MIN, F_MAX not above F_MIN
    overlaps,             // F_MIN below the F_MAX of the row above
    factor_not_positive,  // CT0 − CT1·T + CT2·T² ≤ 0 somewhere in T_MIN … T_MAX
  };
  // The fields, as `field` counts them: the kind, then a material's or a loss's.
  enum Field {
    kind = 0,
    name = 1,
    bsat = 2,
    mu_i = 3,
    t_min = 4,
    t_max = 5,
    source = 6,
    f_min = 1,
    f_max = 2,
    k = 3,
    alpha = 4,
    beta = 5,
    ct0 = 6,  // or the one temperature
    ct1 = 7,
    ct2 = 8,
    whole_line = -1,
  };

  std::string file;
  int line = 0;
  Problem problem = Problem::no_material;
  bool on_loss_line = false;  // which kind of line `field` counts in
  int field = whole_line;
  std::string written;    // the field's text as written; empty for the whole line
  std::size_t found = 0;  // how many fields the line has, for field_count

  // "Файл «FILE», строка LINE, поле FIELD: PROBLEM", without the field for the
  // whole line and without the line for the whole file.
  std::string message() const;
};

struct MaterialsFile {
  std::vector<Ferrite> materials;  // empty when there is an error
  std::optional<MaterialsFileError> error;
};

MaterialsFile parse_materials(std::string_view content, std::string_view file_name);

}  // namespace advice
