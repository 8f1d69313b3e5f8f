// The one JSON writer: numbers that read back, escapes, and both layouts.
#include "advice/formats/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "advice/formats/json_reader.h"

namespace {

using namespace advice;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The shortest text that reads back (shortest_text), or null where JSON has no number.
TEST(JsonWriter, NumbersAreTheirShortestTextOrNull) {
  EXPECT_EQ(json_number(53.3), "53.3");
  EXPECT_EQ(json_number(1.0 / 3), "0.3333333333333333");
  EXPECT_EQ(json_number(-0.0), "-0");
  EXPECT_EQ(json_number(kNaN), "null");
  EXPECT_EQ(json_number(-INFINITY), "null");
}

TEST(JsonWriter, StringsEscapeQuotesBackslashesAndControls) {
  EXPECT_EQ(json_string("К\"1\"\n"), "\"К\\\"1\\\"\\n\"");
  EXPECT_EQ(json_string("a\\b\t\x7f"), "\"a\\\\b\\u0009\\u007f\"");
}

// A member a line, two spaces a level; a one-line container inside; empty
// containers as "{}" and "[]"; null for what is not given or not finite.
TEST(JsonWriter, LaysOutMembersALineOrOnOneLine) {
  JsonWriter json;
  json.open_object();
  json.number("b", 0.2);
  json.key("load");
  json.open_array(JsonWriter::Layout::one_line);
  json.string("12:2");
  json.string("5:1");
  json.close();
  json.key("none");
  json.open_object();
  json.close();
  json.key("rings");
  json.open_array();
  json.open_object(JsonWriter::Layout::one_line);
  json.string("name", "моё");
  json.integer("quantity", 3);
  json.boolean("own", true);
  json.close();
  json.open_array();
  json.close();
  json.close();
  json.integer_if("turns", false, 7);
  json.string_if("note", true, "есть");
  json.number("nan", kNaN);
  json.close();
  const std::string text = std::move(json).text();
  EXPECT_EQ(text,
            "{\n"
            "  \"b\": 0.2,\n"
            "  \"load\": [\"12:2\", \"5:1\"],\n"
            "  \"none\": {},\n"
            "  \"rings\": [\n"
            "    {\"name\": \"моё\", \"quantity\": 3, \"own\": true},\n"
            "    []\n"
            "  ],\n"
            "  \"turns\": null,\n"
            "  \"note\": \"есть\",\n"
            "  \"nan\": null\n"
            "}\n");
  // And the reader takes it back.
  const JsonParse back = parse_json(text);
  ASSERT_FALSE(back.error.has_value()) << back.error->message();
  EXPECT_EQ(back.value.member("rings")->items[0].member("name")->text, "моё");
}

}  // namespace
