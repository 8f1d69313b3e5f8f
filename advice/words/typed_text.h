// Text as the user types it and as the program writes numbers back: numbers
// with either decimal separator, the shortest text of a double, names whose
// Cyrillic and Latin look-alikes mean the same letter, and whether a text is
// well-formed UTF-8. No file format lives here: each format reads its numbers
// and names through these.
//
// Examples:
//   parse_decimal("0,2")        -> 0.2
//   parse_decimal(" 17.5 ")     -> 17.5
//   parse_decimal("1,5.2")      -> none (two separators)
//   parse_decimal("inf")        -> none (not finite)
//   read_decimal("1e400")       -> none, too_large (a number, beyond any double)
//   read_decimal("1e-400")      -> none, too_small (a number, below the least double)
//   read_decimal("1,5.2")       -> none, not_a_number
//   shortest_text(53.3)         -> "53.3";  shortest_text(1.0 / 3) -> "0.3333333333333333"
//   fold_name("К")              -> "K"   (Cyrillic К)
//   fold_name("2000нм")         -> "2000HM"
//   fold_name("tx")             -> "TX"
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The shortest text, "." as the separator, that reads back as the same finite
// double.
std::string shortest_text(double value);

// Whether `text` is well-formed UTF-8 without control characters.
bool printable_utf8(std::string_view text);
// Whether `text` is well-formed UTF-8 (controls allowed).
bool valid_utf8(std::string_view text);

}  // namespace advice
