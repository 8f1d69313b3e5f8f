/*
 * Parses JSON text into a JsonValue tree and describes its faults in Russian. parse_json gives the
 * text to a one-shot Reader, which walks it by recursive descent with a single cursor, at_. Every
 * read_ method returns false at the first fault; fail keeps only that first problem, and the false
 * return carries it straight up. parse then discards the partial tree and builds a JsonError whose
 * line and column come from where at_ stopped. Objects keep their members in text order and refuse
 * repeated keys, plain string bytes must be valid UTF-8, and nesting is capped at kJsonDepth.
 */
#include "advice/formats/json_reader.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <utility>

#include "advice/words/typed_text.h"
#include "engine/float_chars.h"

namespace advice {

namespace {

using Problem = JsonError::Problem;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Recursive descent over the text; the first fault stops it, at its offset.
class Reader {
 public:
  // Keeps only a view of the text, so the text must outlive the Reader; parse_json uses it within
  // a single call.
  explicit Reader(std::string_view text) : text_(text) {}

  JsonParse parse() {
    // A leading UTF-8 byte-order mark is skipped.
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    JsonParse result;
    skip_spaces();
    // Trailing text is looked for only after a whole value has been read; "1 2" fails at the 2
    // with trailing_text.
    if (read_value(result.value, 0)) {
      skip_spaces();
      if (at_ < text_.size()) fail(Problem::trailing_text);
    }
    // On a fault the partly built value is cleared, so callers never see half a tree.
    if (problem_) {
      result.value = {};
      result.error = error();
    }
    return result;
  }

 private:
  // Only the first problem is recorded; the false return lets each caller unwind with a plain
  // return.
  bool fail(Problem problem) {
    if (!problem_) problem_ = problem;
    return false;
  }
  bool at_end() const { return at_ >= text_.size(); }
  // At the end peek gives '\0', which is neither a digit nor a quote nor any expected mark, so
  // checks on peek fail there without a separate end test.
  char peek() const { return at_end() ? '\0' : text_[at_]; }

  void skip_spaces() {
    while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
      ++at_;
  }

  // depth counts open containers: the top object or array is 1, and each level of nesting adds one
  // before read_object or read_array checks it against kJsonDepth.
  bool read_value(JsonValue& value, int depth) {
    if (at_end()) return fail(Problem::unexpected_end);
    switch (peek()) {
      case '{':
        return read_object(value, depth + 1);
      case '[':
        return read_array(value, depth + 1);
      case '"':
        value.kind = JsonValue::Kind::string;
        return read_string(value.text);
      case 't':
        return read_literal("true", value, JsonValue::Kind::boolean, true);
      case 'f':
        return read_literal("false", value, JsonValue::Kind::boolean, false);
      case 'n':
        return read_literal("null", value, JsonValue::Kind::null, false);
      default:
        if (peek() == '-' || is_digit(peek())) return read_number(value);
        return fail(Problem::expected_value);
    }
  }

