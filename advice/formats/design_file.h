// A design saved to a file (*.zelovit): what the advisor window shows, read
// back by the window and by zelovit-advise --design. The file is a JSON object
// (read by json_reader.h, written by json_writer.h), version 1:
//
//   {
//     "format": "zelovit-design",
//     "version": 1,
//     "options": {"b": "0,2", "supply": "310", "freq": "50",
//                 "load": ["12:2", "5:1", "24:0,5"], "ku": "0,3", "material": "N87"},
//     "only_own": false,
//     "ring": "TX 25×15×10",
//     "rings": [{"name": "моё", "D": 32, "d": 20, "h": 9, "quantity": 3,
//                "material": "N87", "mu": 2200}]
//   }
//
// "options" holds the values of zelovit-advise's options under their names
// without "--", each the text as typed, or a list of texts for an option given
// more than once. Which names there are and what their texts mean is the
// command line's business and the window's, not this file's: a new option
// joins the file without a new version. "only_own": only the user's rings are
// considered. "ring": the ring chosen in the window. "rings": the user's rings,
// each with "name", "D", "d", "h" (mm) and, as the rings file has them
// (rings_file.h), "quantity", "material", "mu", or "test_inductance_uh" with
// "test_turns".
//
// "format" and "version" must be there; every other key may be missing and
// takes its default (no option given, not only own, no ring, no rings). A key
// this version does not know is no error: it is listed in `unknown`, as a
// newer program may write more; a version above kDesignVersion reads the same
// way. What is wrong with a file is said in Russian, naming the key.
//
// Examples:
//   read_design(design_text(d), "a.zelovit").design -> d again, texts and numbers exact
//   read_design("{\"format\": \"zelovit-design\", \"version\": 1}", …) -> an empty design
//   read_design("{\"format\": \"zelovit-design\", \"version\": 1, \"options\": {\"ku\": 0.3}}",
//               "a.zelovit").error->message()
//     -> "Файл «a.zelovit»: «options.ku» — нужна строка, а здесь число"
//   read_design("[1, 2", "a.zelovit").error->message()
//     -> "Файл «a.zelovit»: не JSON: строка 1, позиция 6: текст обрывается"
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/catalogue.h"
#include "advice/own_rings.h"

namespace advice {

inline constexpr std::string_view kDesignFormat = "zelovit-design";
inline constexpr int kDesignVersion = 1;
inline constexpr std::string_view kDesignSuffix = ".zelovit";

// An option of the command line, by its name without "--", with the text of
// each time it is given.
struct DesignOption {
  std::string name;
  std::vector<std::string> texts;
};

struct SavedDesign {
  std::vector<DesignOption> options;  // in the file's order, each name once
  bool only_own = false;
  std::string ring;                // empty: none chosen
  std::vector<Ring> rings;         // Series::user
  std::vector<TestWinding> tests;  // one per ring

  // The option of that name, or nullptr.
  const DesignOption* option(std::string_view name) const;
};

struct DesignFileError {
  enum class Problem {
    not_json,      // `detail`: the JSON reader's message
    not_a_design,  // not an object with "format": kDesignFormat
    bad_version,   // "version" missing or not a whole number from 1
    wrong_kind,    // `detail`: the kind wanted
    bad_value,     // `detail`: what is wrong with it
  };

  std::string file;
  Problem problem = Problem::not_json;
  std::string where;  // the key: "options.ku", "rings[2].D"; empty for the whole file
  std::string detail;

  // "Файл «FILE»: …", in Russian.
  std::string message() const;
};

struct DesignFile {
  SavedDesign design;  // empty when there is an error
  int version = 0;
  // Keys this version does not know, as paths ("tolerance", "rings[0].colour").
  std::vector<std::string> unknown;
  std::optional<DesignFileError> error;
};

DesignFile read_design(std::string_view content, std::string_view file_name);

// The file's text for `design`, of this version, with a line a key.
std::string design_text(const SavedDesign& design);

// What a reader of the file should know of keys it skipped: "Файл «FILE»
// записан более новой версией программы (2): пропущено «tolerance»", or
// without the version when it is ours; empty when nothing was skipped.
std::string skipped_text(const DesignFile& file, std::string_view file_name);

}  // namespace advice
