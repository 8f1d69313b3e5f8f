// One table of typed texts through every reader of an option: zelovit-advise's
// command line and the advisor window's form (through a design's options, as
// the window opens one) accept and refuse each alike, in the same sentence,
// and give the same advice; the design the window saves from each accepted
// text is read by the real zelovit-advise with the same advice.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"
#include "advice/formats/advice_json.h"
#include "advice/formats/design_file.h"
#include "advice/options/choices.h"
#include "advice/words/report.h"
#include "advice/words/text.h"
#include "cli/advise/command_line.h"
#include "ui/advisor_window/design.h"
#include "ui/advisor_window/form.h"

namespace {

using advice::DesignOption;
using advisor_window::FormTexts;

struct Row {
  std::vector<DesignOption> given;  // the last one is the option under test
  const char* sentence;             // what is wrong with it; "" when it is accepted
  // Where the window says its own words, for a field left empty: those.
  const char* window = nullptr;
};

// The worked example's required options, with the row's in place of the same
// name, or for a load after its first.
std::vector<DesignOption> options_of(const Row& row) {
  std::vector<DesignOption> options = {
      {"b", {"0,2"}}, {"supply", {"310"}}, {"freq", {"50"}}, {"load", {"12:2"}}};
  for (const DesignOption& o : row.given) {
    auto same = std::find_if(options.begin(), options.end(),
                             [&](const DesignOption& p) { return p.name == o.name; });
    if (same == options.end())
      options.push_back(o);
    else if (o.name == "load")
      same->texts.insert(same->texts.end(), o.texts.begin(), o.texts.end());
    else
      same->texts = o.texts;
  }
  return options;
}

std::vector<Row> rows() {
  std::vector<Row> rows = {
      {{{"b", {"0.2"}}}, ""},
      {{{"b", {" 0,25 "}}}, ""},
      {{{"b", {"0,2x"}}}, "«0,2x» — не число"},
      {{{"b", {"1e400"}}}, "«1e400» — слишком большое число"},
      {{{"b", {"0"}}}, "«0» — должно быть больше нуля"},
      {{{"b", {""}}}, "«» — не число", "Введите число"},
      {{{"freq", {"-50"}}}, "«-50» — должно быть больше нуля"},
      {{{"supply", {"141..311"}}}, ""},
      {{{"supply", {"310..310"}}}, ""},
      {{{"supply", {"311..141"}}}, "нижний предел «311» больше верхнего «141»"},
      {{{"supply", {"0..311"}}}, "нижний предел «0» — должно быть больше нуля"},
      {{{"supply", {"x..311"}}}, "нижний предел «x» — не число"},
      {{{"supply", {"141..x"}}}, "«x» — не число"},
      {{{"supply", {""}}}, "«» — не число", "Введите число"},
      {{{"load", {"0:0"}}}, ""},  // an unused load, as the window has always read it
      {{{"load", {"5:0"}}}, ""},  // a winding that draws nothing
      {{{"load", {"24:0,5"}}}, ""},
      {{{"load", {"0:1"}}}, "напряжение «0» — у нагрузки с током должно быть больше нуля"},
      {{{"load", {"-1:1"}}}, "напряжение «-1» — не может быть меньше нуля"},
      {{{"load", {"x:1"}}}, "напряжение «x» — не число"},
      {{{"load", {"12:-1"}}}, "ток «-1» — не может быть меньше нуля"},
      {{{"load", {"12:1e400"}}}, "ток «1e400» — слишком большое число"},
      {{{"ku", {"0,7"}}}, ""},
      {{{"ku", {"0,9"}}}, "«0,9» — допустимо от 0,05 до 0,7"},
      {{{"temp", {"300"}}}, "«300» — допустимо от -60 до 250"},
      {{{"coat", {"0"}}}, ""},
      {{{"ambient", {"25,5"}}}, ""},
      {{{"max-rise", {"0,5"}}}, "«0,5» — допустимо от 1 до 200"},
      {{{"tolerance", {"2"}}}, ""},
      {{{"tape-layers", {"4"}}}, ""},
      {{{"tape-layers", {"2,5"}}}, "«2,5» — нужно целое число, допустимо от 1 до 10"},
      {{{"tape-layers", {"11"}}}, "«11» — нужно целое число, допустимо от 1 до 10"},
      {{{"tape-thickness", {"0,6"}}}, "«0,6» — допустимо от 0,01 до 0,5"},
      {{{"leads", {"1e400"}}}, "«1e400» — слишком большое число"},
      {{{"regulation", {"pwm"}}, {"duty-max", {"0,98"}}}, ""},
      {{{"regulation", {"pwm"}}, {"duty-max", {"0,99"}}}, "«0,99» — допустимо от 0,5 до 0,98"},
      {{{"diode-drop", {"-0,1"}}}, "«-0,1» — допустимо от 0 до 10"},
      {{{"regulation", {"ШИМ"}}}, "«ШИМ» — нужно none или pwm"},
      {{{"rectifier", {"bridge "}}}, "«bridge » — нужно ideal, bridge или centre-tap"},
      {{{"insulation", {"foil"}}}, "«foil» — нужно tiw, tape или none"},
      {{{"grade", {"3"}}}, "«3» — нужно 1 или 2"},
      {{{"series", {"k,tx"}}}, ""},
      {{{"series", {"К,W"}}}, "«W» — нет такой серии (К, R или TX)"},
      {{{"series", {""}}}, "«» — нет такой серии (К, R или TX)"},
      {{{"material", {"n87"}}}, ""},
      {{{"material", {"N\x7f"}}}, "не название материала"},
  };
  // Every choice by its name.
  const auto every = [&rows](const char* option, const auto& choices) {
    for (const auto& choice : choices) rows.push_back({{{option, {std::string(choice.name)}}}, ""});
  };
  every("regulation", advice::kRegulationChoices);
  every("rectifier", advice::kRectifierChoices);
  every("insulation", advice::kInsulationChoices);
  every("grade", advice::kGradeChoices);
  every("series", advice::kSeriesChoices);
  return rows;
}

std::string describe(const Row& row) {
  std::string text;
  for (const DesignOption& o : row.given)
    for (const std::string& t : o.texts) text += " --" + o.name + "=" + t;
  return text;
}

// The command line's reading of the options, as zelovit-advise reads its arguments.
advise_cli::ParsedCommandLine command_line(const std::vector<DesignOption>& options,
                                           std::vector<std::string>& args) {
  for (const DesignOption& o : options)
    for (const std::string& t : o.texts) args.push_back("--" + o.name + "=" + t);
  const std::vector<std::string_view> views(args.begin(), args.end());
  advise_cli::ParsedCommandLine parsed = advise_cli::parse_command_line(views);
  if (parsed.error.empty()) parsed.error = advise_cli::resolve_material(parsed.line, {});
  return parsed;
}

std::string advice_json(const advice::Inputs& inputs, const advice::Options& options,
                        const std::vector<advice::Ring>& rings) {
  const advice::Advice advice = advice::advise(inputs, options, rings);
  return advice::advice_json({advice, false});
}

TEST(OptionTexts, TheCommandLineAndTheWindowAgreeOnEveryText) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(describe(row));
    const std::vector<DesignOption> options = options_of(row);
    const std::string name = row.given.back().name;
    std::vector<std::string> args;
    const advise_cli::ParsedCommandLine cli = command_line(options, args);
    const advisor_window::FormFromOptions opened =
        advisor_window::formFromOptions(options, advisor_window::defaultForm());
    const advisor_window::FormReading window = advisor_window::readForm(opened.form);
    if (*row.sentence != '\0') {
      EXPECT_EQ(cli.error, "--" + name + ": " + row.sentence);
      // A choice the window has no item for is refused as the design opens.
      if (!opened.error.empty()) {
        EXPECT_EQ(opened.error, "«options." + name + "»: " + row.sentence);
        continue;
      }
      EXPECT_FALSE(window.ok());
      const std::string said =
          row.window != nullptr ? row.window : advice::capitalized(row.sentence);
      EXPECT_NE(std::find(window.messages.begin(), window.messages.end(), said),
                window.messages.end())
          << said;
      continue;
    }
    ASSERT_EQ(cli.error, "");
    ASSERT_EQ(opened.error, "");
    ASSERT_TRUE(window.ok());
    EXPECT_EQ(advice_json(window.inputs, window.options,
                          advisor_window::ringsToConsider(opened.form, {})),
              advice_json(cli.line.inputs, cli.line.options,
                          advise_cli::rings_to_consider(cli.line, {})));
  }
}