  // Only the first letter chose the word, so "tru" or "nul" fails as bad_literal.
  bool read_literal(std::string_view word, JsonValue& value, JsonValue::Kind kind, bool boolean) {
    if (text_.substr(at_, word.size()) != word) return fail(Problem::bad_literal);
    at_ += word.size();
    value.kind = kind;
    value.boolean = boolean;
    return true;
  }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool read_number(JsonValue& value) {
    const std::size_t start = at_;
    // Consumes a run of digits and returns its length, zero when there are none.
    const auto digits = [this] {
      const std::size_t from = at_;
      while (is_digit(peek())) ++at_;
      return at_ - from;
    };
    if (peek() == '-') ++at_;
    // A leading zero stands alone: in "012" the number ends after the 0, and the 1 is left to the
    // caller, which then fails on it.
    if (peek() == '0') {
      ++at_;
    } else if (digits() == 0) {
      return fail(Problem::bad_number);
    }
    if (peek() == '.') {
      ++at_;
      if (digits() == 0) return fail(Problem::bad_number);
    }
    if (peek() == 'e' || peek() == 'E') {
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      if (digits() == 0) return fail(Problem::bad_number);
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    // The grammar above only marks the span; the conversion must then consume exactly that span
    // and give a finite double. "1e400" passes the grammar but fails here, and at_ goes back to
    // the number's start so the error points at it.
    const auto [end, error] = engine::from_chars_general(first, last, value.number);
    if (error != std::errc() || end != last || !std::isfinite(value.number)) {
      at_ = start;
      return fail(Problem::number_out_of_range);
    }
    value.kind = JsonValue::Kind::number;
    return true;
  }

  // Four hex digits of a \u escape.
  bool read_hex4(unsigned& code) {
    code = 0;
    for (int k = 0; k < 4; ++k, ++at_) {
      const char c = peek();
      // 16 marks a non-hex character; at the end of the text peek gives '\0', which is reported as
      // unexpected_end rather than bad_escape.
      const unsigned digit = is_digit(c)              ? static_cast<unsigned>(c - '0')
                             : (c >= 'a' && c <= 'f') ? static_cast<unsigned>(c - 'a' + 10)
                             : (c >= 'A' && c <= 'F') ? static_cast<unsigned>(c - 'A' + 10)
                                                      : 16u;
      if (digit == 16) return fail(at_end() ? Problem::unexpected_end : Problem::bad_escape);
      code = code * 16 + digit;
    }
    return true;
  }

  static void append_utf8(std::string& out, unsigned code) {
    // The largest surrogate pair, D BFF with DFFF, combines to exactly 0x10FFFF, so callers stay
    // within range.
    assert(code <= 0x10FFFF);
    // The byte count is chosen by range; e.g. 0x416 gives 0xD0 0x96, a lead byte starting 110 and
    // a continuation byte starting 10.
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // \uXXXX, with a second \uXXXX for a character beyond U+FFFF; at_ on the 'u'.
  bool read_unicode_escape(std::string& out) {
    ++at_;
    unsigned code = 0;
    if (!read_hex4(code)) return false;
    // A low surrogate cannot start a pair.
    if (code >= 0xDC00 && code <= 0xDFFF) return fail(Problem::bad_escape);
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (text_.substr(at_, 2) != "\\u") return fail(Problem::bad_escape);
      at_ += 2;
      unsigned low = 0;
      if (!read_hex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return fail(Problem::bad_escape);
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    append_utf8(out, code);
    return true;
  }

  bool read_escape(std::string& out) {
    ++at_;  // the backslash
    if (at_end()) return fail(Problem::unexpected_end);
    // kFrom and kTo are parallel: the escape letter's index in kFrom picks the byte from kTo.
    constexpr std::string_view kFrom = "\"\\/bfnrt";
    constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
    if (const std::size_t k = kFrom.find(peek()); k != std::string_view::npos) {
      out += kTo[k];
      ++at_;
      return true;
    }
    if (peek() == 'u') return read_unicode_escape(out);
    return fail(Problem::bad_escape);
  }

  bool read_string(std::string& out) {
    ++at_;  // the opening quote
    while (true) {
      const std::size_t run = at_;
      // Takes a run of plain bytes, stopping at a quote, a backslash, a byte below 0x20 or the
      // end.
      while (!at_end() && peek() != '"' && peek() != '\\' &&
             static_cast<unsigned char>(peek()) >= 0x20)
        ++at_;
      const std::string_view plain = text_.substr(run, at_ - run);
      // The run is checked as a whole, so a bad byte is reported at the run's start, not at the
      // byte itself.
      if (!valid_utf8(plain)) {
        at_ = run;
        return fail(Problem::bad_utf8);
      }
      out.append(plain);
      if (at_end()) return fail(Problem::unexpected_end);
      if (peek() == '"') {
        ++at_;
        return true;
      }
      // Whatever is left is a byte below 0x20, which may appear in a string only as an escape.
      if (peek() != '\\') return fail(Problem::control_in_string);
      if (!read_escape(out)) return false;
    }
  }

  bool read_array(JsonValue& value, int depth) {
    // Checked before anything is read, so a too-deep array fails at its own bracket.
    if (depth > kJsonDepth) return fail(Problem::too_deep);
    value.kind = JsonValue::Kind::array;
    ++at_;
    skip_spaces();
    // The empty array is handled on its own so that "[1,]" still fails: after a comma, read_value
    // must find a value.
    if (peek() == ']') {
      ++at_;
      return true;
    }
    while (true) {
      skip_spaces();
      if (!read_value(value.items.emplace_back(), depth)) return false;
      skip_spaces();
      if (at_end()) return fail(Problem::unexpected_end);
      const char next = text_[at_++];
      if (next == ']') return true;
      if (next != ',') {
        // Steps back so that the error points at the wrong character, not past it.
        --at_;
        return fail(Problem::expected_comma_or_end_of_array);
      }
    }
  }

  bool read_object(JsonValue& value, int depth) {
    if (depth > kJsonDepth) return fail(Problem::too_deep);
    value.kind = JsonValue::Kind::object;
    ++at_;
    skip_spaces();
    if (peek() == '}') {
      ++at_;
      return true;
    }
    while (true) {
      skip_spaces();
      if (at_end()) return fail(Problem::unexpected_end);
      if (peek() != '"') return fail(Problem::expected_key);
      const std::size_t key_at = at_;
      std::string key;
      if (!read_string(key)) return false;
      // Duplicates are found by searching the members read so far; at_ returns to the key's
      // opening quote, and the key is kept so the message can name it.
      if (value.member(key) != nullptr) {
        at_ = key_at;
        duplicate_ = key;
        return fail(Problem::duplicate_key);
      }
      skip_spaces();
      if (peek() != ':') return fail(at_end() ? Problem::unexpected_end : Problem::expected_colon);
      ++at_;
      skip_spaces();
      // The member is added before its value is read; on a fault parse clears the whole value
      // anyway.
      JsonMember& member = value.members.emplace_back();
      member.key = std::move(key);
      if (!read_value(member.value, depth)) return false;
      skip_spaces();
      if (at_end()) return fail(Problem::unexpected_end);
      const char next = text_[at_++];
      if (next == '}') return true;
      if (next != ',') {
        --at_;
        return fail(Problem::expected_comma_or_end_of_object);
      }
    }
  }

  // The line and the column of at_, columns counted in characters.
  JsonError error() const {
    JsonError e;
    e.problem = *problem_;
    e.key = duplicate_;
    // Line and column start from JsonError's defaults. A newline moves to the next line at column
    // 1, and UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte letter is one
    // column. For "[1, 2" the reader stops at offset 5, past five one-byte characters.
    for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) {
      const auto byte = static_cast<unsigned char>(text_[i]);
      if (byte == '\n') {
        ++e.line;
        e.column = 1;
      } else if ((byte & 0xC0) != 0x80) {
        ++e.column;
      }
    }
    return e;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::optional<Problem> problem_;
  std::string duplicate_;
};

// Each Problem has its wording; the trailing return covers only a value outside the enumeration.
std::string_view problem_text(Problem problem) {
  switch (problem) {
    case Problem::unexpected_end:
      return "текст обрывается";
    case Problem::expected_value:
      return "ожидалось значение";
    case Problem::expected_key:
      return "ожидалось имя ключа в кавычках";
    case Problem::expected_colon:
      return "ожидалось «:»";
    case Problem::expected_comma_or_end_of_object:
      return "ожидалось «,» или «}»";
    case Problem::expected_comma_or_end_of_array:
      return "ожидалось «,» или «]»";
    case Problem::bad_literal:
      return "ожидалось true, false или null";
    case Problem::bad_number:
      return "неверная запись числа";
    case Problem::number_out_of_range:
      return "число вне пределов";
    case Problem::bad_escape:
      return "неверная последовательность после «\\»";
    case Problem::bad_utf8:
      return "не текст UTF-8";
    case Problem::control_in_string:
      return "управляющий символ в строке";
    case Problem::duplicate_key:
      return "ключ повторяется";
    case Problem::too_deep:
      return "слишком глубокая вложенность";
    case Problem::trailing_text:
      return "лишний текст после значения";
  }
  return {};
}

}  // namespace

// Linear in the number of members; it also returns nullptr on a non-object, since only objects
// have members.
const JsonValue* JsonValue::member(std::string_view key) const {
  for (const JsonMember& m : members)
    if (m.key == key) return &m.value;
  return nullptr;
}

std::string key_text(std::string_view key) {
  std::string text;
  for (std::size_t i = 0; i < key.size();) {
    // The reader took only well-formed UTF-8: the lead byte gives the length.
    const auto lead = static_cast<unsigned char>(key[i]);
    // A lead byte below 0x80 is a one-byte character, 0xC0–0xDF starts two bytes, 0xE0–0xEF three,
    // and 0xF0 and above four.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view one = key.substr(i, length);
    // A character that printable_utf8 refuses becomes "?", so the messages that quote keys show no
    // control characters.
    text += printable_utf8(one) ? std::string(one) : std::string("?");
    i += length;
  }
  return text;
}

std::string JsonError::message() const {
  std::string text = "строка " + std::to_string(line) + ", позиция " + std::to_string(column) +
                     ": " + std::string(problem_text(problem));
  // Only a duplicate key is named; duplicate_ is set nowhere else, so key is empty for every other
  // problem.
  if (problem == Problem::duplicate_key) text += " («" + key_text(key) + "»)";
  return text;
}

JsonParse parse_json(std::string_view text) {
  // A fresh Reader for each call, so no state carries from one parse to the next.
  return Reader(text).parse();
}

// The words are phrased to follow "а здесь" in design_file's wrong_kind messages.
std::string_view json_kind_text(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::null:
      return "null";
    case JsonValue::Kind::boolean:
      return "true или false";
    case JsonValue::Kind::number:
      return "число";
    case JsonValue::Kind::string:
      return "строка";
    case JsonValue::Kind::array:
      return "список";
    case JsonValue::Kind::object:
      return "объект";
  }
  return {};
}

}  // namespace advice
