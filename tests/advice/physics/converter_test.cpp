// The converter around the transformer: the rectifier's drop and halves, PWM
// counted at the bottom of the supply's range, and a range without regulation
// flagged where it moves the outputs beyond the tolerance.
#include "advice/physics/converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "advice/advice.h"
#include "advice/formats/advice_json.h"
#include "advice/words/report.h"
#include "advice/words/text.h"
#include "cli/advise/command_line.h"

namespace {

using namespace advice;

// The worked example: 0.2 T, 310 V, 50 kHz; 12 V 2 A, 5 V 1 A, 24 V 0.5 A.
const Inputs kWorked = {0.2, 310, 50, {{{12, 2}, {5, 1}, {24, 0.5}}}};
const Ring kTx25 = {"TX 25×15×10", Series::tx, 25, 15, 10};

Options enamel_with(Converter converter) {
  Options options;
  options.insulation = Insulation::none;
  options.converter = converter;
  return options;
}

// The secondaries' whole turns, in order.
std::vector<int> secondary_turns(const RingAdvice& ring) {
  std::vector<int> turns;
  for (const Winding& w : ring.windings)
    if (w.number != 0) turns.push_back(w.turns);
  return turns;
}

TEST(Converter, ExamplesOfItsHeader) {
  EXPECT_EQ(rectifier_drop_v(Rectifier::bridge, 0.8), 1.6);
  EXPECT_EQ(rectifier_drop_v(Rectifier::centre_tap, 1), 1);
  EXPECT_EQ(rectifier_drop_v(Rectifier::ideal, 0.8), 0);
  EXPECT_EQ(secondary_halves(Rectifier::centre_tap), 2);
  EXPECT_EQ(secondary_halves(Rectifier::bridge), 1);
  EXPECT_NEAR(pwm_turns_exact(40, 23, 68.9, 0.98), 40.0 * 23 / (68.9 * 0.98), 1e-12);
  EXPECT_EQ(whole_pwm_turns(13.626), 14);
  EXPECT_EQ(whole_pwm_turns(13.0000000001), 13);  // whole in decimal: not a turn more
  EXPECT_EQ(whole_pwm_turns(0), 1);
  EXPECT_NEAR(duty_for(23, 40, 14, 153.9), 0.42699, 0.5e-5);
  EXPECT_NEAR(winding_rms_a(2, 1, 2), std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(winding_rms_a(2, 0.81, 1), 1.8, 1e-15);
  EXPECT_NEAR(winding_rms_a(2, 0.6, 2), 2 * std::sqrt(0.4), 1e-15);
}

// The RMS of the currents a period of a half bridge with a choke-input filter
// draws, sampled over the period: the first switch on for D/2 of it, idle,
// the second on for D/2, idle. A bridge's winding carries +I, 0, −I, 0; a
// centre tap's first half I, I/2, 0, I/2 (the choke's current shared).
TEST(Converter, RmsCurrentsAreThoseOfTheSampledPeriod) {
  constexpr int kSamples = 200000;
  for (const double duty : {1.0, 0.9, 0.6, 0.3, 0.0}) {
    SCOPED_TRACE(duty);
    const double i = 3;
    double bridge = 0, half = 0;
    for (int k = 0; k < kSamples; ++k) {
      const double t = (k + 0.5) / kSamples;  // of the period
      const bool first = t < duty / 2;
      const bool second = t >= 0.5 && t < 0.5 + duty / 2;
      const double b = first ? i : second ? -i : 0;
      const double h = first ? i : second ? 0 : i / 2;
      bridge += b * b / kSamples;
      half += h * h / kSamples;
    }
    EXPECT_NEAR(winding_rms_a(i, duty, 1), std::sqrt(bridge), 1e-4);
    EXPECT_NEAR(winding_rms_a(i, duty, 2), std::sqrt(half), 1e-4);
  }
}

// A published EI33 half bridge: 311 V at most, 50 kHz, 0.15 T on 1.30 cm²,
// 40 primary turns; 22 V and 18 V from a centre tap, 14 and 11 turns a half.
// The ring 40×27×20 has the same section, (40 − 27)/2·20 mm². Where we differ:
// - the calculator's primary voltage is U/2 − 1.6 V (153.9 V at 311 V, 68.9 V
//   at 141 V), not U/2;
// - every count is rounded up, the primary so that B stays at most 0.15 T;
// - one diode's drop of 1 V is added to each output.
// So 18 V asks 40·19/(68.9·0.98) = 11.26 turns, 12 whole: one more than the example.
TEST(Converter, PublishedHalfBridgeExampleThroughTheCommandLine) {
  const std::vector<std::string_view> args = {
      "--b=0.15",         "--supply=141..311", "--freq=50",
      "--regulation=pwm", "--duty-max=0.98",   "--rectifier=centre-tap",
      "--diode-drop=1",   "--load=22:2",       "--load=18:1"};
  const advise_cli::ParsedCommandLine parsed = advise_cli::parse_command_line(args);
  ASSERT_EQ(parsed.error, "");
  const Ring ei33_equivalent = {"40×27×20", Series::user, 40, 27, 20};
  const Advice advice =
      advise(parsed.line.inputs, parsed.line.options, std::vector<Ring>{ei33_equivalent});
  ASSERT_TRUE(advice.recommended);
  const RingAdvice& ring = advice.rings.front();
  EXPECT_NEAR(ring.calculator.s_core, 1.30, 1e-12);
  EXPECT_EQ(ring.windings.front().turns, 40);
  const std::vector<int> example = {14, 11};
  const std::vector<int> ours = secondary_turns(ring);
  ASSERT_EQ(ours.size(), example.size());
  for (std::size_t k = 0; k < ours.size(); ++k) EXPECT_LE(std::abs(ours[k] - example[k]), 1);
  EXPECT_EQ(ours, (std::vector<int>{14, 12}));
  EXPECT_LE(ring.b_actual_t, 0.15);
  // Regulated, the outputs are within the tolerance whatever the counts give.
  EXPECT_TRUE(ring.within_tolerance);
  EXPECT_FALSE(ring.range_off_tolerance);
  const std::vector<std::string> lines = ring_lines(ring, advice);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "ШИМ снижает выходы до напряжений нагрузок: заполнение 0,95 при 141 В, при "
                      "311 В падает до 0,43 (витки вторичных округлены вверх)"),
            lines.end());
  const RingReport report = ring_report({advice}, &ring);
  EXPECT_EQ(report.windings.rows.at(1).at(1), "2 × 14 (отвод от середины)");
  EXPECT_EQ(report.windings.rows.at(0).at(1), "40");
  // The regulator sets each output: no deviation to show, nor a worst one.
  EXPECT_EQ(report.windings.rows.at(1).at(4), "—");
  EXPECT_TRUE(std::isnan(ring.worst_deviation_pct));
  EXPECT_EQ(drawing_legend(ring, advice.options, ring.fit.hole_left_mm).at(3).text,
            "вторичная 1: 2 × 14 витков (отвод от середины), TIW 3 × 0,574 мм, 1 слой");
}