// The rows' outcome, seen in both readers: not a table that agrees with itself.
TEST(OptionTexts, TheRowsSayWhatEachReaderDoes) {
  std::vector<std::string> args;
  const auto load = [&](const char* text) {
    args.clear();
    return command_line(options_of({{{"load", {text}}}, ""}), args);
  };
  EXPECT_FALSE(load("0:0").line.inputs.loads[1].used());
  EXPECT_EQ(load("5:0").line.inputs.loads[1].voltage_v, 5);
  args.clear();
  EXPECT_EQ(command_line(options_of({{{"tape-layers", {"4"}}}, ""}), args).line.options.tape.layers,
            4);
  FormTexts form = advisor_window::defaultForm();
  form[advisor_window::Field::load2Voltage] = "0";
  form[advisor_window::Field::load2Current] = "0";
  const advisor_window::FormReading reading = advisor_window::readForm(form);
  EXPECT_TRUE(reading.ok());
  EXPECT_FALSE(reading.inputs.loads[1].used());
}

// The whole output of a command, and its exit status.
std::string run(const std::string& command, int& status) {
  std::FILE* pipe = ::popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[1 << 14];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  status = ::pclose(pipe);
  return out;
}

// The window's design of every text it accepts is one zelovit-advise reads, with the same
// advice (its JSON, which holds every number).
TEST(OptionTexts, TheCommandLineAdvisesAsTheWindowOnEachDesignItSaves) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelovit-options-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int saved = 0;
  for (const Row& row : rows()) {
    if (*row.sentence != '\0') continue;
    SCOPED_TRACE(describe(row));
    const advisor_window::FormFromOptions opened =
        advisor_window::formFromOptions(options_of(row), advisor_window::defaultForm());
    const advisor_window::FormReading window = advisor_window::readForm(opened.form);
    ASSERT_TRUE(window.ok());
    const std::filesystem::path path = folder / "design.zelovit";
    std::ofstream(path, std::ios::binary)
        << advice::design_text(advisor_window::designOf(opened.form, {}));
    int status = -1;
    const std::string out = run(
        std::string("'" ZELOVIT_ADVISE "' --json '--design=") + path.string() + "' 2>&1", status);
    EXPECT_EQ(out, advice_json(window.inputs, window.options,
                               advisor_window::ringsToConsider(opened.form, {})));
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_LE(WEXITSTATUS(status), 1) << out;  // a ring fits, or none does; not refused
    ++saved;
  }
  std::filesystem::remove_all(folder);
  EXPECT_GT(saved, 20);
}

}  // namespace
