// The strict JSON reader: what it reads, and where and why it stops.
#include "advice/formats/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace advice;
using Kind = JsonValue::Kind;
using Problem = JsonError::Problem;

TEST(ParseJson, ReadsEveryKindInTheTextsOrder) {
  const JsonParse parsed = parse_json(
      "\xEF\xBB\xBF {\"n\": -12.5e1, \"s\": \"К\\u0410\\\"\\\\\\/\\b\\f\\n\\r\\t\\ud83d\\ude00\",\n"
      " \"a\": [true, false, null, [], {}], \"z\": 0}");
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->message();
  const JsonValue& top = parsed.value;
  ASSERT_EQ(top.kind, Kind::object);
  ASSERT_EQ(top.members.size(), 4u);
  EXPECT_EQ(top.members[0].key, "n");
  EXPECT_EQ(top.members[3].key, "z");
  EXPECT_EQ(top.member("n")->number, -125);
  EXPECT_EQ(top.member("s")->text, "КА\"\\/\b\f\n\r\t\xF0\x9F\x98\x80");
  const JsonValue& a = *top.member("a");
  ASSERT_EQ(a.items.size(), 5u);
  EXPECT_TRUE(a.items[0].boolean);
  EXPECT_EQ(a.items[1].kind, Kind::boolean);
  EXPECT_FALSE(a.items[1].boolean);
  EXPECT_EQ(a.items[2].kind, Kind::null);
  EXPECT_EQ(a.items[3].kind, Kind::array);
  EXPECT_EQ(a.items[4].kind, Kind::object);
  EXPECT_EQ(top.member("x"), nullptr);
  EXPECT_EQ(parse_json("0.1").value.number, 0.1);
}

TEST(ParseJson, StopsAtTheFirstFaultAndSaysWhereAndWhy) {
  struct Case {
    const char* text;
    Problem problem;
    int line, column;
  };
  const std::string deep(kJsonDepth + 1, '[');
  const Case cases[] = {
      {"", Problem::unexpected_end, 1, 1},
      {"[1,]", Problem::expected_value, 1, 4},
      {"[1 2]", Problem::expected_comma_or_end_of_array, 1, 4},
      {"{\"a\" 1}", Problem::expected_colon, 1, 6},
      {"{\"a\": 1 \"b\": 2}", Problem::expected_comma_or_end_of_object, 1, 9},
      {"{a: 1}", Problem::expected_key, 1, 2},
      {"{\"a\": 1,}", Problem::expected_key, 1, 9},
      {"{\"ключ\": 1,\n \"ключ\": 2}", Problem::duplicate_key, 2, 2},
      {"[tru]", Problem::bad_literal, 1, 2},
      {"[01]", Problem::expected_comma_or_end_of_array, 1, 3},
      {"[1.]", Problem::bad_number, 1, 4},
      {"[-]", Problem::bad_number, 1, 3},
      {"[+1]", Problem::expected_value, 1, 2},
      {"[1e400]", Problem::number_out_of_range, 1, 2},
      {"[\"\\x\"]", Problem::bad_escape, 1, 4},
      {"[\"\\ud800\"]", Problem::bad_escape, 1, 9},
      {"[\"\\udc00\"]", Problem::bad_escape, 1, 9},
      {"[\"a\xff\"]", Problem::bad_utf8, 1, 3},
      {"[\"a\nb\"]", Problem::control_in_string, 1, 4},
      {"[\"abc", Problem::unexpected_end, 1, 6},
      {"{\"a\": 1} x", Problem::trailing_text, 1, 10},
      {"[1, // no comments\n2]", Problem::expected_value, 1, 5},
      {deep.c_str(), Problem::too_deep, 1, kJsonDepth + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const JsonParse parsed = parse_json(c.text);
    ASSERT_TRUE(parsed.error.has_value());
    EXPECT_EQ(parsed.error->problem, c.problem);
    EXPECT_EQ(parsed.error->line, c.line);
    EXPECT_EQ(parsed.error->column, c.column);
    EXPECT_EQ(parsed.value.kind, Kind::null);
  }
  EXPECT_EQ(parse_json("{\"a\": 1,\n\"a\": 2}").error->message(),
            "строка 2, позиция 1: ключ повторяется («a»)");
  EXPECT_EQ(parse_json("[1,]").error->message(), "строка 1, позиция 4: ожидалось значение");
  // A key no one could type is named with what cannot be shown as "?" (DEL needs no escape).
  EXPECT_EQ(parse_json("{\"a\x7f\": 1, \"a\x7f\": 2}").error->message(),
            "строка 1, позиция 11: ключ повторяется («a?»)");
  // Deep, yet within the limit.
  EXPECT_FALSE(parse_json(std::string(kJsonDepth, '[') + std::string(kJsonDepth, ']')).error);
}

}  // namespace
