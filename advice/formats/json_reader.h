// A strict reader of JSON text (RFC 8259), for the files the programs read:
// the whole text is one value, objects keep their members in the file's
// order and may not name a key twice, strings must be well-formed UTF-8, and
// numbers must fit a double. A UTF-8 byte order mark before the value is
// skipped. Nesting deeper than kJsonDepth is refused, so that no text can
// exhaust the stack.
//
// Examples:
//   parse_json("{\"a\": [1, \"x\"]}")  -> object {a: array [1, "x"]}
//   parse_json("[1,]")                 -> error at line 1, column 4, expected_value
//                                         (message(): "строка 1, позиция 4: ожидалось значение")
//   parse_json("{\"a\": 1, \"a\": 2}")    -> error duplicate_key, key "a"
//   parse_json("\"\\ud800\"")           -> error bad_escape (a lone surrogate)
//   parse_json("1e400")                -> error number_out_of_range
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace advice {

inline constexpr int kJsonDepth = 64;

struct JsonMember;

struct JsonValue {
  enum class Kind { null, boolean, number, string, array, object };

  Kind kind = Kind::null;
  bool boolean = false;
  double number = 0;
  std::string text;                 // of a string
  std::vector<JsonValue> items;     // of an array
  std::vector<JsonMember> members;  // of an object, in the text's order

  // The value of the object's member `key`, or nullptr.
  const JsonValue* member(std::string_view key) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

struct JsonError {
  enum class Problem {
    unexpected_end,  // the text ends inside a value
    expected_value,
    expected_key,  // a string, after "{" or ","
    expected_colon,
    expected_comma_or_end_of_object,
    expected_comma_or_end_of_array,
    bad_literal,          // not true, false or null
    bad_number,           // not JSON's number syntax
    number_out_of_range,  // beyond a double, or a non-zero one below the least
    bad_escape,           // an unknown escape, or \u that is no character
    bad_utf8,
    control_in_string,  // a character below U+0020 not escaped
    duplicate_key,
    too_deep,
    trailing_text,  // something after the value
  };

  Problem problem = Problem::unexpected_end;
  int line = 1;     // from 1
  int column = 1;   // from 1, in characters
  std::string key;  // for duplicate_key

  // "строка LINE, позиция COLUMN: PROBLEM", in Russian.
  std::string message() const;
};

struct JsonParse {
  JsonValue value;  // null when there is an error
  std::optional<JsonError> error;
};

JsonParse parse_json(std::string_view text);

// A key as a message may show it: a character that cannot be shown (a control) as "?".
std::string key_text(std::string_view key);

// The kind in Russian words, as a message says what was found: "число", "строка", …
std::string_view json_kind_text(JsonValue::Kind kind);

}  // namespace advice