// Each rectifier on the worked example with 90 primary turns (U1 153.4 V):
// N2 = round(90·(U + drop)/153.4), a centre tap in two halves.
TEST(Converter, RectifierAddsItsDropToEachSecondary) {
  struct Case {
    Rectifier rectifier;
    std::vector<int> turns;  // 12 V, 5 V, 24 V
    int halves;
    const char* pieces_to_cut;  // of the 12 V winding, three strands
    // Of the 5 V output, the winding's voltage less the drop, from 5 V.
    double deviation_5v_pct;
  };
  const Case cases[] = {
      // 7.04, 2.93, 14.08
      {Rectifier::ideal, {7, 3, 14}, 1, "3 × ", 2.2667},  // 5.1133 V
      // 13.6 V: 7.98; 6.6 V: 3.87; 25.6 V: 15.02
      {Rectifier::bridge, {8, 4, 15}, 1, "3 × ", 4.3556},  // 6.8178 − 1.6 V
      // 12.8 V: 7.51; 5.8 V: 3.40; 24.8 V: 14.55
      {Rectifier::centre_tap, {8, 3, 15}, 2, "6 × ", -13.7333},  // 5.1133 − 0.8 V
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rectifier));
    const Options options =
        enamel_with({.supply_min_v = {}, .rectifier = c.rectifier, .diode_drop_v = 0.8});
    const RingAdvice ring = wind_ring(kWorked, options, kTx25, 90).rings.at(0);
    EXPECT_EQ(secondary_turns(ring), c.turns);
    const Winding& w = ring.windings.at(1);
    EXPECT_EQ(w.halves, c.halves);
    EXPECT_EQ(winding_cell(w, WindingColumn::to_cut, options).text.rfind(c.pieces_to_cut, 0), 0u);
    // The calculator's own numbers stay as they are.
    EXPECT_EQ(w.turns_exact, ring.calculator.w_secondary1);
    EXPECT_EQ(w.u_target_v - w.drop_v, 12);
    EXPECT_NEAR(ring.windings.at(2).deviation_pct, c.deviation_5v_pct, 0.5e-4);
  }
}

