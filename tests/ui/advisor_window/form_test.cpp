// The advisor window's reading of its fields, without a window: the messages
// a field gets, and the drawing's geometry against the advice's own figures.

#include "ui/advisor_window/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "advice/advice.h"
#include "ui/advisor_window/design.h"
#include "ui/advisor_window/ring_picture.h"

namespace {

using advisor_window::Field;
using advisor_window::FormTexts;

// One case: a text typed into one field of the default form, and the one field whose message is
// checked; when the message is empty, every field must read with no message and the form must be
// ok.
struct FieldCase {
  Field field;
  const char* text;
  Field faulted;        // the field whose message is expected
  const char* message;  // "" for a good form
};

// Each case changes one field of a fresh default form. Exactly the faulted field must carry the
// expected text, and all other kFieldCount messages must stay empty, so a message that lands on a
// neighbouring field fails as surely as a wrong wording.
TEST(AdvisorForm, GivesEachBadFieldItsOwnMessage) {
  const FieldCase cases[] = {
      {Field::bMax, "0,2x", Field::bMax, "«0,2x» — не число"},
      {Field::bMax, "1,5.2", Field::bMax, "«1,5.2» — не число"},
      {Field::bMax, "1e400", Field::bMax, "«1e400» — слишком большое число"},
      {Field::supply, "", Field::supply, "Введите число"},
      {Field::supply, "  ", Field::supply, "Введите число"},
      {Field::frequency, "0", Field::frequency, "«0» — должно быть больше нуля"},
      {Field::frequency, "-50", Field::frequency, "«-50» — должно быть больше нуля"},
      {Field::load1Current, "-1", Field::load1Current, "Ток «-1» — не может быть меньше нуля"},
      {Field::load2Voltage, "", Field::load2Voltage, "Введите напряжение этой нагрузки"},
      {Field::load3Current, "", Field::load3Current, "Введите ток этой нагрузки"},
      {Field::load1Voltage, "0", Field::load1Voltage,
       "Напряжение «0» — у нагрузки с током должно быть больше нуля"},
      // Any load drawing current, as the command line reads VOLTS:AMPS.
      {Field::load2Voltage, "0", Field::load2Voltage,
       "Напряжение «0» — у нагрузки с током должно быть больше нуля"},
      {Field::ku, "0,9", Field::ku, "«0,9» — допустимо от 0,05 до 0,7"},
      {Field::ku, "0,04", Field::ku, "«0,04» — допустимо от 0,05 до 0,7"},
      {Field::windingTemp, "300", Field::windingTemp, "«300» — допустимо от -60 до 250"},
      {Field::coat, "5,5", Field::coat, "«5,5» — допустимо от 0 до 5"},
      {Field::tolerance, "25", Field::tolerance, "«25» — допустимо от 0,1 до 20"},
      {Field::tapeLayers, "2,5", Field::tapeLayers,
       "«2,5» — нужно целое число, допустимо от 1 до 10"},
      // Numbers that read, but make no design: the advice's own sentence.
      {Field::supply, "3", Field::supply,
       "Напряжение питания 3 В слишком мало: первичной обмотке остаётся Uпит/2 − 1,6 В, не "
       "больше нуля; нужно больше 3,2 В"},
      {Field::frequency, "20000", Field::frequency,
       "Частота 20000 кГц вне пределов подбора: допустимо от 0,001 до 10000 кГц"},
      // The supply's range: its bottom under the field that sets it.
      {Field::supplyMin, "x", Field::supplyMin, "Нижний предел «x» — не число"},
      {Field::supplyMin, "400", Field::supplyMin, "Нижний предел «400» больше верхнего «310»"},
      {Field::supplyMin, "3", Field::supplyMin,
       "Напряжение питания 3 В слишком мало: первичной обмотке остаётся Uпит/2 − 1,6 В, не "
       "больше нуля; нужно больше 3,2 В"},
      {Field::diodeDrop, "-1", Field::diodeDrop, "«-1» — допустимо от 0 до 10"},
      // Without PWM the duty is not read at all.
      {Field::dutyMax, "5", Field::dutyMax, ""},
      {Field::supplyMin, "", Field::supplyMin, ""},
      // Good texts: the other separator, spaces, the bounds themselves.
      {Field::bMax, "0.2", Field::bMax, ""},
      {Field::bMax, " 0,25 ", Field::bMax, ""},
      {Field::ku, "0,7", Field::ku, ""},
      {Field::coat, "0", Field::coat, ""},
  };
  for (const FieldCase& c : cases) {
    // The trace names the text and the field's index, so a failure inside this long table points
    // at its case.
    SCOPED_TRACE(std::string(c.text) + " in field " +
                 std::to_string(advisor_window::index(c.field)));
    // A new default form for each case keeps earlier cases from leaking in; its regulation stays
    // as the default sets it, which is why the dutyMax case expects no message.
    FormTexts form = advisor_window::defaultForm();
    form[c.field] = c.text;
    const advisor_window::FormReading reading = advisor_window::readForm(form);
    for (std::size_t i = 0; i < advisor_window::kFieldCount; ++i)
      EXPECT_EQ(reading.messages[i], i == advisor_window::index(c.faulted) ? c.message : "")
          << "field " << i;
    // The form counts as ok exactly when the case expects no message, that is, when the message's
    // first character is the terminator.
    EXPECT_EQ(reading.ok(), *c.message == '\0');
  }
}

// The default form is read as is, then again with bMax and load 3's current retyped with a dot;
// both readings must give the same numbers.
TEST(AdvisorForm, ReadsTheWorkedExampleWithEitherSeparator) {
  FormTexts form = advisor_window::defaultForm();
  const advisor_window::FormReading comma = advisor_window::readForm(form);
  ASSERT_TRUE(comma.ok());
  // Doubles are compared exactly here, so reading the text must give the very double the literal
  // 0.2 does, not a nearby one.
  EXPECT_EQ(comma.inputs.b_max_t, 0.2);
  EXPECT_EQ(comma.inputs.u_supply_v, 310);
  EXPECT_EQ(comma.inputs.f_khz, 50);
  EXPECT_EQ(comma.inputs.loads[2].voltage_v, 24);
  EXPECT_EQ(comma.inputs.loads[2].current_a, 0.5);
  // Options the default form leaves alone must equal those of a default-constructed
  // advice::Options, checked here for ku and coat_mm.
  const advice::Options defaults;
  EXPECT_EQ(comma.options.ku, defaults.ku);
  EXPECT_EQ(comma.options.coat_mm, defaults.coat_mm);
  form[Field::bMax] = "0.2";
  form[Field::load3Current] = "0.5";
  const advisor_window::FormReading dot = advisor_window::readForm(form);
  EXPECT_EQ(dot.inputs.b_max_t, comma.inputs.b_max_t);
  EXPECT_EQ(dot.inputs.loads[2].current_a, comma.inputs.loads[2].current_a);
}

// The converter as the options choose it; the defaults are the advice's.
TEST(AdvisorForm, ReadsTheConverter) {
  FormTexts form = advisor_window::defaultForm();
  const advice::Converter defaults;
  const advice::Converter plain = advisor_window::readForm(form).options.converter;
  // The supply's bottom is empty in the default form, so no minimum supply is set.
  EXPECT_FALSE(plain.supply_min_v);
  EXPECT_EQ(plain.regulation, advice::Regulation::none);
  EXPECT_EQ(plain.duty_max, defaults.duty_max);
  EXPECT_EQ(plain.rectifier, advice::Rectifier::ideal);
  EXPECT_EQ(plain.diode_drop_v, defaults.diode_drop_v);
  // A bottom of 141 and a top of 311 make the supply a range, which the command-line test writes
  // as "141..311".
  form[Field::supplyMin] = "141";
  form[Field::supply] = "311";
  // Regulation and rectifier are plain strings on the form, not Field entries, and use the command
  // line's names.
  form.regulation = "pwm";
  // The value 0,98 is the top of dutyMax's range and is accepted; 0,99 below is just past it and
  // gets the range message.
  form[Field::dutyMax] = "0,98";
  form.rectifier = "centre-tap";
  form[Field::diodeDrop] = "1";
  const advisor_window::FormReading pwm = advisor_window::readForm(form);
  ASSERT_TRUE(pwm.ok());
  EXPECT_EQ(pwm.options.converter.supply_min_v, 141);
  EXPECT_EQ(pwm.options.converter.regulation, advice::Regulation::pwm);
  EXPECT_EQ(pwm.options.converter.duty_max, 0.98);
  EXPECT_EQ(pwm.options.converter.rectifier, advice::Rectifier::centre_tap);
  EXPECT_EQ(pwm.options.converter.diode_drop_v, 1);
  form[Field::dutyMax] = "0,99";
  EXPECT_EQ(advisor_window::readForm(form).messages[advisor_window::index(Field::dutyMax)],
            "«0,99» — допустимо от 0,5 до 0,98");
  // dutyMax still holds the bad 0,99 here, yet the rectifier is read: a message on one field does
  // not stop the other options being filled.
  form.rectifier = "bridge";
  EXPECT_EQ(advisor_window::readForm(form).options.converter.rectifier, advice::Rectifier::bridge);
}

TEST(AdvisorForm, LeavesOutEmptyLoadsAndAsksForAtLeastOne) {
  // Loads 2 and 3 have both texts cleared, so they are left out entirely instead of being reported
  // as missing numbers.
  FormTexts form = advisor_window::defaultForm();
  for (const Field f :
       {Field::load2Voltage, Field::load2Current, Field::load3Voltage, Field::load3Current})
    form[f] = "";
  const advisor_window::FormReading one = advisor_window::readForm(form);
  ASSERT_TRUE(one.ok());
  EXPECT_TRUE(one.inputs.loads[0].used());
  EXPECT_FALSE(one.inputs.loads[1].used());
  EXPECT_FALSE(one.inputs.loads[2].used());

  // A load of voltage and no current is a sense winding; but some load must draw current.
  form[Field::load1Current] = std::string("0");
  EXPECT_EQ(advisor_window::readForm(form).messages[advisor_window::index(Field::load1Current)],
            "Ни одна нагрузка не потребляет ток: задайте ток хотя бы одной нагрузки");
  // With load 1's voltage also 0, no load is left at all, and the message moves to load 1's
  // voltage.
  form[Field::load1Voltage] = std::string("0");
  EXPECT_EQ(advisor_window::readForm(form).messages[advisor_window::index(Field::load1Voltage)],
            "Нужна хотя бы одна нагрузка");
}

TEST(AdvisorForm, NeedsSomeRingsToConsider) {
  FormTexts form = advisor_window::defaultForm();
  // The three flags follow the series order K, R, TX, as the "К,TX" written below for {true,
  // false, true} shows.
  form.series = {false, true, false};
  std::vector<advice::Ring> rings = advisor_window::ringsToConsider(form, {});
  EXPECT_EQ(rings.size(), 26u);  // the R series
  for (const advice::Ring& r : rings) EXPECT_EQ(r.series, advice::Series::r) << r.name;

  // With no series ticked and no own rings, there is nothing to consider, so ringsMessage is set.
  form.series = {false, false, false};
  EXPECT_EQ(advisor_window::readForm(form).ringsMessage,
            "Выберите хотя бы одну серию или загрузите свои кольца");
  const advice::Ring own{"моё", advice::Series::user, 30, 18, 10};
  // The same form read with 1 instead of the default second argument gets no such message.
  EXPECT_TRUE(advisor_window::readForm(form, 1).ok());
  // With no series ticked, only the given own ring is considered; none come from the standard
  // series.
  rings = advisor_window::ringsToConsider(form, std::span(&own, 1));
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0].name, "моё");
}

