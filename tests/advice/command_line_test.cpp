// The option parser of zelovit-advise: both spellings of an option, and one
// message naming the bad option or value.
#include "cli/advise/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using advise_cli::parse_command_line;

// Taking the vector by value lets a test pass a braced list of literals straight through.
advise_cli::ParsedCommandLine parse(std::vector<std::string_view> args) {
  return parse_command_line(args);
}

// The required options of the worked example, then the ones under test.
advise_cli::ParsedCommandLine parse_with(std::vector<std::string_view> more) {
  // The options mix the "=" and separate-argument forms, and "0,2" uses a decimal comma, so every
  // case below also passes through both spellings.
  std::vector<std::string_view> args = {"--b=0,2", "--supply", "310", "--freq=50", "--load=12:2"};
  args.insert(args.end(), more.begin(), more.end());
  return parse_command_line(args);
}

TEST(CommandLine, ReadsBothSpellingsAndEitherSeparator) {
  // "-20" after --temp is taken as the value, not as an option, and "0,5" and "0,25" read as 0.5
  // and 0.25.
  const auto parsed = parse({"--b", "0.2", "--supply=310", "--freq", "50", "--load", "12:2",
                             "--load=5:1", "--load", "24:0,5", "--ku", "0,25", "--grade=1",
                             "--temp", "-20", "--coat=0", "--all", "--json"});
  ASSERT_EQ(parsed.error, "");
  const auto& line = parsed.line;
  EXPECT_EQ(line.inputs.b_max_t, 0.2);
  EXPECT_EQ(line.inputs.u_supply_v, 310);
  EXPECT_EQ(line.inputs.f_khz, 50);
  // Loads keep their order of appearance: index 1 is "5:1" and index 2 is "24:0,5".
  EXPECT_EQ(line.inputs.loads[1].voltage_v, 5);
  EXPECT_EQ(line.inputs.loads[2].current_a, 0.5);
  EXPECT_EQ(line.options.ku, 0.25);
  EXPECT_EQ(line.options.grade, 1);
  EXPECT_EQ(line.options.winding_temp_c, -20);
  EXPECT_EQ(line.options.coat_mm, 0);
  EXPECT_TRUE(line.all);
  EXPECT_TRUE(line.json);
  // series_given stays false without --series, which is what lets rings_to_consider fall back to
  // its default set.
  EXPECT_FALSE(line.series_given);
}

TEST(CommandLine, MaterialAmbientAndAllowedRise) {
  // The material name matches with a Cyrillic с in place of the Latin C, and "25,5" reads as 25.5.
  const auto parsed = parse_with({"--material", "3с94", "--ambient=25,5", "--max-rise", "60"});
  ASSERT_EQ(parsed.error, "");
  ASSERT_NE(parsed.line.options.material, nullptr);
  EXPECT_EQ(parsed.line.options.material->name, "3C94");
  EXPECT_EQ(parsed.line.options.ambient_c, 25.5);
  EXPECT_EQ(parsed.line.options.max_rise_k, 60);
}

TEST(CommandLine, DefaultsAreThoseOfTheAdvice) {
  const auto parsed = parse_with({});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.options.ku, 0.3);
  EXPECT_EQ(parsed.line.options.grade, 2);
  EXPECT_EQ(parsed.line.options.winding_temp_c, 20);
  EXPECT_EQ(parsed.line.options.coat_mm, 0.1);
  EXPECT_EQ(parsed.line.options.material, nullptr);
  EXPECT_EQ(parsed.line.options.ambient_c, 40);
  EXPECT_EQ(parsed.line.options.max_rise_k, 40);
  // With one --load given, the second slot reports itself unused.
  EXPECT_FALSE(parsed.line.inputs.loads[1].used());
}

