// TAB-separated lines, as the rings file and the materials file hold them: a
// record a line, its fields separated by TAB, where a run of TABs counts as one
// and TABs at either end of the line are ignored, and spaces around a field are
// ignored. A UTF-8 byte-order mark at the start, a CR before the LF and lines
// of nothing but blanks are ignored. Where a comment may stand is each format's
// own rule, given as `Comments`.
//
// Examples:
//   TsvReader lines("\xEF\xBB\xBF# мои\nК #2\t32\t20\t9\r\n\n a \t\tb\n", Comments::whole_line);
//   lines.next(line) -> true, line 2: "К #2", "32", "20", "9"
//   lines.next(line) -> true, line 4: "a", "b"
//   lines.next(line) -> false
//   With Comments::to_line_end, "loss\t10 # мой справочник" -> "loss", "10"
#pragma once

#include <string_view>
#include <vector>

namespace advice {

enum class Comments {
  whole_line,   // a line whose first character after blanks is "#"; elsewhere "#" is text
  to_line_end,  // "#" anywhere, and the rest of its line
};

struct TsvLine {
  int number = 0;                        // counted from 1, every line of the text
  std::vector<std::string_view> fields;  // at least one, not all of them empty
};

// Reads `content` a line at a time; the views point into `content`, which
// must outlive them.
class TsvReader {
 public:
  TsvReader(std::string_view content, Comments comments);

  // The next line that is neither blank nor a comment; false at the end.
  bool next(TsvLine& line);

 private:
  std::string_view rest_;
  Comments comments_;
  int number_ = 0;
};

}  // namespace advice
