// zelovit-batch: the sizing engine from the command line, one design per line.
//
// Each input line holds the twelve field texts E1…E12 separated by TAB, exactly
// as a user would type them. Each output line is "adequate" and the fifteen
// slot texts, "too_small", or "error" and the error-box text; with --raw, the
// outcome kind and the sixteen results as shortest round-trip decimals.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design_text.h"
#include "engine/errors.h"
#include "engine/float_chars.h"
#include "engine/numeric_text.h"
#include "zelovit/version.h"

namespace {

constexpr std::string_view kUsage = "usage: zelovit-batch [--separator=C] [--raw] [FILE...]\n";
constexpr std::string_view kHelp =
    "Sizes the output transformer T2 of a half-bridge converter for each line of\n"
    "the FILEs (or of standard input; \"-\" reads it too).\n"
    "\n"
    "Each line: the twelve inputs E1..E12 separated by TAB, as typed in the window:\n"
    "  Bmax(T) Un1 Un2 Un3(V) Upit(V) D d h(mm) In1 In2 In3(A) F(kHz)\n"
    "Each answer: 'adequate' and the fifteen results L20..L34, 'too_small', or\n"
    "'error' and the message the window would show.\n"
    "\n"
    "  --separator=C  the decimal separator, ',' or '.' (default: the locale's)\n"
    "  --raw          the outcome kind and the sixteen computed values instead\n"
    "  --help         this text\n"
    "  --version      the version\n";

constexpr std::size_t kFieldCount = std::tuple_size_v<engine::FieldTexts>;
constexpr std::size_t kFlushAt = 1 << 16;

// Standard output, written in large pieces. A write that fails (a full disk,
// a closed pipe) is remembered with its errno, and nothing more is written.
class Output {
 public:
  std::string& text() { return text_; }
  void line_done() {
    text_ += '\n';
    if (text_.size() >= kFlushAt) write();
  }
  // Everything so far written and flushed; false, with error() set, when it could not be.
  bool flush() {
    write();
    if (error_ == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)) error_ = errno;
    return error_ == 0;
  }
  bool failed() const { return error_ != 0; }
  int error() const { return error_; }

 private:
  void write() {
    if (error_ == 0 && std::fwrite(text_.data(), 1, text_.size(), stdout) != text_.size())
      error_ = errno;
    text_.clear();
  }

  std::string text_;
  int error_ = 0;
};

// Splits a line on TAB into at most kFieldCount + 1 pieces; returns the field count.
std::size_t split_fields(std::string_view line, engine::FieldTexts& fields) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    const std::string_view field =
        line.substr(start, tab == std::string_view::npos ? tab : tab - start);
    if (count < kFieldCount) fields[count] = field;
    ++count;
    if (tab == std::string_view::npos) return count;
    start = tab + 1;
  }
}