TEST(CommandLine, SeriesInCyrillicOrLatinAndOwnRingsAlone) {
  const advice::Ring own{"own", advice::Series::user, 30, 20, 10};
  struct Case {
    std::vector<std::string_view> args;
    std::size_t rings;
  };
  // The counts show 14 of the catalogue's 26 R rings taken, so the default 48 is 23 К + 14 R + 11
  // TX. The one own ring is added in every case, and --rings without --series drops the catalogue
  // entirely.
  const Case cases[] = {
      {{"--series=к,TX"}, 23 + 11 + 1},  // Cyrillic к
      {{"--series", "K"}, 23 + 1},       // Latin K
      {{"--series=r,tx"}, 14 + 11 + 1},
      {{"--rings=my.rings"}, 1},  // the user's rings alone
      {{"--rings=my.rings", "--series=R"}, 14 + 1},
      {{}, 48 + 1},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_with(c.args);
    ASSERT_EQ(parsed.error, "");
    // The own ring is passed in already read, so no file named by --rings is opened here.
    EXPECT_EQ(advise_cli::rings_to_consider(parsed.line, std::vector{own}).size(), c.rings);
  }
}

TEST(CommandLine, HelpOrVersionEndsTheParseWhereItStands) {
  EXPECT_TRUE(parse({"--help"}).line.help);
  // Parsing stops at --version, so the bad --b after it is never read; in the reverse order, the
  // --b error wins and version stays false.
  const auto early = parse({"--version", "--b=x"});
  EXPECT_TRUE(early.line.version);
  EXPECT_EQ(early.error, "");
  const auto late = parse({"--b=x", "--version"});
  EXPECT_FALSE(late.line.version);
  EXPECT_EQ(late.error, "--b: 'x' is not a number");
}

TEST(CommandLine, OneMessageNamesTheBadOptionOrValue) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  // Each message quotes the value as typed, for example "0,9" rather than 0.9, and bounds print
  // with an ellipsis.
  const Case cases[] = {
      {{"--ku=0,9"}, "--ku: '0,9' is outside 0.05…0.7"},
      {{"--ku=abc"}, "--ku: 'abc' is not a number"},
      {{"--grade=3"}, "--grade: '3' is not 1 or 2"},
      {{"--temp=300"}, "--temp: '300' is outside -60…250"},
      {{"--coat=-1"}, "--coat: '-1' is outside 0…5"},
      {{"--series=К,Q"}, "--series: unknown series 'Q' (К, R or TX)"},
      {{"--series="}, "--series: unknown series '' (К, R or TX)"},
      {{"--load=12"}, "--load: '12' is not VOLTS:AMPS"},
      {{"--load=0:1"}, "--load voltage: '0' is not above 0"},
      {{"--load=12:-1"}, "--load current: '-1' is below 0"},
      {{"--load=12:x"}, "--load current: 'x' is not a number"},
      {{"--load=1:1", "--load=1:1", "--load=1:1"}, "--load: at most three loads"},
      {{"--rings="}, "--rings: no file named"},
      {{"--material=феррит"},
       "--material: unknown material 'феррит' (N87, N97, N27, 3C90, 3C94, 3F3, 2000НМ, 2500НМС)"},
      {{"--ambient=200"}, "--ambient: '200' is outside -60…150"},
      {{"--max-rise", "0,5"}, "--max-rise: '0,5' is outside 1…200"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--all=yes"}, "option --all takes no value"},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"--ku"}, "option '--ku' needs a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(parse_with(c.args).error, c.error);
  }
  // The bad value is reported even though --freq and --load are also missing, so value errors come
  // before the check for required options.
  EXPECT_EQ(parse({"--b=0", "--supply=310"}).error, "--b: '0' is not above 0");
  EXPECT_EQ(parse({"--supply=310", "--freq=50", "--load=12:2"}).error,
            "missing --b=T (the flux density)");
  EXPECT_EQ(parse({"--b=0,2", "--supply=310", "--freq=50"}).error,
            "missing --load=VOLTS:AMPS (one to three loads)");
}

}  // namespace