// The material named is looked up among the user's materials first; one that
// nothing loaded holds (a design may name one) holds the advice back and says so.
TEST(AdvisorForm, TakesTheUsersOwnMaterialFirstAndSaysWhenItIsNotLoaded) {
  // Two own materials: one shares its name with a library ferrite, and one exists only here.
  std::vector<advice::Ferrite> own(2);
  own[0].name = "N87";
  own[1].name = "Мой";
  FormTexts form = advisor_window::defaultForm();
  form.material = "мой";
  // "мой" finds the entry named "Мой", so the lookup ignores letter case, Cyrillic included.
  advisor_window::FormReading reading = advisor_window::readForm(form, 0, own);
  EXPECT_TRUE(reading.ok());
  ASSERT_TRUE(reading.options.material);
  EXPECT_EQ(reading.options.material->name, "Мой");
  form.material = "N87";
  // The own N87 entry is given its own source; the reading below returns that source, which shows
  // the own entry is preferred over the library's N87.
  own[0].source = "мой справочник";
  EXPECT_EQ(advisor_window::readForm(form, 0, own).options.material->source, "мой справочник");
  EXPECT_EQ(advisor_window::readForm(form).options.material->source,
            advice::find_ferrite("N87")->source);

  form.material = "мой";
  // Without the own materials passed in, "мой" is found nowhere: the reading is not ok, no
  // material is set, and materialMessage says so.
  reading = advisor_window::readForm(form);
  EXPECT_FALSE(reading.ok());
  EXPECT_FALSE(reading.options.material);
  EXPECT_EQ(reading.materialMessage,
            "Материал «мой» не загружен: откройте файл своих материалов («Мои материалы…»)");
  // A design that names it keeps the name.
  const advice::DesignOption named{"material", {"Мой"}};
  // Turning a design back into a form keeps the material's name as written, even though nothing
  // loaded holds it.
  EXPECT_EQ(advisor_window::formFromOptions(std::span(&named, 1), advisor_window::defaultForm())
                .form.material,
            "Мой");
}

