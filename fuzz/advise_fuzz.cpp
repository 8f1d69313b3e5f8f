// zelovit-advise's inputs: the option parser, the rings file, the materials
// file and a design, then the advice and both texts on whatever they accept.
// The input is the arguments, one a line, then a NUL, the rings file, a NUL,
// the materials file, and after a third NUL a design file, whose options the
// arguments are parsed on.
//
// A finding: a parse that fails without a one-line message or succeeds with
// one; a file ring that is no proper ring; a file error that keeps rings or
// does not name file and line; a recommendation that is not an adequate ring
// that fits; a text that is not printable UTF-8 line by line.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"
#include "advice/formats/advice_json.h"
#include "advice/formats/design_file.h"
#include "advice/formats/materials_file.h"
#include "advice/formats/rings_file.h"
#include "advice/own_rings.h"
#include "advice/words/report.h"
#include "advice/words/text.h"
#include "advice/words/typed_text.h"
#include "cli/advise/command_line.h"
#include "fuzz_support.h"

namespace {

// Splits on '\n', keeping empty lines between newlines but adding none after a final one, and
// stops at 64 lines: "a\n\nb\n" gives "a", "", "b".
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < 64) {
    const std::size_t newline = text.find('\n');
    lines.push_back(text.substr(0, newline));
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
  }
  return lines;
}

void expect_printable_lines(const std::string& text, const char* what) {
  // Each line is checked on its own, so the newlines that separate them need not count as
  // printable.
  for (std::string_view line : split_lines(text))
    fuzz::expect(advice::printable_utf8(line), std::string(what) + " is not printable UTF-8");
}

void check_rings_file(const advice::RingsFile& file) {
  // A failed read must leave no rings and must open its message with the file's name and the
  // error's line, as the prefix built here spells out.
  if (file.error) {
    fuzz::expect(file.rings.empty(), "a bad file kept rings");
    fuzz::expect(advice::rings_file_error_text(*file.error)
                     .starts_with("Файл «own.rings», строка " + std::to_string(file.error->line)),
                 "a file error names no file and line");
    return;
  }
  // The tests run parallel to the rings and are indexed by the same i below.
  fuzz::expect(file.tests.size() == file.rings.size(), "not a test winding entry per ring");
  for (std::size_t i = 0; i < file.rings.size(); ++i) {
    const advice::Ring& ring = file.rings[i];
    fuzz::expect(ring.outer_d_mm > ring.inner_d_mm && ring.inner_d_mm > 0 && ring.height_mm > 0 &&
                     ring.outer_d_mm <= advice::kLargestRingMm &&
                     ring.height_mm <= advice::kLargestRingMm,
                 "a file ring that is no proper ring");
    fuzz::expect(!ring.name.empty() && advice::printable_utf8(ring.name), "a bad ring name");
    fuzz::expect(ring.quantity >= 0 && ring.quantity <= advice::kMostPieces, "a bad quantity");
    fuzz::expect(ring.material.empty() || advice::printable_utf8(ring.material), "a bad ferrite");
    fuzz::expect(ring.mu >= 0 && std::isfinite(ring.mu), "a bad μ");
    // A ring given a test winding must also carry a positive μ.
    fuzz::expect(!file.tests[i].given() || ring.mu > 0, "a test winding without its μ");
  }
  // The drawer writes what it read, and reads that back the same.
  const advice::RingsFile again =
      advice::parse_rings(advice::rings_file_text(file.rings, file.tests), "own.rings");
  // The rings are written with their tests and parsed again under the same name; the text must
  // parse with no error and give as many rings.
  fuzz::expect(!again.error && again.rings.size() == file.rings.size(),
               "the rings file written does not read back");
  for (std::size_t i = 0; i < file.rings.size() && !again.error; ++i) {
    const advice::Ring& a = file.rings[i];
    const advice::Ring& b = again.rings[i];
    // Every field is compared with ==, doubles included, so the written text has to carry each
    // number exactly.
    fuzz::expect(a.name == b.name && a.outer_d_mm == b.outer_d_mm && a.inner_d_mm == b.inner_d_mm &&
                     a.height_mm == b.height_mm && a.quantity == b.quantity &&
                     a.material == b.material && a.mu == b.mu &&
                     file.tests[i].inductance_uh == again.tests[i].inductance_uh &&
                     file.tests[i].turns == again.tests[i].turns,
                 "a ring of the rings file reads back otherwise");
  }
}

