/*
 * Builds JSON text in out_ one token at a time, with a stack of Level records for the open objects
 * and arrays. Every value, key and opening bracket first goes through separate(), which uses the
 * innermost Level to decide between a comma, a new indented line or a space. After key(), the
 * after_key_ flag makes the next value follow the ": " directly. text() may only be called once
 * every open() has been matched by close().
 */
#include "advice/formats/json_writer.h"

#include <cassert>
#include <cmath>

#include "advice/words/typed_text.h"

namespace advice {

std::string json_number(double value) {
  // JSON has no NaN or infinity, so any value that is not finite is written as null.
  return std::isfinite(value) ? shortest_text(value) : "null";
}

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + '"';
}

void JsonWriter::newline(std::size_t depth) {
  out_ += '\n';
  out_.append(2 * depth, ' ');
}

void JsonWriter::separate() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  // In the lines layout, a member goes on a new line indented by the open depth; the first member
  // of a top-level object gets "\n  ". In the one_line layout, only members after the first get ",
  // ".
  if (!level.empty) out_ += ',';
  if (level.layout == Layout::lines)
    newline(levels_.size());
  else if (!level.empty)
    out_ += ' ';
  level.empty = false;
}

void JsonWriter::value(std::string_view json) {
  separate();
  out_ += json;
}

void JsonWriter::open(char bracket, char closing, Layout layout) {
  // The bracket is written as a value so that it takes its separator from the enclosing level,
  // before its own level is pushed.
  value(std::string_view(&bracket, 1));
  levels_.push_back({closing, layout});
}

void JsonWriter::close() {
  assert(!levels_.empty() && !after_key_);
  const Level level = levels_.back();
  levels_.pop_back();
  // The newline uses the depth after the pop, so the closing bracket lines up with its opener. An
  // empty container stays as "{}" or "[]".
  if (level.layout == Layout::lines && !level.empty) newline(levels_.size());
  out_ += level.closing;
}

void JsonWriter::key(std::string_view name) {
  assert(!levels_.empty() && levels_.back().closing == '}' && !after_key_);
  separate();
  out_ += json_string(name) + ": ";
  after_key_ = true;
}

void JsonWriter::number(double value) {
  this->value(json_number(value));
}
void JsonWriter::integer(long long value) {
  this->value(std::to_string(value));
}
void JsonWriter::boolean(bool value) {
  this->value(value ? "true" : "false");
}
void JsonWriter::string(std::string_view text) {
  value(json_string(text));
}
void JsonWriter::null() {
  value("null");
}

void JsonWriter::number(std::string_view name, double value) {
  key(name);
  number(value);
}
void JsonWriter::integer(std::string_view name, long long value) {
  key(name);
  integer(value);
}
void JsonWriter::boolean(std::string_view name, bool value) {
  key(name);
  boolean(value);
}
void JsonWriter::string(std::string_view name, std::string_view text) {
  key(name);
  string(text);
}
void JsonWriter::null(std::string_view name) {
  key(name);
  null();
}
void JsonWriter::integer_if(std::string_view name, bool given, long long value) {
  given ? integer(name, value) : null(name);
}
void JsonWriter::string_if(std::string_view name, bool given, std::string_view text) {
  given ? string(name, text) : null(name);
}

std::string JsonWriter::text() && {
  assert(levels_.empty());
  return std::move(out_) + '\n';
}

}  // namespace advice
