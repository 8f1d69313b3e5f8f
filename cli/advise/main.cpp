// zelovit-advise: which standard ring, which wire, how many whole turns, and
// whether the windings go through the hole, for the transformer T2.
//
// Exit status: 0 when some ring is adequate and its windings fit, 1 when none
// is, 2 for bad usage or input (one line on standard error).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"
#include "advice/input_text.h"
#include "advice/report.h"
#include "cli/advise/command_line.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zelovit-advise --b=T --supply=V --freq=kHz --load=V:A [--load=V:A [--load=V:A]]\n"
    "                      [--ku=K] [--grade=1|2] [--temp=C] [--coat=mm] [--series=К,R,TX]\n"
    "                      [--rings=FILE] [--material=NAME [--ambient=C] [--max-rise=K]]\n"
    "                      [--all] [--json]\n";
constexpr std::string_view kHelp =
    "Runs the transformer calculator on every standard ring (series К, R, TX) and\n"
    "advises: the smallest adequate ring whose windings fit, whole turns, standard\n"
    "enamelled wire (strands where the skin depth asks), layers, wire length,\n"
    "resistance and copper loss; with a ferrite named, core loss and how hot the\n"
    "wound ring gets.\n"
    "\n"
    "  --b=T           flux density B max, tesla\n"
    "  --supply=V      DC supply voltage of the half bridge\n"
    "  --freq=kHz      conversion frequency\n"
    "  --load=V:A      a load: voltage and current; one to three\n"
    "  --ku=K          share of the hole the copper may fill, 0.05…0.7 (0.3)\n"
    "  --grade=1|2     enamel grade of the wire (2)\n"
    "  --temp=C        winding temperature for skin depth and resistance, °C (20)\n"
    "  --coat=mm       the ring's coating per side (0.1)\n"
    "  --series=LIST   standard series to consider, of К (or K), R, TX (all)\n"
    "  --rings=FILE    your own rings, one a line: name TAB D TAB d TAB h (mm);\n"
    "                  without --series only these are considered\n"
    "  --material=NAME core ferrite for loss and temperature: N87, N97, N27, 3C90,\n"
    "                  3C94, 3F3 (2000НМ, 2500НМС: no loss data)\n"
    "  --ambient=C     air around the ring, °C (40)\n"
    "  --max-rise=K    temperature rise allowed, K (40)\n"
    "  --all           list the rings that are too small as well\n"
    "  --json          everything as JSON instead of the table\n"
    "  --help, --version\n"
    "Each option also as '--opt value'; numbers take '.' or ',' as separator.\n"
    "Exit status: 0 a ring fits, 1 none does, 2 bad usage or input.\n";
constexpr std::string_view kVersion = "zelovit-advise " ZELOVIT_VERSION "\n";

void write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

int usage_error(const std::string& message) {
  write(stderr, "zelovit-advise: " + message + " (see --help)\n");
  return 2;
}

// The whole file, or false with errno set.
bool read_file(const std::string& name, std::string& content) {
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[1 << 14];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) errno = EIO;
  return !failed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const advise_cli::ParsedCommandLine parsed = advise_cli::parse_command_line(args);
  const advise_cli::CommandLine& line = parsed.line;
  if (line.help) {
    write(stdout, kUsage);
    write(stdout, kHelp);
    return 0;
  }
  if (line.version) {
    write(stdout, kVersion);
    return 0;
  }
  if (!parsed.error.empty()) return usage_error(parsed.error);

  advice::RingsFile own;
  if (!line.rings_file.empty()) {
    std::string content;
    if (!read_file(line.rings_file, content))
      return usage_error("--rings: cannot read '" + line.rings_file + "': " + std::strerror(errno));
    own = advice::parse_rings(content, line.rings_file);
    if (own.error) return usage_error(own.error->text());
  }

  const std::vector<advice::Ring> rings = advise_cli::rings_to_consider(line, own.rings);
  const advice::Advice result = advice::advise(line.inputs, line.options, rings);
  const advice::ReportRequest request{line.inputs, line.options, result, line.all};
  write(stdout, line.json ? advice::advice_json(request) : advice::advice_table(request));
  return result.recommended ? 0 : 1;
}
