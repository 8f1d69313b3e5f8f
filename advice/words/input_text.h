// Text the user gives the advice: numbers with either decimal separator, names
// whose Cyrillic and Latin look-alikes mean the same letter, and the file of
// the user's own rings.
//
// Examples:
//   parse_decimal("0,2")        -> 0.2
//   parse_decimal(" 17.5 ")     -> 17.5
//   parse_decimal("1,5.2")      -> none (two separators)
//   parse_decimal("inf")        -> none (not finite)
//   read_decimal("1e400")       -> none, too_large (a number, beyond any double)
//   read_decimal("1e-400")      -> none, too_small (a number, below the least double)
//   read_decimal("1,5.2")       -> none, not_a_number
//   fold_name("К")              -> "K"   (Cyrillic К)
//   fold_name("2000нм")         -> "2000HM"
//   fold_name("tx")             -> "TX"
//   parse_rings("# the drawer\nмоё #2\t32\t20\t9\n", "my.rings")
//     -> one ring "моё #2", 32 × 20 × 9
//   parse_rings("моё\t32\t20\t9\t3\tN87\t-\t186,121\t10\n", "my.rings")
//     -> "моё", 3 pieces, N87, a test winding of 10 turns, 186,121 µH: μ 2200
//   parse_rings("a\t32\t20\t9\nb\t32\t2O\t9\n", "my.rings")
//     -> no rings; error at line 2, field d, not a number, written "2O"
//        (text.h words it: "Файл «my.rings», строка 2, поле d (внутренний диаметр): «2O» — не
//        число")
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/catalogue.h"
#include "advice/own_rings.h"

namespace advice {

// Why a text does not read as a number: it is none, or it is one that no
// double holds (its magnitude above the largest, or a non-zero one below the least).
enum class NumberProblem { none, not_a_number, too_large, too_small };

struct DecimalReading {
  std::optional<double> value;  // none unless problem is none
  NumberProblem problem = NumberProblem::none;
};

// A finite decimal number, "." or "," as the separator, an optional sign and
// exponent, spaces around it ignored; else why not.
DecimalReading read_decimal(std::string_view text);

// read_decimal's value alone.
std::optional<double> parse_decimal(std::string_view text);

// ASCII letters in upper case, and the Cyrillic letters that look like Latin
// ones (А В Е К М Н О Р С Т Х У, either case) as those Latin capitals.
std::string fold_name(std::string_view text);

// Whether `text` is well-formed UTF-8 without control characters.
bool printable_utf8(std::string_view text);
// Whether `text` is well-formed UTF-8 (controls allowed).
bool valid_utf8(std::string_view text);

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

// One ring a line: name TAB D TAB d TAB h, in mm, D > d > 0, h > 0, each at most
// kLargestRingMm; then, each where it is known and "-" where it is not while a
// later one is: how many rings there are (a whole number from 1), the ferrite
// (any text; "неизвестен" as "-"), μ, and a test winding's inductance in µH
// with its turns (a whole number), from which μ follows (own_rings.h). Runs of
// TABs count as one; a line whose first character (after blanks) is "#" is a
// comment; blank lines, CR before LF and a UTF-8 byte-order mark at the start
// are ignored. The first bad line is the error and no ring is kept.
RingsFile parse_rings(std::string_view content, std::string_view file_name);

// What is wrong with a ring's name, if anything: empty, not printable, "#" first.
std::optional<RingsFileError::Problem> ring_name_problem(std::string_view name);
// What is wrong with the value of a numeric field of a ring, if anything.
std::optional<RingsFileError::Problem> ring_value_problem(RingsFileError::Field field,
                                                          double value);
// The largest value of a numeric field.
double ring_value_largest(RingsFileError::Field field);

inline constexpr double kLargestRingMm = 1000;

}  // namespace advice
