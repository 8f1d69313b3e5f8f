// The one reader of TAB-separated lines under both comment rules.
#include "advice/formats/tsv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace advice;

struct Line {
  int number;
  std::vector<std::string> fields;
  bool operator==(const Line&) const = default;
};

std::vector<Line> read_all(std::string_view content, Comments comments) {
  std::vector<Line> lines;
  TsvReader reader(content, comments);
  for (TsvLine line; reader.next(line);)
    lines.push_back(
        {line.number, std::vector<std::string>(line.fields.begin(), line.fields.end())});
  return lines;
}

TEST(TsvReader, SplitsOnRunsOfTabsAndSkipsWhatHoldsNoField) {
  struct Case {
    const char* name;
    std::string content;
    Comments comments;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"a byte-order mark, a CR before the LF, blank lines",
       "\xEF\xBB\xBF"
       "a\tb\r\n\n  \t \n\t\tc \t\t d\t\n",
       Comments::whole_line,
       {{1, {"a", "b"}}, {4, {"c", "d"}}}},
      {"a comment line under either rule",
       "  # heading\nx\t1\n",
       Comments::whole_line,
       {{2, {"x", "1"}}}},
      {"# inside a line is text where comments are whole lines",
       "К #2\t32\n",
       Comments::whole_line,
       {{1, {"К #2", "32"}}}},
      {"# inside a line ends it where comments run to the line's end",
       "К #2\t32\nloss\t1 # the red one\r\n# all\n",
       Comments::to_line_end,
       {{1, {"К"}}, {2, {"loss", "1"}}}},
      {"an empty field between spaces, the last line without LF",
       "a\t \tb\n c",
       Comments::to_line_end,
       {{1, {"a", "", "b"}}, {2, {"c"}}}},
      {"a mark after the start is text",
       "a\n\xEF\xBB\xBF"
       "b\n",
       Comments::whole_line,
       {{1, {"a"}},
        {2,
         {"\xEF\xBB\xBF"
          "b"}}}},
      {"nothing at all", "", Comments::whole_line, {}},
      {"only a mark", "\xEF\xBB\xBF", Comments::to_line_end, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Line> lines = read_all(c.content, c.comments);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].number, c.lines[i].number) << i;
      EXPECT_EQ(lines[i].fields, c.lines[i].fields) << i;
    }
  }
}

}  // namespace
