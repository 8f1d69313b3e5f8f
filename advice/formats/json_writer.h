// JSON text written a value at a time, for every JSON file and output of the
// advice: objects and arrays laid out a member a line, two spaces deeper each
// level, or on one line; commas, indentation and escapes are the writer's.
// Every number reads back as the same double; one that is not finite is null.
//
// Examples:
//   json_number(53.3)        -> "53.3"    (shortest round trip)
//   json_number(1.0 / 3)     -> "0.3333333333333333"
//   json_number(NaN)         -> "null"
//   json_string("К\"1\"\n")  -> "\"К\\\"1\\\"\\n\""
//   JsonWriter json;
//   json.open_object();
//   json.number("b", 0.2);
//   json.key("load");
//   json.open_array(JsonWriter::Layout::one_line);
//   json.string("12:2");
//   json.string("5:1");
//   json.close();
//   json.close();
//   std::move(json).text() -> "{\n  \"b\": 0.2,\n  \"load\": [\"12:2\", \"5:1\"]\n}\n"
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace advice {

std::string json_number(double value);
std::string json_string(std::string_view text);

class JsonWriter {
 public:
  enum class Layout {
    lines,     // a member a line, indented by its depth
    one_line,  // members after ", "
  };

  void open_object(Layout layout = Layout::lines) { open('{', '}', layout); }
  void open_array(Layout layout = Layout::lines) { open('[', ']', layout); }
  // Closes the innermost object or array.
  void close();

  // A member's key in an object; its value comes next.
  void key(std::string_view name);

  // A value: after key() in an object, or an element of an array.
  void number(double value);  // null when not finite
  void integer(long long value);
  void boolean(bool value);
  void string(std::string_view text);
  void null();

  // A member: its key and its value.
  void number(std::string_view name, double value);
  void integer(std::string_view name, long long value);
  void boolean(std::string_view name, bool value);
  void string(std::string_view name, std::string_view text);
  void null(std::string_view name);
  // The member, or null where it is not `given`.
  void integer_if(std::string_view name, bool given, long long value);
  void string_if(std::string_view name, bool given, std::string_view text);

  // The text written, with a newline after the last closing bracket.
  std::string text() &&;

 private:
  struct Level {
    char closing;
    Layout layout;
    bool empty = true;
  };

  void open(char bracket, char closing, Layout layout);
  // What goes before a value or a key: a comma, and a new line or a space.
  void separate();
  void value(std::string_view json);
  void newline(std::size_t depth);

  std::string out_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

}  // namespace advice