// The form as the command line's options and back: every field and choice
// under its option's name, unknown names kept aside, what the form cannot
// show named.
TEST(AdvisorForm, IsTheCommandLinesOptionsAndBack) {
  FormTexts form = advisor_window::defaultForm();
  form[Field::load2Voltage] = "";
  form[Field::load2Current] = "";
  form[Field::bMax] = "0,2x";  // as typed, wrong or not
  form.material = "N87";
  form.series = {true, false, true};
  form[Field::supplyMin] = "141";  // the supply's range, one value as --supply has it
  form[Field::supply] = "311";
  form.regulation = "pwm";
  form.rectifier = "centre-tap";
  const std::vector<advice::DesignOption> options = advisor_window::formOptions(form);
  // A name with no option returns the "(none)" marker, so a missing option fails against every
  // expected value instead of matching an empty list.
  const auto texts = [&options](const char* name) {
    for (const advice::DesignOption& o : options)
      if (o.name == name) return o.texts;
    return std::vector<std::string>{"(none)"};
  };
  EXPECT_EQ(texts("b"), std::vector<std::string>{"0,2x"});
  EXPECT_EQ(texts("freq"), std::vector<std::string>{"50"});
  // Only loads 1 and 3 are written, each as VOLTS:AMPS; the cleared load 2 is dropped.
  EXPECT_EQ(texts("load"), (std::vector<std::string>{"12:2", "24:0,5"}));
  EXPECT_EQ(texts("max-rise"), std::vector<std::string>{"40"});
  EXPECT_EQ(texts("grade"), std::vector<std::string>{"2"});
  EXPECT_EQ(texts("material"), std::vector<std::string>{"N87"});
  // Ticked series are joined by commas in the flags' order.
  EXPECT_EQ(texts("series"), std::vector<std::string>{"К,TX"});
  EXPECT_EQ(texts("supply"), std::vector<std::string>{"141..311"});
  EXPECT_EQ(texts("regulation"), std::vector<std::string>{"pwm"});
  EXPECT_EQ(texts("rectifier"), std::vector<std::string>{"centre-tap"});

  std::vector<advice::DesignOption> more = options;
  // "colour" is no option the form knows: it must come back in unknown without setting an error.
  more.push_back({"colour", {"red"}});
  const advisor_window::FormFromOptions back =
      advisor_window::formFromOptions(more, advisor_window::defaultForm());
  EXPECT_EQ(back.error, "");
  FormTexts expected = form;
  std::swap(expected[Field::load2Voltage], expected[Field::load3Voltage]);  // the loads close up
  std::swap(expected[Field::load2Current], expected[Field::load3Current]);
  EXPECT_EQ(back.form.texts, expected.texts);
  EXPECT_EQ(back.form.material, "N87");
  EXPECT_EQ(back.form.regulation, "pwm");
  EXPECT_EQ(back.form.rectifier, "centre-tap");
  EXPECT_EQ(back.form.series, form.series);
  ASSERT_EQ(back.unknown.size(), 1u);
  EXPECT_EQ(back.unknown[0].name, "colour");
  // A space typed alone comes back as typed (advisor_settings_fuzz found it lost).
  FormTexts spaced = advisor_window::defaultForm();
  // A voltage of one space with an empty current must round-trip unchanged instead of being
  // dropped as an empty load.
  spaced[Field::load3Voltage] = " ";
  spaced[Field::load3Current] = "";
  EXPECT_EQ(advisor_window::formFromOptions(advisor_window::formOptions(spaced),
                                            advisor_window::defaultForm())
                .form.texts,
            spaced.texts);

  // Each bad option, read alone, must yield exactly this error, which names the option as
  // "options.<name>".
  const struct {
    advice::DesignOption option;
    const char* error;
  } wrong[] = {
      {{"grade", {"3"}}, "«options.grade»: «3» — нужно 1 или 2"},
      {{"regulation", {"ШИМ"}}, "«options.regulation»: «ШИМ» — нужно none или pwm"},
      {{"rectifier", {"bridge "}},
       "«options.rectifier»: «bridge » — нужно ideal, bridge или centre-tap"},
      {{"material", {"N\x7f"}}, "«options.material»: не название материала"},
      {{"series", {"К,W"}}, "«options.series»: «W» — нет такой серии (К, R или TX)"},
      {{"series", {""}}, "«options.series»: «» — нет такой серии (К, R или TX)"},
      {{"ku", {"0,3", "0,4"}}, "«options.ku» — задано больше одного раза"},
      {{"load", {"1:1", "2:2", "3:3", "4:4"}}, "«options.load» — больше трёх нагрузок"},
  };
  for (const auto& w : wrong) {
    SCOPED_TRACE(w.error);
    EXPECT_EQ(
        advisor_window::formFromOptions(std::span(&w.option, 1), advisor_window::defaultForm())
            .error,
        w.error);
  }
}

