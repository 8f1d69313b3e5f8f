#include "advice/formats/tsv.h"

#include <algorithm>

namespace advice {

namespace {

// Some editors begin a UTF-8 file with one.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim_spaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The line without its comment under `comments`.
std::string_view without_comment(std::string_view line, Comments comments) {
  if (comments == Comments::to_line_end) return line.substr(0, line.find('#'));
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#' ? std::string_view() : line;
}

// Splits a line on runs of TAB, leading and trailing ones ignored.
void split_on_tabs(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  for (std::size_t start = line.find_first_not_of('\t'); start != std::string_view::npos;) {
    const std::size_t tab = std::min(line.find('\t', start), line.size());
    fields.push_back(trim_spaces(line.substr(start, tab - start)));
    start = line.find_first_not_of('\t', tab);
  }
}

}  // namespace

TsvReader::TsvReader(std::string_view content, Comments comments)
    : rest_(content), comments_(comments) {
  if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

bool TsvReader::next(TsvLine& line) {
  while (!rest_.empty()) {
    const std::size_t newline = rest_.find('\n');
    std::string_view text = without_comment(rest_.substr(0, newline), comments_);
    rest_.remove_prefix(newline == std::string_view::npos ? rest_.size() : newline + 1);
    ++number_;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.find_first_not_of(" \t") == std::string_view::npos) continue;
    line.number = number_;
    split_on_tabs(text, line.fields);
    return true;
  }
  return false;
}

}  // namespace advice