void check_advice(const advise_cli::CommandLine& line, const advice::Advice& advice) {
  // The advice has either a recommendation with no shortfall, or none with a shortfall that gives
  // the reason; the index is looked up with at(), so one outside the rings throws.
  if (advice.recommended) {
    const advice::RingAdvice& best = advice.rings.at(*advice.recommended);
    fuzz::expect(best.verdict == advice::Verdict::adequate && best.fits(),
                 "the recommendation is not an adequate ring that fits");
    fuzz::expect(advice.shortfall == advice::Shortfall::none, "a recommendation with a shortfall");
  } else {
    fuzz::expect(advice.shortfall != advice::Shortfall::none, "no recommendation and no reason");
  }
  // Both reports are built from one request, which carries line.all, and are checked line by line.
  const advice::ReportRequest request{advice, line.all};
  expect_printable_lines(advice::advice_table(request), "the table");
  expect_printable_lines(advice::advice_json(request), "the JSON");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Up to the first NUL are the arguments; with no NUL the whole input is arguments and every file
  // is absent.
  const std::size_t nul = input.find('\0');
  const std::vector<std::string_view> args = split_lines(input.substr(0, nul));
  const advise_cli::ParsedCommandLine parsed = advise_cli::parse_command_line(args);
  // The message is checked for a single line whether or not the parse failed.
  fuzz::expect(parsed.error.find('\n') == std::string::npos, "a message of more than one line");

  const std::string_view files =
      nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);
  const std::size_t second_nul = files.find('\0');
  // Without a first NUL the rings file is a default RingsFile, which check_rings_file receives
  // like any parsed one.
  const advice::RingsFile file =
      nul == std::string_view::npos ? advice::RingsFile{}
                                    : advice::parse_rings(files.substr(0, second_nul), "own.rings");
  check_rings_file(file);
  const std::string_view after_rings =
      second_nul == std::string_view::npos ? std::string_view{} : files.substr(second_nul + 1);
  const std::size_t third_nul = after_rings.find('\0');
  const advice::MaterialsFile materials =
      second_nul == std::string_view::npos
          ? advice::MaterialsFile{}
          : advice::parse_materials(after_rings.substr(0, third_nul), "own.materials");
  // A failed parse, a help or version request or a bad materials file ends the run here; a rings
  // file error does not stop it.
  if (!parsed.error.empty() || parsed.line.help || parsed.line.version || materials.error) return 0;

  std::vector<advice::Ring> own = file.rings;
  advise_cli::ParsedCommandLine over_design = parsed;
  // A design comes only after a third NUL; the same arguments are parsed again over the design's
  // options, and the design's rings join the file's, after them.
  if (third_nul != std::string_view::npos) {
    const advice::DesignFile design =
        advice::read_design(after_rings.substr(third_nul + 1), "a.zelovit");
    if (design.error) return 0;
    over_design = advise_cli::parse_command_line(args, &design.design, "a.zelovit");
    fuzz::expect(over_design.error.find('\n') == std::string::npos,
                 "a message of more than one line over a design");
    if (!over_design.error.empty()) return 0;
    own.insert(own.end(), design.design.rings.begin(), design.design.rings.end());
  }
  advise_cli::CommandLine line = over_design.line;
  const std::string material_error = advise_cli::resolve_material(line, materials.materials);
  fuzz::expect(material_error.find('\n') == std::string::npos, "a message of more than one line");
  // An empty message must mean either that no material was named or that options.material now
  // holds one; a message must mean neither.
  fuzz::expect(
      material_error.empty() == (line.material_name.empty() || line.options.material.has_value()),
      "a material neither found nor named in a message");
  if (!material_error.empty()) return 0;
  // The advice runs over the rings that rings_to_consider keeps from own, which lists the file's
  // rings first, then the design's.
  const std::vector<advice::Ring> rings = advise_cli::rings_to_consider(line, own);
  check_advice(line, advice::advise(line.inputs, line.options, rings));
  return 0;
}
