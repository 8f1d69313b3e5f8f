// The file of the user's own rings (zelovit-advise --rings=FILE, «Мои кольца…»
// in the advisor): read, written and worded here, and the rules of a ring's
// fields that the window's ring box and a design file's rings share.
//
// One ring a line, TAB-separated (tsv.h): name TAB D TAB d TAB h, in mm,
// D > d > 0, h > 0, each at most kLargestRingMm; then, each where it is known
// and "-" where it is not while a later one is: how many rings there are (a
// whole number from 1), the ferrite (any text; «неизвестен» as "-"), μ, and a
// test winding's inductance in µH with its turns (a whole number), from which
// μ follows (own_rings.h). A line whose first character after blanks is "#"
// is a comment; elsewhere "#" is part of a name ("К #2"). The first bad line
// is the error and no ring is kept.
//
// Examples:
//   parse_rings("# the drawer\nмоё #2\t32\t20\t9\n", "my.rings")
//     -> one ring "моё #2", 32 × 20 × 9
//   parse_rings("моё\t32\t20\t9\t3\tN87\t-\t186,121\t10\n", "my.rings")
//     -> "моё", 3 pieces, N87, a test winding of 10 turns, 186,121 µH: μ 2200
//   parse_rings("a\t32\t20\t9\nb\t32\t2O\t9\n", "my.rings")
//     -> no rings; error at line 2, field d, not a number, written "2O";
//        rings_file_error_text: "Файл «my.rings», строка 2, поле d (внутренний
//        диаметр): «2O» — не число"
//   rings_file_text({моё 32×20×9, 3 pieces, N87}) -> "моё\t32\t20\t9\t3\tN87\n" after a heading
//   ring_problem_text(not_below_outer, inner_d) -> "должно быть меньше D"
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "advice/catalogue.h"
#include "advice/own_rings.h"

namespace advice {

inline constexpr double kLargestRingMm = 1000;

struct RingsFileError {
  enum class Problem {
    field_count,      // not 4 to 9 fields, or 8; `found` says how many
    empty,            // the name is empty
    unprintable,      // the name or the ferrite is not printable UTF-8 text
    comment_mark,     // a name that begins with "#", which the file would read as a comment
    not_a_number,     // a number
    not_whole,        // a count that is not a whole number
    not_above_zero,   // a number
    above_largest,    // a number above its field's largest (ring_value_largest)
    not_below_outer,  // d is not below D
    mu_twice,         // μ beside a test winding, from which it follows
    test_half,        // a test winding's inductance without its turns, or the turns alone
  };
  // The fields of a line, as `field` counts them.
  enum Field {
    name,
    outer_d,
    inner_d,
    height,
    quantity,         // how many rings the user has
    material,         // the ferrite
    mu,               // μ measured
    test_inductance,  // of a test winding, µH
    test_turns,       // of that winding
    whole_line = -1
  };

  std::string file;
  int line = 0;
  Problem problem = Problem::field_count;
  int field = whole_line;
  std::string written;    // the field's text as written; empty for the whole line
  std::size_t found = 0;  // how many fields the line has, for field_count
};

struct RingsFile {
  std::vector<Ring> rings;         // empty when there is an error
  std::vector<TestWinding> tests;  // one per ring, not given for most
  std::optional<RingsFileError> error;
};

RingsFile parse_rings(std::string_view content, std::string_view file_name);

// The rings file for `rings` (parse_rings reads it back): a heading comment,
// then a line a ring with only as many fields as it needs, "-" where a field
// is not given before one that is. `tests` is empty or one per ring.
std::string rings_file_text(std::span<const Ring> rings, std::span<const TestWinding> tests);

// "Файл «FILE», строка LINE, поле FIELD: …", in Russian.
std::string rings_file_error_text(const RingsFileError& error);

// What is wrong with a ring's name, if anything: empty, not printable, "#" first.
std::optional<RingsFileError::Problem> ring_name_problem(std::string_view name);
// What is wrong with the value of a numeric field of a ring, if anything.
std::optional<RingsFileError::Problem> ring_value_problem(RingsFileError::Field field,
                                                          double value);
// The largest value of a numeric field.
double ring_value_largest(RingsFileError::Field field);

// What is wrong with a field of a ring, without the value: "должно быть меньше D",
// "больше 1000 мм"; the same words for the rings file, a design file's rings
// and the window's ring box.
std::string ring_problem_text(RingsFileError::Problem problem, RingsFileError::Field field);

}  // namespace advice
