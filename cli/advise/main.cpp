// zelovit-advise: which standard ring, which wire, how many whole turns, and
// whether the windings go through the hole, for the transformer T2.
//
// Exit status: 0 when some ring is adequate and its windings fit, 1 when none
// is, 2 for bad usage or input, or when the output could not be written (one
// line on standard error).

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"
#include "advice/formats/advice_json.h"
#include "advice/formats/design_file.h"
#include "advice/formats/materials_file.h"
#include "advice/formats/rings_file.h"
#include "advice/words/report.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"
#include "cli/advise/command_line.h"
#include "zelovit/version.h"

namespace {

constexpr int kBadUsage = 2;

int fail(const std::string& message) {
  const std::string line = "zelovit-advise: " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return kBadUsage;
}

int usage_error(const std::string& message) {
  return fail(message + " (см. --help)");
}

// A line on standard error that does not stop the program.
void note(const std::string& message) {
  const std::string line = "zelovit-advise: " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Writes the whole text to standard output and flushes it; a short write or a
// failed flush (a full disk, a closed pipe) is an error the caller reports.
bool write_out(std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  return std::fflush(stdout) == 0 && written && std::ferror(stdout) == 0;
}

int output(std::string_view text, int status) {
  if (write_out(text)) return status;
  return fail(std::string("не удалось записать вывод: ") + std::strerror(errno));
}

// The whole file, or an error text that names it.
bool read_file(const std::string& name, std::string& content, std::string& error) {
  struct stat status {};
  if (::stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    error = "«" + name + "» — это папка, а не файл";
    return false;
  }
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) {
    error = "не удалось прочитать «" + name + "»: " + std::strerror(errno);
    return false;
  }
  char buffer[1 << 14];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
  const int read_errno = errno;
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) error = "не удалось прочитать «" + name + "»: " + std::strerror(read_errno);
  return !failed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  advise_cli::ParsedCommandLine parsed = advise_cli::parse_command_line(args);
  advise_cli::CommandLine& line = parsed.line;
  if (line.help) return output(advise_cli::help_text(), 0);
  if (line.version) return output("zelovit-advise " + std::string(zelovit::kVersion) + "\n", 0);
  if (!parsed.error.empty()) return usage_error(parsed.error);

  // The design's options under the command line's, and its rings.
  advice::DesignFile design;
  advise_cli::ParsedCommandLine over_design;
  if (!line.design_file.empty()) {
    std::string content;
    std::string error;
    if (!read_file(line.design_file, content, error)) return usage_error("--design: " + error);
    design = advice::read_design(content, line.design_file);
    if (design.error) return usage_error(design.error->message());
    over_design = advise_cli::parse_command_line(args, &design.design, line.design_file);
    if (!over_design.error.empty()) return usage_error(over_design.error);
    design.unknown.insert(design.unknown.end(), over_design.skipped.begin(),
                          over_design.skipped.end());
    if (const std::string skipped = advice::skipped_text(design, line.design_file);
        !skipped.empty())
      note(skipped);
  }
  // The material is looked up once the user's materials file has been read.
  advise_cli::CommandLine options = line.design_file.empty() ? line : over_design.line;

  if (const advice::InputProblem problem =
          advice::input_problem(options.inputs, options.options.converter);
      problem != advice::InputProblem::none)
    return fail(advice::input_problem_text(problem, options.inputs, options.options.converter));

  std::vector<advice::Ring> own = design.design.rings;
  if (!options.rings_file.empty()) {
    std::string content;
    std::string error;
    if (!read_file(options.rings_file, content, error)) return usage_error("--rings: " + error);
    const advice::RingsFile file = advice::parse_rings(content, options.rings_file);
    if (file.error) return usage_error(advice::rings_file_error_text(*file.error));
    if (file.rings.empty())
      return usage_error("--rings: " + advice::no_rings_in_file_text(options.rings_file));
    own.insert(own.end(), file.rings.begin(), file.rings.end());
  }

  advice::MaterialsFile materials;
  if (!options.materials_file.empty()) {
    std::string content;
    std::string error;
    if (!read_file(options.materials_file, content, error))
      return usage_error("--materials: " + error);
    materials = advice::parse_materials(content, options.materials_file);
    if (materials.error) return usage_error(materials.error->message());
  }
  if (std::string error = advise_cli::resolve_material(options, materials.materials);
      !error.empty())
    return usage_error(error);

  const std::vector<advice::Ring> rings = advise_cli::rings_to_consider(options, own);
  const advice::Advice result = advice::advise(options.inputs, options.options, rings);
  const advice::ReportRequest request{result, options.all};
  return output(options.json ? advice::advice_json(request) : advice::advice_table(request),
                result.recommended ? 0 : 1);
}