// Without a drop a centre tap and a bridge have the same turns; the centre tap
// puts both halves in the hole, and each carries I/√2 for R of its own half.
// One secondary of 12 V 1 A on a roomy ring, in a single layer, so that both
// halves lie as the bridge's winding does.
TEST(Converter, CentreTapHalvesBothInTheHoleEachWithItsShareOfTheLoss) {
  const Inputs inputs = {0.2, 310, 50, {{{12, 1}, {0, 0}, {0, 0}}}};
  const Ring roomy = {"roomy", Series::user, 40, 24, 16};
  const auto wound = [&](Rectifier rectifier) {
    return wind_ring(inputs,
                     enamel_with({.supply_min_v = {}, .rectifier = rectifier, .diode_drop_v = 0}),
                     roomy, 30)
        .rings.at(0);
  };
  const RingAdvice bridge = wound(Rectifier::bridge);
  const RingAdvice tap = wound(Rectifier::centre_tap);
  const Winding& b = bridge.windings.at(1);
  const Winding& t = tap.windings.at(1);
  ASSERT_EQ(t.layers, 1);
  EXPECT_EQ(t.turns, b.turns);
  // Turns in the hole: the second half's copper, once more.
  EXPECT_NEAR(tap.fit.copper_mm2 - bridge.fit.copper_mm2, t.turns * t.wire.copper_area_mm2(),
              1e-12);
  // Length: each half as long as the bridge's winding, two halves to cut.
  EXPECT_DOUBLE_EQ(t.length_m, b.length_m);
  EXPECT_DOUBLE_EQ(t.resistance_ohm, b.resistance_ohm);
  // Loss: 2·(I/√2)² = I², each on R·F_R of its half.
  EXPECT_NEAR(t.rms_a, 1 / std::sqrt(2.0), 1e-15);
  EXPECT_DOUBLE_EQ(t.loss_w / t.fr, b.loss_w / b.fr);
  EXPECT_DOUBLE_EQ(b.loss_w, b.current_a * b.current_a * b.fr * b.resistance_ohm);
}