void append_shortest(std::string& text, double value) {
  char buffer[32];
  const auto result = engine::to_chars_shortest(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

class Batch {
 public:
  Batch(bool raw, char separator) : raw_(raw), separator_(separator) {}

  void design(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string& text = out_.text();
    engine::FieldTexts fields;
    const std::size_t count = split_fields(line, fields);
    if (count != kFieldCount) {
      text += "error\tA design needs 12 fields separated by TAB; this line has ";
      text += std::to_string(count);
      text += '.';
      out_.line_done();
      return;
    }
    raw_ ? raw_design(fields, text) : shown_design(fields, text);
    out_.line_done();
  }

  // Reads a whole stream, line by line; a last line without newline counts.
  // Stops early when the output cannot be written.
  void stream(std::FILE* file) {
    std::vector<char> buffer(1 << 20);
    std::string pending;
    std::size_t got;
    while (!out_.failed() && (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
      std::string_view chunk(buffer.data(), got);
      std::size_t newline;
      while ((newline = chunk.find('\n')) != std::string_view::npos) {
        if (pending.empty()) {
          design(chunk.substr(0, newline));
        } else {
          pending.append(chunk.substr(0, newline));
          design(pending);
          pending.clear();
        }
        chunk.remove_prefix(newline + 1);
      }
      pending.append(chunk);
    }
    if (!pending.empty()) design(pending);
    out_.flush();
  }

  Output& output() { return out_; }

 private:
  void shown_design(const engine::FieldTexts& fields, std::string& text) {
    engine::DesignInputs inputs;
    engine::DesignResults results;
    try {
      const engine::DesignOutcome outcome =
          engine::calculate_design(fields, separator_, inputs, results);
      if (outcome.verdict == engine::CoreVerdict::too_small) {
        text += "too_small";
        return;
      }
      text += "adequate";
      for (const std::string& slot : outcome.slot_texts) {
        text += '\t';
        text += slot;
      }
    } catch (const engine::Exception& error) {
      text += "error\t";
      text += engine::error_box_text(error.message());
    }
  }

  // Each design starts from an unwritten record; NaN marks "not written", since
  // the engine never stores a NaN (an invalid operation faults instead).
  void raw_design(const engine::FieldTexts& fields, std::string& text) {
    engine::DesignInputs inputs;
    engine::DesignResults results;
    for (auto member : engine::kResultMembers)
      results.*member = std::numeric_limits<double>::quiet_NaN();
    try {
      const auto outcome = engine::calculate_design(fields, separator_, inputs, results);
      text += outcome.verdict == engine::CoreVerdict::adequate ? "adequate" : "too_small";
    } catch (const engine::Exception& error) {
      text += engine::kind_name(error.kind());
    }
    for (auto member : engine::kResultMembers) {
      text += '\t';
      const double value = results.*member;
      if (std::isnan(value))
        text += '-';
      else
        append_shortest(text, value);
    }
  }

  bool raw_;
  char separator_;
  Output out_;
};

}  // namespace

namespace {

// Writes `text` to standard output and flushes it; false when it could not be.
bool write_all(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return std::fflush(stdout) == 0 && written && std::ferror(stdout) == 0;
}

// Output that cannot be written is a failure like bad usage: one line, status 2.
int output_failed(int error) {
  std::fprintf(stderr, "zelovit-batch: cannot write the output: %s\n", std::strerror(error));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool raw = false;
  std::vector<std::string> files;
  char separator = 0;  // 0 until --separator gives one
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      const std::string help = std::string(kUsage) + std::string(kHelp);
      return write_all(help) ? 0 : output_failed(errno);
    }
    if (arg == "--version") {
      const std::string version = "zelovit-batch " + std::string(zelovit::kVersion) + "\n";
      return write_all(version) ? 0 : output_failed(errno);
    }
    if (arg == "--raw") {
      raw = true;
    } else if (arg.starts_with("--separator=") && arg.size() == 13 &&
               (arg.back() == ',' || arg.back() == '.')) {
      separator = arg.back();
    } else if (arg.starts_with("--")) {
      std::fprintf(stderr, "zelovit-batch: unknown or malformed option '%s'\n%.*s", argv[i],
                   static_cast<int>(kUsage.size()), kUsage.data());
      return 2;
    } else {
      files.emplace_back(arg);
    }
  }
  if (separator == 0) separator = engine::locale_decimal_separator();

  Batch batch(raw, separator);
  if (files.empty()) files.emplace_back("-");
  int status = 0;
  for (const std::string& name : files) {
    const bool standard_input = name == "-";
    std::FILE* file = standard_input ? stdin : std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
      std::fprintf(stderr, "zelovit-batch: cannot read '%s': %s\n", name.c_str(),
                   std::strerror(errno));
      status = 1;
      continue;
    }
    errno = 0;
    batch.stream(file);
    if (batch.output().failed()) return output_failed(batch.output().error());
    if (std::ferror(file)) {
      std::fprintf(stderr, "zelovit-batch: cannot read %s: %s\n",
                   standard_input ? "the standard input" : ("'" + name + "'").c_str(),
                   std::strerror(errno));
      status = 1;
    }
    if (!standard_input) std::fclose(file);
  }
  return status;
}
