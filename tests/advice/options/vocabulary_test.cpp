// The options vocabulary: its examples, a name and a value for every choice
// both ways, and every option's table entry read back by its name.
#include "advice/options/vocabulary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "advice/options/choices.h"

namespace {

using advice::OptionId;
using advice::OptionValues;

// Reads the text into fresh values and returns the fault's sentence, or an empty string when
// read_option accepts the text and returns no fault.
std::string sentence(OptionId id, std::string_view text) {
  OptionValues values;
  const std::optional<advice::OptionFault> fault = advice::read_option(id, text, values);
  return fault ? fault->sentence : std::string();
}

TEST(OptionsVocabulary, ReadsAsItsExamplesSay) {
  OptionValues values;
  // No fault means the text was accepted, and a comma serves as the decimal point: "0,25" reads as
  // 0.25.
  EXPECT_FALSE(advice::read_option(OptionId::ku, "0,25", values));
  EXPECT_EQ(values.options.ku, 0.25);
  EXPECT_EQ(sentence(OptionId::ku, "0,9"), "«0,9» — допустимо от 0,05 до 0,7");
  EXPECT_EQ(sentence(OptionId::tape_layers, "2,5"),
            "«2,5» — нужно целое число, допустимо от 1 до 10");
  // 10 is the top of the 1…10 range and is accepted, so a range holds its ends.
  EXPECT_FALSE(advice::read_option(OptionId::tape_layers, "10", values));
  EXPECT_EQ(values.options.tape.layers, 10);
  // One "low..high" text fills two places: the high end goes to the inputs' supply and the low end
  // to the converter's lower limit.
  EXPECT_FALSE(advice::read_option(OptionId::supply, "141..311", values));
  EXPECT_EQ(values.inputs.u_supply_v, 311);
  EXPECT_EQ(values.options.converter.supply_min_v, 141);
  // A 0:0 load leaves slot 0 unused, so 12:2 lands in slot 0 and 5:0 in slot 1; a voltage with
  // zero current is still accepted.
  EXPECT_FALSE(advice::read_option(OptionId::load, "0:0", values));
  EXPECT_FALSE(values.inputs.loads[0].used());
  EXPECT_FALSE(advice::read_option(OptionId::load, "12:2", values));
  EXPECT_FALSE(advice::read_option(OptionId::load, "5:0", values));
  EXPECT_EQ(values.inputs.loads[0].voltage_v, 12);
  EXPECT_EQ(values.inputs.loads[1].voltage_v, 5);
  OptionValues wrong;
  // Fresh values keep the earlier loads out of this case; a current with zero voltage faults on
  // the first part, the voltage.
  const auto fault = advice::read_option(OptionId::load, "0:1", wrong);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->part, advice::OptionPart::first);
  EXPECT_EQ(fault->sentence, "напряжение «0» — у нагрузки с током должно быть больше нуля");
  EXPECT_EQ(sentence(OptionId::rectifier, "full"), "«full» — нужно ideal, bridge или centre-tap");
  // The help ends with the option's default in parentheses, after its range.
  EXPECT_EQ(advice::option_help(advice::option(OptionId::ku)),
            "share of the hole the copper may fill, 0.05…0.7 (0.3)");
  // A choice option's value name joins its choice names with "|".
  EXPECT_EQ(advice::option_value_name(advice::option(OptionId::regulation)), "none|pwm");
  EXPECT_EQ(advice::option_help(advice::option(OptionId::regulation)),
            "none: free-running at fixed duty, outputs follow the supply (none);\n"
            "pwm: secondaries sized at MIN and --duty-max, regulated down");
}

TEST(OptionsVocabulary, ChoicesAsTheirExamplesSay) {
  EXPECT_EQ(advice::choice_name(advice::kRectifierChoices, advice::Rectifier::centre_tap),
            "centre-tap");
  EXPECT_EQ(advice::choice_named(advice::kRegulationChoices, "pwm")->value,
            advice::Regulation::pwm);
  // Names match only as written, so an unknown name gives nullptr rather than a fault.
  EXPECT_EQ(advice::choice_named(advice::kRegulationChoices, "ШИМ"), nullptr);
  EXPECT_EQ(advice::choice_names_text(advice::kInsulationChoices), "tiw, tape или none");
  EXPECT_EQ(advice::series_name(advice::Series::k), "К");
  // The flags follow the series order starting with К and ending with TX; a false flag leaves its
  // name out of the comma-joined text.
  EXPECT_EQ(advice::series_text({true, false, true}), "К,TX");
}

// Each choice's name reads as its value, and the value names it back.
template <typename T, std::size_t N>
void expectEveryChoiceBothWays(OptionId id, const std::array<advice::Choice<T>, N>& choices,
                               T (*chosen)(const OptionValues&)) {
  for (const advice::Choice<T>& choice : choices) {
    SCOPED_TRACE(std::string(choice.name));
    OptionValues values;
    // Each name is read through the option itself, so the vocabulary and the choice table must
    // agree.
    EXPECT_FALSE(advice::read_option(id, choice.name, values));
    EXPECT_EQ(chosen(values), choice.value);
    EXPECT_EQ(advice::choice_name(choices, choice.value), choice.name);
  }
}

TEST(OptionsVocabulary, EveryChoiceReadsAsItsValue) {
  expectEveryChoiceBothWays<advice::Regulation>(
      OptionId::regulation, advice::kRegulationChoices,
      [](const OptionValues& v) { return v.options.converter.regulation; });
  expectEveryChoiceBothWays<advice::Rectifier>(
      OptionId::rectifier, advice::kRectifierChoices,
      [](const OptionValues& v) { return v.options.converter.rectifier; });
  expectEveryChoiceBothWays<advice::Insulation>(
      OptionId::insulation, advice::kInsulationChoices,
      [](const OptionValues& v) { return *v.options.insulation; });
  expectEveryChoiceBothWays<int>(OptionId::grade, advice::kGradeChoices,
                                 [](const OptionValues& v) { return v.options.grade; });
}

// The table is in the order of OptionId, each name once, and a number's
// default within its range.
TEST(OptionsVocabulary, EachOptionOnceWithItsDefaultInRange) {
  std::set<std::string_view> names;
  for (const advice::OptionEntry& entry : advice::options_vocabulary()) {
    SCOPED_TRACE(std::string(entry.name));
    // option(id) must return this very entry, which holds only if the table is laid out in
    // OptionId order.
    EXPECT_EQ(&advice::option(entry.id), &entry);
    EXPECT_EQ(advice::find_option(entry.name), &entry);
    // insert returns false for a name already seen, so a duplicate fails here.
    EXPECT_TRUE(names.insert(entry.name).second);
    OptionValues defaults;
    // Fresh values give the defaults; only numbers of the in_range kind are held to the entry's
    // range.
    if (entry.number != nullptr && entry.kind == advice::OptionKind::in_range) {
      EXPECT_TRUE(entry.range.holds(entry.number(defaults)));
    }
    if (entry.whole != nullptr) {
      EXPECT_TRUE(entry.range.holds(entry.whole(defaults)));
    }
  }
  // Lookup takes the bare name, so the "--" prefix must be stripped before find_option.
  EXPECT_EQ(advice::find_option("--ku"), nullptr);
}

}  // namespace