// Texts the options cannot part, typed where no number goes, come back parted
// as the options read them, and the design they make stays the same however
// often it is saved and reopened (advisor_settings_fuzz found a supply with
// the range's mark in it turned into a range on the second reopening).
TEST(AdvisorForm, TextsTheOptionsCannotPartKeepTheirDesign) {
  const struct {
    const char* typed[4];  // the supply's bottom and top, load 1's voltage and current
    const char* written;   // the option that holds the marked text
    const char* back[4];
  } cases[] = {
      {{"", "1..2", "12", "2"}, "supply=..1..2", {"", "1..2", "12", "2"}},
      {{" ", "1..2", "12", "2"}, "supply= ..1..2", {" ", "1..2", "12", "2"}},
      {{"..2", "3", "12", "2"}, "supply=..2..3", {"", "2..3", "12", "2"}},
      {{"1..2", "3", "12", "2"}, "supply=1..2..3", {"1", "2..3", "12", "2"}},
      {{"", "3..", "12", "2"}, "supply=..3..", {"", "3..", "12", "2"}},
      {{"", "311", "5:3", "1"}, "load=5:3:1", {"", "311", "5", "3:1"}},
  };
  const Field fields[] = {Field::supplyMin, Field::supply, Field::load1Voltage,
                          Field::load1Current};
  // Flattens options into "name=text" strings, one per text, so two option lists compare as plain
  // string lists.
  const auto flat = [](const std::vector<advice::DesignOption>& options) {
    std::vector<std::string> texts;
    for (const advice::DesignOption& o : options)
      for (const std::string& text : o.texts) texts.push_back(o.name + "=" + text);
    return texts;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    FormTexts form = advisor_window::defaultForm();
    for (std::size_t i = 0; i < 4; ++i) form[fields[i]] = c.typed[i];
    const std::vector<advice::DesignOption> options = advisor_window::formOptions(form);
    const std::vector<std::string> texts = flat(options);
    // The marked text must appear as exactly one option, not split across two.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.written), 1);
    const FormTexts back =
        advisor_window::formFromOptions(options, advisor_window::defaultForm()).form;
    // Where "..2" was typed as the bottom, the written "..2..3" parts at its first "..", so the
    // fields come back as "" and "2..3", not as typed.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(back[fields[i]], c.back[i]);
    // Writing the reopened form again must give the same texts as the first writing, so a second
    // save and reopen changes nothing more.
    EXPECT_EQ(flat(advisor_window::formOptions(back)), texts);
  }
}