// Without regulation the outputs follow U1 = U/2 − 1.6 V down the range; the
// worked example's 90 turns give 11.93, 5.11 and 23.86 V at 310 V.
TEST(Converter, RangeWithoutRegulationFlagsOutputsBeyondTheTolerance) {
  struct Case {
    std::optional<double> supply_min_v;
    Regulation regulation;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {{}, Regulation::none, ""},
      // U1 150.9 V: 11.74 V (−2.2 %), 5.03 V, 23.47 V (−2.2 %): within ±3 %.
      {305, Regulation::none, ""},
      // U1 148.4 V: 11.54 V (−3.8 %), 4.95 V (−1.1 %), 23.08 V (−3.8 %).
      {300, Regulation::none,
       "при питании от 300 до 310 В выходы выходят из допуска ±3 %: вторичная 1 от 11,5 до 11,9 "
       "В, вторичная 3 от 23,1 до 23,9 В"},
      // U1 68.9 V: less than half of every output.
      {141, Regulation::none,
       "при питании от 141 до 310 В выходы выходят из допуска ±3 %: вторичная 1 от 5,4 до 11,9 "
       "В, вторичная 2 от 2,3 до 5,1 В, вторичная 3 от 10,7 до 23,9 В"},
      // Regulated, the range is what the duty is for.
      {141, Regulation::pwm, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    const Options options =
        enamel_with({.supply_min_v = c.supply_min_v, .regulation = c.regulation});
    const Advice advice = wind_ring(kWorked, options, kTx25, 90);
    const RingAdvice& ring = advice.rings.at(0);
    EXPECT_EQ(ring.range_off_tolerance, *c.warning != '\0');
    // Enamel alone also warns of the insulation; the range's warning is the one after.
    std::string range;
    for (const std::string& warning : warning_texts(ring, advice))
      if (warning.starts_with("при питании")) range = warning;
    EXPECT_EQ(range, c.warning);
  }
}

TEST(Converter, ARangeUpsideDownOrTooLowAtItsBottomIsNoDesign) {
  const Converter reversed = {.supply_min_v = 400};
  EXPECT_EQ(input_problem(kWorked, reversed), InputProblem::supply_range_reversed);
  EXPECT_EQ(input_problem_text(InputProblem::supply_range_reversed, kWorked, reversed),
            "Напряжение питания: нижний предел 400 В выше верхнего 310 В");
  const Converter low = {.supply_min_v = 3};
  EXPECT_EQ(input_problem(kWorked, low), InputProblem::supply_too_low);
  EXPECT_EQ(input_problem_text(InputProblem::supply_too_low, kWorked, low)
                .rfind("Напряжение питания 3 В слишком мало", 0),
            0u);
  EXPECT_EQ(input_problem(kWorked, {.supply_min_v = 310}), InputProblem::none);
}

// The converter assumed, in the report and in JSON, as the options name it.
TEST(Converter, ReportAndJsonSayWhichConverterWasAssumed) {
  const Options options = enamel_with({.supply_min_v = 141,
                                       .regulation = Regulation::pwm,
                                       .duty_max = 0.98,
                                       .rectifier = Rectifier::bridge,
                                       .diode_drop_v = 1});
  const Advice advice = advise(kWorked, options, std::vector<Ring>{kTx25});
  const std::vector<std::string> lines = converter_lines(advice);
  const std::vector<std::string> expected = {
      "Преобразователь: питание от 141 до 310 В, полумост с ШИМ-регулированием, наибольшее "
      "суммарное заполнение 0,98; первичная и индукция — при 310 В, вторичные — при 141 В и "
      "заполнении 0,98",
      "Выпрямитель мостовой: падение 2 × 1 В на диодах прибавлено к напряжению каждой нагрузки; "
      "токи — при фильтре с дросселем на входе: вторичная I·√D, первичная ΣN2·I/N1·√D (D — "
      "суммарное заполнение)"};
  EXPECT_EQ(lines, expected);
  const std::string json = advice_json({advice});
  EXPECT_NE(json.find("\"converter\": {\n    \"regulation\": \"pwm\",\n    \"supply_min_v\": 141,\n"
                      "    \"supply_max_v\": 310,\n    \"duty_max\": 0.98,\n"
                      "    \"rectifier\": \"bridge\",\n    \"diode_drop_v\": 1\n  }"),
            std::string::npos)
      << json;
}

}  // namespace
