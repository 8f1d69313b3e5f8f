// The option parser of zelovit-advise: both spellings of an option, and one
// message naming the bad option or value.
#include "cli/advise/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "advice/ferrite.h"

namespace {

using advise_cli::parse_command_line;

// Passes only the arguments; the later tests call parse_command_line directly when they also need
// a saved design and its file name.
advise_cli::ParsedCommandLine parse(std::vector<std::string_view> args) {
  return parse_command_line(args);
}

// The required options of the worked example, then the ones under test.
advise_cli::ParsedCommandLine parse_with(std::vector<std::string_view> more) {
  // The four required options come first. A case that adds another --b, or three more --load,
  // therefore produces the duplicate and "more than 3" messages.
  std::vector<std::string_view> args = {"--b=0,2", "--supply", "310", "--freq=50", "--load=12:2"};
  args.insert(args.end(), more.begin(), more.end());
  return parse_command_line(args);
}

TEST(CommandLine, ReadsBothSpellingsAndEitherSeparator) {
  // Mixes "--opt value" with "--opt=value" and point with comma decimals ("0.2", "0,25"). Repeated
  // --load values fill loads in order: "5:1" goes into loads[1], and "24:0,5" into loads[2] with
  // 0.5 A. The "-20" after --temp is taken as its value, not as an option.
  const auto parsed = parse({"--b", "0.2", "--supply=310", "--freq", "50", "--load", "12:2",
                             "--load=5:1", "--load", "24:0,5", "--ku", "0,25", "--grade=1",
                             "--temp", "-20", "--coat=0", "--all", "--json"});
  ASSERT_EQ(parsed.error, "");
  const auto& line = parsed.line;
  EXPECT_EQ(line.inputs.b_max_t, 0.2);
  EXPECT_EQ(line.inputs.u_supply_v, 310);
  EXPECT_EQ(line.inputs.f_khz, 50);
  EXPECT_EQ(line.inputs.loads[1].voltage_v, 5);
  EXPECT_EQ(line.inputs.loads[2].current_a, 0.5);
  EXPECT_EQ(line.options.ku, 0.25);
  EXPECT_EQ(line.options.grade, 1);
  EXPECT_EQ(line.options.winding_temp_c, -20);
  EXPECT_EQ(line.options.coat_mm, 0);
  EXPECT_TRUE(line.all);
  EXPECT_TRUE(line.json);
  // series_given stays false because no --series appears.
  EXPECT_FALSE(line.series_given);
}

TEST(CommandLine, MaterialAmbientAndAllowedRise) {
  // Parsing only records the name; the catalogue lookup happens in resolve_material, which returns
  // "" on success. It matches "3с94" (with a Cyrillic letter) to the entry named "3C94".
  auto parsed = parse_with(
      {"--material", "3с94", "--ambient=25,5", "--max-rise", "60", "--materials=мои.txt"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.materials_file, "мои.txt");
  EXPECT_EQ(resolve_material(parsed.line, {}), "");
  ASSERT_TRUE(parsed.line.options.material);
  EXPECT_EQ(parsed.line.options.material->name, "3C94");
  EXPECT_EQ(parsed.line.options.ambient_c, 25.5);
  EXPECT_EQ(parsed.line.options.max_rise_k, 60);
}

// The name is looked up among the user's own materials first, so that a
// material of the catalogue can be given the user's own data.
TEST(CommandLine, OwnMaterialsComeBeforeTheCatalogue) {
  // The first own entry reuses the catalogue name N87, so a lookup of "n87" must find it there,
  // case aside, before the catalogue.
  const std::vector<advice::Ferrite> own = {{"N87", {}, {}, 0.4, 2000, "мой справочник"},
                                            {"М1", {}, {}, 0.3, 1000, "мой справочник"}};
  auto parsed = parse_with({"--material=n87"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(resolve_material(parsed.line, own), "");
  ASSERT_TRUE(parsed.line.options.material);
  EXPECT_EQ(parsed.line.options.material->source, "мой справочник");  // own[0]
  // 3F3 is not among the own materials, so its lookup falls through to the catalogue entry.
  parsed = parse_with({"--material=3F3"});
  EXPECT_EQ(resolve_material(parsed.line, own), "");
  ASSERT_TRUE(parsed.line.options.material);
  EXPECT_EQ(parsed.line.options.material->source, advice::find_ferrite("3F3")->source);
  // An unknown name leaves options.material empty and lists every name it tried. With no own
  // materials that is just the catalogue; otherwise the own names come first, followed by a
  // semicolon and the catalogue.
  parsed = parse_with({"--material=феррит"});
  EXPECT_EQ(resolve_material(parsed.line, {}),
            "--material: «феррит» — нет такого материала (N87, N97, N27, 3C90, 3C94, 3F3, "
            "2000НМ, 2500НМС)");
  EXPECT_FALSE(parsed.line.options.material);
  EXPECT_EQ(resolve_material(parsed.line, own),
            "--material: «феррит» — нет такого материала (N87, М1; N87, N97, N27, 3C90, 3C94, "
            "3F3, 2000НМ, 2500НМС)");
  // Without --material, resolve_material succeeds and sets no material.
  parsed = parse_with({});
  EXPECT_EQ(resolve_material(parsed.line, own), "");
  EXPECT_FALSE(parsed.line.options.material);
}

// The supply given alone or as a range, and the converter around the transformer.
TEST(CommandLine, SupplyRangeRegulationAndRectifier) {
  // "141..311" splits into a lower bound, stored as converter.supply_min_v, and an upper bound
  // that becomes u_supply_v. A --duty-max of 0,98 sits at the top of the accepted 0.5…0.98 range.
  const auto parsed =
      parse({"--b=0,15", "--supply=141..311", "--freq=50", "--load=22:1", "--regulation=pwm",
             "--duty-max", "0,98", "--rectifier=centre-tap", "--diode-drop=1"});
  ASSERT_EQ(parsed.error, "");
  const advice::Converter& c = parsed.line.options.converter;
  EXPECT_EQ(parsed.line.inputs.u_supply_v, 311);
  EXPECT_EQ(c.supply_min_v, 141);
  EXPECT_EQ(c.regulation, advice::Regulation::pwm);
  EXPECT_EQ(c.duty_max, 0.98);
  EXPECT_EQ(c.rectifier, advice::Rectifier::centre_tap);
  EXPECT_EQ(c.diode_drop_v, 1);
  // A range of one voltage is the supply alone.
  const auto same = parse({"--b=0,2", "--supply=310..310", "--freq=50", "--load=12:2"});
  ASSERT_EQ(same.error, "");
  // Read through supply_min, which is given the upper supply, rather than through supply_min_v
  // directly.
  EXPECT_EQ(same.line.options.converter.supply_min(same.line.inputs.u_supply_v), 310);
  EXPECT_EQ(parse_with({"--rectifier=bridge"}).line.options.converter.rectifier,
            advice::Rectifier::bridge);
}

TEST(CommandLine, DefaultsAreThoseOfTheAdvice) {
  // With only the required options, every value equals the default that --help prints in brackets:
  // 0.3, 40, 0.9 and 0.8.
  const auto parsed = parse_with({});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.options.ku, 0.3);
  EXPECT_EQ(parsed.line.options.grade, 2);
  EXPECT_EQ(parsed.line.options.winding_temp_c, 20);
  EXPECT_EQ(parsed.line.options.coat_mm, 0.1);
  EXPECT_FALSE(parsed.line.options.material);
  EXPECT_EQ(parsed.line.options.ambient_c, 40);
  EXPECT_EQ(parsed.line.options.max_rise_k, 40);
  EXPECT_FALSE(parsed.line.inputs.loads[1].used());
  // Today's converter: the one supply, a free-running bridge, the rectifier not counted.
  const advice::Converter& c = parsed.line.options.converter;
  EXPECT_FALSE(c.supply_min_v.has_value());
  EXPECT_EQ(c.regulation, advice::Regulation::none);
  EXPECT_EQ(c.duty_max, 0.9);
  EXPECT_EQ(c.rectifier, advice::Rectifier::ideal);
  EXPECT_EQ(c.diode_drop_v, 0.8);
}

TEST(CommandLine, SeriesInCyrillicOrLatinAndOwnRingsAlone) {
  // The counts imply 23 K rings, 26 R rings and 11 TX rings (60 in all), with the one own ring
  // added in every case. Catalogue rings drop out only when --rings is given without --series;
  // "к,TX", for example, gives 23 + 11 + 1 = 35.
  const advice::Ring own{"own", advice::Series::user, 30, 20, 10};
  struct Case {
    std::vector<std::string_view> args;
    std::size_t rings;
  };
  const Case cases[] = {
      {{"--series=к,TX"}, 23 + 11 + 1},  // Cyrillic к
      {{"--series", "K"}, 23 + 1},       // Latin K
      {{"--series=r,tx"}, 26 + 11 + 1},
      {{"--rings=my.rings"}, 1},  // the user's rings alone
      {{"--rings=my.rings", "--series=R"}, 26 + 1},
      {{}, 60 + 1},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_with(c.args);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(advise_cli::rings_to_consider(parsed.line, std::vector{own}).size(), c.rings);
  }
}

// A design's options are the command line's, as if typed; an option the
// arguments give takes the place of the design's value and is not "twice".
TEST(CommandLine, ADesignGivesItsOptionsAndTheArgumentsOverrideThem) {
  // Design options are name and texts pairs read as if typed. colour, json and design are not
  // applied; they appear in skipped, in the design's order and prefixed "options.".
  advice::SavedDesign design;
  design.options = {
      {"b", {"0,2"}},           {"supply", {"310"}}, {"freq", {"50"}},    {"load", {"12:2", "5:1"}},
      {"ku", {"0,25"}},         {"series", {"TX"}},  {"colour", {"red"}}, {"json", {""}},
      {"design", {"b.zelovit"}}};
  design.only_own = true;
  // --ku and --load here replace the design's values without raising "given twice", and the single
  // --load drops both of the design's loads.
  const std::vector<std::string_view> args = {"--design=a.zelovit", "--ku", "0,4", "--load=24:0,5"};
  // The file name becomes line.design_file and prefixes any error that a design value causes.
  const auto parsed = parse_command_line(args, &design, "a.zelovit");
  ASSERT_EQ(parsed.error, "");
  const auto& line = parsed.line;
  EXPECT_EQ(line.design_file, "a.zelovit");
  EXPECT_EQ(line.inputs.b_max_t, 0.2);
  EXPECT_EQ(line.inputs.u_supply_v, 310);
  EXPECT_EQ(line.options.ku, 0.4);
  // The command line's one load, not the design's two.
  EXPECT_EQ(line.inputs.loads[0].voltage_v, 24);
  EXPECT_FALSE(line.inputs.loads[1].used());
  // The flags follow the order K, R, TX, so the design's "TX" sets only the third.
  EXPECT_EQ(line.series, (std::array<bool, 3>{false, false, true}));
  EXPECT_TRUE(line.only_own);
  EXPECT_FALSE(line.json);
  EXPECT_EQ(parsed.skipped,
            (std::vector<std::string>{"options.colour", "options.json", "options.design"}));

  // Named but not yet read, the design may hold the required options.
  EXPECT_EQ(parse({"--design=a.zelovit"}).error, "");
  // Read, it must.
  advice::SavedDesign partial;
  partial.options = {{"b", {"0,2"}}};
  // The design supplies --b but not --supply, so the required-option check fails on supply.
  EXPECT_EQ(parse_command_line(args, &partial, "a.zelovit").error, "не задан --supply=V");
  // A bad value of the design names the file.
  design.options[4].texts = {"0,9"};
  EXPECT_EQ(
      parse_command_line(std::vector<std::string_view>{"--design=a.zelovit"}, &design, "a.zelovit")
          .error,
      "Файл «a.zelovit»: --ku: «0,9» — допустимо от 0,05 до 0,7");
  // options[3] is the load, and four loads exceed the limit of three. The "--ku=0,3" argument
  // overrides the bad ku set just above, so only the load error remains.
  design.options[3].texts = {"1:1", "2:2", "3:3", "4:4"};
  EXPECT_EQ(
      parse_command_line(std::vector<std::string_view>{"--ku=0,3"}, &design, "a.zelovit").error,
      "Файл «a.zelovit»: параметр --load задан больше 3 раз");
}

// Parsing stops at --help or --version. An earlier bad value still wins, and the required options
// are not asked for.
TEST(CommandLine, HelpOrVersionEndsTheParseWhereItStands) {
  EXPECT_TRUE(parse({"--help"}).line.help);
  EXPECT_TRUE(parse({"-h"}).line.help);
  const auto early = parse({"--version", "--b=x"});
  EXPECT_TRUE(early.line.version);
  EXPECT_EQ(early.error, "");
  const auto late = parse({"--b=x", "--version"});
  EXPECT_FALSE(late.line.version);
  EXPECT_EQ(late.error, "--b: «x» — не число");
}

// Each case runs through parse_with, so the required options are already present and only the
// added arguments can fail.
TEST(CommandLine, OneMessageNamesTheBadOptionOrValue) {
  struct Case {
    std::vector<std::string_view> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--ku=0,9"}, "--ku: «0,9» — допустимо от 0,05 до 0,7"},
      {{"--ku=abc"}, "--ku: «abc» — не число"},
      {{"--grade=3"}, "--grade: «3» — нужно 1 или 2"},
      {{"--temp=300"}, "--temp: «300» — допустимо от -60 до 250"},
      {{"--coat=-1"}, "--coat: «-1» — допустимо от 0 до 5"},
      {{"--series=К,Q"}, "--series: «Q» — нет такой серии (К, R или TX)"},
      {{"--series="}, "--series: «» — нет такой серии (К, R или TX)"},
      {{"--load=12"}, "--load: «12» — нужно НАПРЯЖЕНИЕ:ТОК, например 12:2"},
      {{"--load=0:1"}, "--load: напряжение «0» — у нагрузки с током должно быть больше нуля"},
      {{"--load=12:-1"}, "--load: ток «-1» — не может быть меньше нуля"},
      {{"--load=-1:1"}, "--load: напряжение «-1» — не может быть меньше нуля"},
      {{"--load=12:x"}, "--load: ток «x» — не число"},
      {{"--load=1:1", "--load=1:1", "--load=1:1"}, "параметр --load задан больше 3 раз"},
      {{"--rings="}, "--rings: не назван файл"},
      {{"--materials="}, "--materials: не назван файл"},
      {{"--ambient=200"}, "--ambient: «200» — допустимо от -60 до 150"},
      {{"--max-rise", "0,5"}, "--max-rise: «0,5» — допустимо от 1 до 200"},
      {{"--bogus=1"}, "неизвестный параметр «--bogus»"},
      {{"--bogus"}, "неизвестный параметр «--bogus»"},
      {{"-x"}, "неизвестный параметр «-x»"},
      {{"--all=yes"}, "параметр --all не принимает значения"},
      {{"extra"}, "лишний аргумент «extra»"},
      {{"--", "--all"}, "лишний аргумент «--all»"},
      {{"--ku"}, "параметру --ku нужно значение"},
      // Given twice, the second would silently win: each is named instead.
      {{"--ku=0,2", "--ku=0,3"}, "параметр --ku задан дважды"},
      {{"--regulation=auto"}, "--regulation: «auto» — нужно none или pwm"},
      {{"--rectifier=full"}, "--rectifier: «full» — нужно ideal, bridge или centre-tap"},
      {{"--insulation=foil"}, "--insulation: «foil» — нужно tiw, tape или none"},
      {{"--regulation=pwm", "--duty-max=0,99"}, "--duty-max: «0,99» — допустимо от 0,5 до 0,98"},
      {{"--regulation=pwm", "--duty-max=0,4"}, "--duty-max: «0,4» — допустимо от 0,5 до 0,98"},
      // A duty limit without regulation would be silently ignored.
      {{"--duty-max=0,9"}, "параметр --duty-max — только вместе с --regulation=pwm"},
      {{"--duty-max=0,9", "--regulation=none"},
       "параметр --duty-max — только вместе с --regulation=pwm"},
      {{"--diode-drop=-0,1"}, "--diode-drop: «-0,1» — допустимо от 0 до 10"},
      {{"--b=0,3"}, "параметр --b задан дважды"},
      {{"--all", "--all"}, "параметр --all задан дважды"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(parse_with(c.args).error, c.error);
  }
  // A bad value is reported as soon as it is read, ahead of the missing --freq and --load that are
  // checked at the end.
  EXPECT_EQ(parse({"--b=0", "--supply=310"}).error, "--b: «0» — должно быть больше нуля");
  // The range splits at its first "..": "141..311..400" leaves "311..400" as the upper bound, and
  // "141.." leaves an empty one.
  const Case supplies[] = {
      {{"--supply=311..141"}, "--supply: нижний предел «311» больше верхнего «141»"},
      {{"--supply=0..311"}, "--supply: нижний предел «0» — должно быть больше нуля"},
      {{"--supply=141..0"}, "--supply: «0» — должно быть больше нуля"},
      {{"--supply=x..311"}, "--supply: нижний предел «x» — не число"},
      {{"--supply=141..311..400"}, "--supply: «311..400» — не число"},
      {{"--supply=141.."}, "--supply: «» — не число"},
  };
  for (const Case& c : supplies) {
    SCOPED_TRACE(c.error);
    // These base arguments leave out --supply, so the range under test is the only one given.
    std::vector<std::string_view> args = {"--b=0,2", "--freq=50", "--load=12:2"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(parse(args).error, c.error);
  }
  EXPECT_EQ(parse({"--supply=310", "--freq=50", "--load=12:2"}).error, "не задан --b=T");
  EXPECT_EQ(parse({"--b=0,2", "--supply=310", "--freq=50"}).error, "не задан --load=V:A");
  // "--" ends the options and nothing after it is needed.
  EXPECT_EQ(parse_with({"--"}).error, "");
}

// --help is made from the same table as the parser: every option it accepts,
// with its range and default, and the materials it knows.
TEST(CommandLine, HelpListsEveryOptionWithItsRangeAndDefault) {
  // rfind at position 0 checks that the text starts with the usage line. Each option is then
  // searched for with two spaces before it and one after, as a column entry of its own.
  const std::string help = advise_cli::help_text();
  EXPECT_EQ(
      help.rfind("usage: zelovit-advise --b=T --supply=V --freq=kHz --load=V:A [OPTION]...\n", 0),
      0u)
      << help;
  for (const char* option :
       {"--b=T", "--ku=K", "--grade=1|2", "--temp=C", "--coat=mm", "--series=LIST", "--rings=FILE",
        "--material=NAME", "--ambient=C", "--max-rise=K", "--regulation=none|pwm", "--duty-max=D",
        "--rectifier=ideal|bridge|centre-tap", "--diode-drop=V", "--all", "--json", "-h, --help",
        "--version"})
    EXPECT_NE(help.find("  " + std::string(option) + " "), std::string::npos) << option;
  // Help prints ranges and defaults with a decimal point, although the parser also accepts a
  // comma.
  EXPECT_NE(help.find("share of the hole the copper may fill, 0.05…0.7 (0.3)"), std::string::npos);
  EXPECT_NE(help.find("temperature rise allowed, K, 1…200 (40)"), std::string::npos);
  EXPECT_NE(help.find("largest total duty of the two half-periods, 0.5…0.98 (0.9)"),
            std::string::npos);
  EXPECT_NE(help.find("forward drop Vf of one diode, 0…10 (0.8)"), std::string::npos);
  EXPECT_NE(help.find("N87, N97, N27, 3C90, 3C94, 3F3, 2000НМ, 2500НМС"), std::string::npos);
}

}  // namespace