// No series chosen is the user's rings alone, in the design as on the command line.
TEST(AdvisorForm, NoSeriesChosenIsOnlyOwnRingsInTheDesign) {
  FormTexts form = advisor_window::defaultForm();
  advisor_window::DesignExtras extras;
  // The default form ticks some series, so the design is not marked as own rings only.
  EXPECT_FALSE(advisor_window::designOf(form, extras).only_own);
  form.series = {false, false, false};
  const advice::SavedDesign design = advisor_window::designOf(form, extras);
  EXPECT_TRUE(design.only_own);
  // With only_own set, no series option is written at all.
  EXPECT_EQ(design.option("series"), nullptr);
  const advisor_window::DesignReading read = advisor_window::readDesign(design);
  EXPECT_TRUE(read.extras.onlyOwn);
  EXPECT_EQ(read.form.texts, form.texts);
}

// Reads the default form and runs the advice over the standard rings; the asserts in SetUp end the
// test early if the form has a message or no ring is recommended.
class WorkedExample : public ::testing::Test {
 protected:
  void SetUp() override {
    const advisor_window::FormReading reading =
        advisor_window::readForm(advisor_window::defaultForm());
    ASSERT_TRUE(reading.ok());
    options = reading.options;
    result = advice::advise(reading.inputs, options, advice::standard_rings());
    ASSERT_TRUE(result.recommended.has_value());
  }
  const advice::RingAdvice& recommended() const { return result.rings[*result.recommended]; }

  advice::Options options;
  advice::Advice result;
};

// The bands end where the advice says the hole ends, for every ring wound.
TEST_F(WorkedExample, DrawingBandsLeaveTheHoleTheAdviceLeaves) {
  // Counts the rings that were wound; the check for more than 20 at the end keeps the loop from
  // passing with almost nothing checked.
  int wound = 0;
  for (const advice::RingAdvice& r : result.rings) {
    if (!r.wound) continue;
    SCOPED_TRACE(r.ring.name);
    ++wound;
    const advisor_window::RingPicture p = advisor_window::ringPicture(r, options);
    ASSERT_EQ(p.inside.size(), r.windings.size());
    // A negative hole_left_mm is drawn as zero, so the picture never shows a hole wider than the
    // ring's hole.
    EXPECT_NEAR(p.holeLeftMm, std::max(r.fit.hole_left_mm, 0.0), 1e-9);
    // The first inside band starts at the hole's diameter as the advice gives it.
    EXPECT_NEAR(p.inside.front().outerMm, r.fit.hole_mm, 1e-12);
    for (std::size_t k = 0; k < p.inside.size(); ++k) {
      const advice::Winding& w = r.windings[k];
      // A band spans both sides of a diameter, so its width is twice layers times the wire's
      // overall diameter; for example, 2 layers of 0,4 mm wire give 1,6 mm.
      EXPECT_NEAR(p.inside[k].outerMm - p.inside[k].innerMm, 2 * w.layers * w.wire.overall_mm,
                  1e-9);
      EXPECT_NEAR(p.outside[k].outerMm - p.outside[k].innerMm, 2 * w.layers * w.wire.overall_mm,
                  1e-9);
    }
    // The outside bands begin past the coat on both sides; for example, a 25 mm ring with a 0,1 mm
    // coat starts them at 25,2 mm.
    EXPECT_NEAR(p.outside.front().innerMm, r.ring.outer_d_mm + 2 * options.coat_mm, 1e-12);
  }
  EXPECT_GT(wound, 20);
}

}  // namespace
