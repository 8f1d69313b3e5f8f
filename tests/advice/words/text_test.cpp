// The advice in words: the Russian plural, the cells of the tables, the lines
// about a ring, its warnings and reasons, and the headline with the one reason
// there is no recommendation.
#include "advice/words/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "advice/words/report.h"

namespace {

using namespace advice;

const Inputs kWorked = {0.2, 310, 50, {{{12, 2}, {5, 1}, {24, 0.5}}}};

// The one plural rule every text uses, on the numbers that catch the usual slips:
// 11…14 take the many form whatever their last digit.
TEST(Plural, SaysNumbersOfThingsInRussian) {
  const struct {
    long long n;
    const char* turns;
    const char* layers;
  } cases[] = {{1, "1 виток", "1 слой"},         {2, "2 витка", "2 слоя"},
               {4, "4 витка", "4 слоя"},         {5, "5 витков", "5 слоёв"},
               {11, "11 витков", "11 слоёв"},    {12, "12 витков", "12 слоёв"},
               {14, "14 витков", "14 слоёв"},    {21, "21 виток", "21 слой"},
               {22, "22 витка", "22 слоя"},      {111, "111 витков", "111 слоёв"},
               {112, "112 витков", "112 слоёв"}, {0, "0 витков", "0 слоёв"}};
  for (const auto& c : cases) {
    EXPECT_EQ(turns_text(c.n), c.turns);
    EXPECT_EQ(layers_text(c.n), c.layers);
  }
}

TEST(NumberText, ForPeopleFixedWithAComma) {
  EXPECT_EQ(fixed_text(0.29554, 3), "0,296");
  EXPECT_EQ(fixed_text(153.4, 0), "153");
  // A negative value that rounds to zero prints without its minus sign: -0.04 at one decimal gives
  // "0,0", not "-0,0".
  EXPECT_EQ(fixed_text(-0.04, 1), "0,0");
  EXPECT_EQ(fixed_text(-0.0, 2), "0,00");
  EXPECT_EQ(fixed_text(-14.78, 1), "-14,8");
  // NaN and infinity both print as a dash rather than as a number.
  EXPECT_EQ(fixed_text(NAN, 2), "—");
  EXPECT_EQ(fixed_text(INFINITY, 2), "—");
  EXPECT_EQ(signed_text(6.51, 1), "+6,5");
  // signed_text puts a plus sign only on values that stay above zero once rounded; -0.01 and 0
  // both give a bare "0,0".
  EXPECT_EQ(signed_text(-0.01, 1), "0,0");
  EXPECT_EQ(signed_text(0, 1), "0,0");
  EXPECT_EQ(signed_text(-2.35, 1), "-2,4");
  EXPECT_EQ(decimal_text(17.5), "17,5");
  // decimal_text keeps every digit the double needs (0.1 + 0.2 shows its full tail) and only swaps
  // the point for a comma.
  EXPECT_EQ(decimal_text(0.1 + 0.2), "0,30000000000000004");
  EXPECT_EQ(percent_text(0.075), "7,5");
  // percent_text scales by 100 and drops a zero fraction, so 0.3 gives "30" and not "30,0".
  EXPECT_EQ(percent_text(0.3), "30");
  EXPECT_EQ(capitalized("допустимо"), "Допустимо");
  EXPECT_EQ(capitalized("не число"), "Не число");
  EXPECT_EQ(capitalized("рано"), "Рано");
  // Only a leading letter is raised; text that opens with a quote mark stays as it is.
  EXPECT_EQ(capitalized("«x»"), "«x»");
}

// Every test in this fixture starts from kWorked advised over the standard rings with no
// insulation, and from a recommendation that must exist.
class WorkedExample : public ::testing::Test {
 protected:
  // Enamel alone: the insulation's own texts have tests of their own.
  void SetUp() override {
    options.insulation = Insulation::none;
    result = advise(kWorked, options, standard_rings());
    // A fatal failure here skips the test body, so recommended() never reads an empty optional.
    ASSERT_TRUE(result.recommended.has_value());
  }
  // Valid only after SetUp's assertion, which guarantees that recommended holds an index into
  // rings.
  const RingAdvice& recommended() const { return result.rings[*result.recommended]; }
  // A linear search by ring name over every advised ring.
  const RingAdvice& named(const char* name) const {
    for (const RingAdvice& r : result.rings)
      if (r.ring.name == name) return r;
    ADD_FAILURE() << name;
    // When the name is missing, the failure is recorded and the first ring is returned, so the
    // caller still gets a reference and the test can go on.
    return result.rings.front();
  }
  std::string cell(const RingAdvice& r, RingColumn column) const {
    // Whether the ring is the recommended one is decided by address, so r must be an element of
    // result.rings and not a copy; a copy would never be marked as recommended.
    return ring_cell(r, column, result, &r == &recommended()).text;
  }

  // SetUp reads these options, and tests reuse them for winding cells and the drawing legend.
  Options options;
  Advice result;
};

TEST_F(WorkedExample, RingCellsShowTheAdvice) {
  const RingAdvice& r = recommended();
  EXPECT_EQ(cell(r, RingColumn::ring), "TX 25×15×10");
  // The text is p_overall rounded to one decimal, while key holds the unrounded number.
  EXPECT_EQ(cell(r, RingColumn::power), "58,9");
  EXPECT_EQ(ring_cell(r, RingColumn::power, result, true).key, r.calculator.p_overall);
  // The margin over the used power: (58.9 − 53.3)/53.3.
  EXPECT_NEAR(ring_cell(r, RingColumn::margin, result, true).key,
              (r.calculator.p_overall / r.calculator.p_used - 1) * 100, 1e-12);
  // 58.9 / 53.3 − 1 = 0.1051, shown as 10,5.
  EXPECT_EQ(cell(r, RingColumn::margin), "10,5");
  EXPECT_EQ(cell(r, RingColumn::primary_turns), "90");
  // The largest output deviation of all windings, the same +2,3 % that ring_lines gives for
  // secondary 2.
  EXPECT_EQ(cell(r, RingColumn::deviation), "+2,3");
  EXPECT_EQ(cell(r, RingColumn::primary_wire), "0,355");
  EXPECT_EQ(cell(r, RingColumn::fill), "10,3");
  // One layer for each of the four windings, joined by plus signs.
  EXPECT_EQ(cell(r, RingColumn::layers), "1+1+1+1");
  EXPECT_EQ(cell(r, RingColumn::fits), "да");
  EXPECT_EQ(cell(r, RingColumn::total_loss), "—");  // no material: no loss or temperature
  EXPECT_EQ(cell(r, RingColumn::core_temp), "—");
  // Only the recommended ring has this note in its cell.
  EXPECT_EQ(cell(r, RingColumn::note), "рекомендуется");
  // A ring too small for the load gets no turn count and the verdict "мал".
  EXPECT_EQ(cell(named("К10×6×3"), RingColumn::primary_turns), "—");
  EXPECT_EQ(cell(named("К10×6×3"), RingColumn::verdict), "мал");
}

TEST_F(WorkedExample, WindingCellsShowWholeTurnsWireAndWireToCut) {
  const RingAdvice& r = recommended();
  // The primary and the three secondaries.
  ASSERT_EQ(r.windings.size(), 4u);
  // Turns are rounded to a whole count (exact 76,70, chosen 90), and the wire is the size just
  // above the exact 0,347 mm; the overall diameter 0,411 adds the class 2 enamel.
  const std::vector<std::pair<WindingColumn, const char*>> primary = {
      {WindingColumn::winding, "первичная"}, {WindingColumn::turns, "90"},
      {WindingColumn::turns_exact, "76,70"}, {WindingColumn::voltage, "153,40"},
      {WindingColumn::deviation, "0,0"},     {WindingColumn::current, "0,267"},
      {WindingColumn::wire, "0,355"},        {WindingColumn::wire_exact, "0,347"},
      {WindingColumn::enamel, "класс 2"},    {WindingColumn::overall, "0,411"},
      {WindingColumn::layers, "1"},          {WindingColumn::to_cut, "2,99"},
      {WindingColumn::resistance, "0,5031"}, {WindingColumn::loss, "0,038"}};
  // The column title goes into the failure message, so a mismatch names its column.
  for (const auto& [column, text] : primary)
    EXPECT_EQ(winding_cell(r.windings[0], column, options).text, text)
        << winding_column(column).title;
  // Three strands: the wire and the pieces to cut say so.
  EXPECT_EQ(winding_cell(r.windings[1], WindingColumn::wire, options).text, "3 × 0,56");
  // 0.25 m of each strand on the ring and two leads of 50 mm.
  EXPECT_EQ(winding_cell(r.windings[1], WindingColumn::to_cut, options).text, "3 × 0,35");
  // Secondary 1 is 0.6 % low, while secondary 2's +2,3 % is the largest and is the one the ring
  // cell shows.
  EXPECT_EQ(winding_cell(r.windings[1], WindingColumn::deviation, options).text, "-0,6");
  EXPECT_EQ(winding_cell(r.windings[2], WindingColumn::deviation, options).text, "+2,3");
}

TEST_F(WorkedExample, FailingRingsSayWhy) {
  // К10×6×3 has no windings worth keeping, so usable() is false.
  EXPECT_FALSE(named("К10×6×3").usable());
  // «мал» is the calculator's rule, with the share of Pисп the ring misses.
  EXPECT_EQ(fail_reason(named("К10×6×3"), result),
            "сердечник мал: Pгаб 1,1 Вт < Pисп 53,3 Вт, не хватает 97,9 % (правило подбора "
            "калькулятора; о нагреве оно не говорит)");
  // A ring that passes gives an empty reason.
  EXPECT_EQ(fail_reason(recommended(), result), "");

  // The same ring with a hole that takes too much copper.
  Options tight = options;
  // Ku is lowered to 5 % so that the 9,0 % fill of copper no longer fits.
  tight.ku = 0.05;
  // Advising over a one-ring span of the recommended ring alone tests only the fit rule on that
  // ring.
  const Advice crowded = advise(kWorked, tight, std::span(&recommended().ring, 1));
  EXPECT_EQ(fail_reason(crowded.rings[0], crowded), "не влезают: заполнение 9,0 % > Ku 5 %");

  // The outputs: at ±0,1 % no count of TX 25×15×10 will do, and the nearest one says by how much.
  Options strict;
  // A ±0,1 % tolerance that no whole turn count meets; the reason quotes the winding and the
  // deviation of the closest count, +0,3 % on secondary 1.
  strict.tolerance_pct = 0.1;
  const Advice off = advise(kWorked, strict, std::span(&recommended().ring, 1));
  EXPECT_EQ(fail_reason(off.rings[0], off),
            "напряжения вне допуска ±0,1 %: вторичная 1 даёт +0,3 %");
}

TEST_F(WorkedExample, RingLinesSayWhatTheWindowAndTheReportShow) {
  // These lines are the same in the window and in the report; each one is checked whole, with its
  // commas and units.
  const std::vector<std::string> lines = ring_lines(recommended(), result);
  const std::vector<std::string> expected = {
      "TX 25×15×10: D 25 мм, d 15 мм, h 10 мм",
      "Pгаб 58,9 Вт при Pисп 53,3 Вт, запас 10,5 %",
      "Целые витки: w1 = 90 (расчёт 76,70, перебраны 77…261), B = 0,170 Тл, у отверстия 0,222 Тл",
      "Напряжения: наибольшее отклонение +2,3 % (вторичная 2) при допуске ±3 %",
      "Заполнение 10,3 % при допустимых 30 %",
      "Отверстие 14,8 мм, остаётся 10,4 мм",
      "Нагрев одной меди 4,2 K при допустимых 40 K; потери в сердечнике не оценены, с ними "
      "нагрев больше",
      "Потери в меди 0,089 Вт при 20 °C, со скин-эффектом и эффектом близости "
      "(для кольца — оценка сверху)"};
  // The hole is 15 mm less the 0,1 mm coating on each side, 14,8 mm, and 10,4 mm stays free once
  // the windings are in; the search starts at 77, the first whole count above 76,70.
  EXPECT_EQ(lines, expected);
  // A ring that fails ends its lines with "Не подходит: " and the same text that fail_reason
  // gives.
  EXPECT_EQ(ring_lines(named("К10×6×3"), result).back(),
            "Не подходит: " + fail_reason(named("К10×6×3"), result));
  // The inputs echo kWorked: the loads 12·2 + 5·1 + 24·0,5 = 41 W give "Pн 41,0 Вт", and Ku 0,3 is
  // the 30 % limit that the fill line quotes.
  const std::vector<std::string> inputs = input_lines(result);
  const std::vector<std::string> expected_inputs = {
      "Bмакс 0,2 Тл; Uпит 310 В; F 50 кГц; нагрузки: 12 В × 2 А, 5 В × 1 А, 24 В × 0,5 А",
      "Ku 0,3; эмаль класса 2; покрытие кольца 0,1 мм; скин-слой 0,296 мм при 20 °C; "
      "допуск напряжений ±3 %",
      "Изоляция: только эмаль провода; питание выше 60 В, нужна усиленная изоляция",
      "Материал не задан: потери в сердечнике, нагрев и индуктивность не оцениваются",
      "Преобразователь: питание 310 В, полумост без регулирования, заполнение постоянное; "
      "витки — при 310 В",
      "Выпрямитель не учтён: каждая обмотка даёт напряжение своей нагрузки, без падения на "
      "диодах; токи — при фильтре с дросселем на входе: вторичная I·√D, первичная ΣN2·I/N1·√D "
      "(D — суммарное заполнение)",
      "Pн 41,0 Вт, Pисп 53,3 Вт"};
  EXPECT_EQ(inputs, expected_inputs);
}

// What the user said of a ring of their own is said of it wherever the ring
// is reported; a standard ring says nothing of the kind.
TEST_F(WorkedExample, OwnRingsSayWhatTheUserSaidOfThem) {
  // Builds a user ring with only the fields own_ring_text reads set, so each case changes only
  // quantity, material or μ.
  const auto own = [](double outer, double inner, double height, int quantity, const char* material,
                      double mu) {
    Ring ring;
    ring.name = "моё";
    ring.outer_d_mm = outer;
    ring.inner_d_mm = inner;
    ring.height_mm = height;
    ring.quantity = quantity;
    ring.material = material;
    ring.mu = mu;
    return ring;
  };
  // Quantity 0 and an empty material add nothing; μ 2199.6 is shown rounded to 2200, and the
  // 32×20×9 size is named after the К ring of the same size.
  const struct {
    Ring ring;
    const char* text;
  } cases[] = {
      {own(33, 20, 9, 0, "", 0), "Ваше кольцо"},
      {own(33, 20, 9, 3, "", 0), "Ваше кольцо: 3 шт."},
      {own(33, 20, 9, 0, "N87", 2199.6), "Ваше кольцо: феррит N87, μ 2200"},
      {own(32, 20, 9, 1, "2000НМ", 0), "Ваше кольцо: 1 шт., феррит 2000НМ; размеры как у К32×20×9"},
  };
  for (const auto& c : cases) EXPECT_EQ(own_ring_text(c.ring), c.text);
  // A standard ring says nothing of its own, so the text is empty.
  EXPECT_EQ(own_ring_text(recommended().ring), "");
  // The own ring's text is the last of its ring lines when the ring is advised.
  const Advice mine = advise(kWorked, options, std::span(&cases[3].ring, 1));
  EXPECT_EQ(ring_lines(mine.rings[0], mine).back(), cases[3].text);
  EXPECT_EQ(capitalized(skin_depth_text(result)), "Скин-слой 0,296 мм");
  EXPECT_EQ(load_power_text(result), "Pн 41,0 Вт, Pисп 53,3 Вт");
  // An Advice built by default has no load power, and its text is empty.
  EXPECT_EQ(load_power_text(Advice{}), "");
}

// At 100 kHz with N87: the loss and temperature in the cells and the lines,
// the warnings, and a ring too hot for the allowed rise set aside.
TEST(RingText, ShowsCoreLossTemperatureAndWarningsWithAMaterial) {
  Options options;
  options.material = *find_ferrite("N87");
  Inputs inputs = kWorked;
  inputs.f_khz = 100;
  // A 20 % tolerance keeps the outputs from failing, so the checks below are about loss and heat.
  options.tolerance_pct = 20;
  // A user's ring is made in any material; at its first count, 36 turns.
  const Ring k32{"К32×20×9", Series::user, 32, 20, 9};
  // wind_ring winds the one ring at the given turn count, 36, instead of searching the counts.
  const Advice result = wind_ring(inputs, options, k32, 36);
  const RingAdvice& r = result.rings[0];
  ASSERT_TRUE(r.thermal.has_value());
  EXPECT_EQ(ring_cell(r, RingColumn::total_loss, result, true).key, r.thermal->total_loss_w);
  // 1,637 W in the core plus 0,041 W in the copper is 1,678 W, shown as 1,68.
  EXPECT_EQ(ring_cell(r, RingColumn::total_loss, result, true).text, "1,68");
  // The steady 74.77 °C rounds to 75.
  EXPECT_EQ(ring_cell(r, RingColumn::core_temp, result, true).text, "75");
  const std::vector<std::string> lines = ring_lines(r, result);
  // With a material the ring gets 14 lines, and the indices below depend on that order.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[6],
            "Потери в меди 0,041 Вт при 75 °C, со скин-эффектом и эффектом близости "
            "(для кольца — оценка сверху)");
  EXPECT_EQ(lines[7], "Сердечник N87: le 78,75 мм, Ae 53,02 мм², Ve 4,175 см³");
  // 1861 nH per turn² × 36² = 2.41 mH, and ±25 % of AL gives 1,81 to 3,02 mH.
  EXPECT_EQ(lines[8],
            "Индуктивность первичной обмотки Lm 2,41 мГн: столько покажет измеритель LC при "
            "малом сигнале, с допуском AL ±25 % — от 1,81 до 3,02 мГн (AL 1861 нГн/виток²)");
  // 153.4 / (4 · 100000 · 0.00241) = 0.159 A.
  EXPECT_EQ(lines[9], "Ток намагничивания Im 0,159 А (амплитуда), 47,6 % от I1");
  // At the steady 74.77 °C, N87's μi between MAS's 70 °C (3448) and 80 °C
  // (3712): 3448 + 264·0.47685 = 3573.9. AL 1861.21·3573.9/2200 = 3023.6 nH,
  // Lm 3023.6·36² = 3.9185 mH, Im 153.4/(4·100000·0.0039185) = 0.0979 A.
  ASSERT_TRUE(r.magnetizing.has_value());
  EXPECT_NEAR(r.magnetizing->warm_temp_c, 74.77, 0.005);
  EXPECT_NEAR(r.magnetizing->warm_mu_i, 3448 + 264 * (r.magnetizing->warm_temp_c - 70) / 10, 1e-9);
  EXPECT_NEAR(r.magnetizing->warm_mu_i, 3573.9, 0.05);
  EXPECT_NEAR(r.magnetizing->warm_lm_mh, 3.9185, 0.00005);
  EXPECT_NEAR(r.magnetizing->warm_im_peak_a, 0.09787, 0.000005);
  EXPECT_EQ(lines[10],
            "В работе, при температуре сердечника 75 °C (μi 3574 по кривой изготовителя): "
            "Lm 3,92 мГн, Im 0,098 А (амплитуда); выше — при малом сигнале и комнатной "
            "температуре");
  // The winding's build in the hole and outside it, coating included, together with the outer
  // surface of the wound ring.
  EXPECT_EQ(lines[11],
            "Намотка: 2,41 мм в отверстии, 2,41 мм снаружи (с покрытием); поверхность 37,3 см²");
  // The total is the sum of its two parts: 1,637 + 0,041 = 1,678 W.
  EXPECT_EQ(lines[12],
            "Потери при 75 °C: сердечник 1,637 Вт (Pv 392 мВт/см³), медь 0,041 Вт, всего 1,678 Вт");
  // 74.77 °C against 40 °C around the ring is a rise of 34,8 K; only the start of the line is
  // checked.
  EXPECT_EQ(lines[13].rfind("Нагрев 34,8 K: сердечник и обмотки 75 °C при 40 °C вокруг, в "
                            "установившемся режиме (",
                            0),
            0u)
      << lines[13];
  // One warning that the core loss is over its limit, and one suggesting a lower B at a new turn
  // count.
  const std::vector<std::string> warnings = warning_lines(r, result);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], "Внимание: перегрев: потери в сердечнике 392 мВт/см³ выше 200 мВт/см³");
  EXPECT_EQ(warnings[1],
            "Предлагается B 0,138 Тл (потери не выше 150 мВт/см³ и B не выше 0,75·Bнас): "
            "первичная обмотка 52 витка");
  EXPECT_TRUE(r.usable());  // 35 K is within the 40 K allowed

  Options strict = options;
  // 30 K is below the 34,8 K rise, so the same ring at the same 36 turns now fails for heat.
  strict.max_rise_k = 30;
  const Advice hot = wind_ring(inputs, strict, k32, 36);
  EXPECT_FALSE(hot.rings[0].usable());
  EXPECT_EQ(fail_reason(hot.rings[0], hot).rfind("перегрев: нагрев 3", 0), 0u)
      << fail_reason(hot.rings[0], hot);

  // Beyond every range of the material: why there is no estimate.
  inputs.f_khz = 600;
  // At 600 kHz the material has no loss data, so the last line says why nothing is estimated.
  const Advice none = wind_ring(inputs, options, k32, 36);
  EXPECT_EQ(ring_lines(none.rings[0], none).back(),
            "Потери в сердечнике и нагрев не оценены: нет данных для этой частоты");
}

// Each reason there is no recommendation, decided by the advice and worded once.
TEST(Recommendation, SaysTheOneReasonThereIsNone) {
  const Ring tiny{"tiny", Series::user, 10, 6, 3};
  const Ring tx25{"TX 25×15×10", Series::tx, 25, 15, 10};
  const Ring own25{"TX 25×15×10", Series::user, 25, 15, 10};
  Options n87;
  n87.material = *find_ferrite("N87");
  n87.max_rise_k = 1;
  Inputs at100 = kWorked;
  at100.f_khz = 100;
  Options tight;
  tight.ku = 0.05;
  Options exact;
  exact.tolerance_pct = 0.1;
  // 5 T and one 12 V load: within ±20 % at 12 turns of 3.07, where B is still 1.28 T.
  const Inputs five_tesla = {5, 310, 50, {{{12, 2}, {}, {}}}};
  Options loose;
  loose.tolerance_pct = 20;
  Inputs overflowing = kWorked;
  // Loads this large make the calculator overflow on every ring; its message is passed on in
  // parentheses.
  overflowing.loads = {{{1e300, 1e300}, {}, {}}};
  // No material: the copper's own 4.1 K on TX 25×15×10 is over 1 K.
  Options copper_strict;
  copper_strict.max_rise_k = 1;
  const struct {
    const char* name;
    Inputs inputs;
    Options options;
    std::vector<Ring> rings;
    Shortfall shortfall;
    const char* text;
  } cases[] = {
      {"worked",
       kWorked,
       {},
       {tx25},
       Shortfall::none,
       "Рекомендуется TX 25×15×10: Pгаб 58,9 Вт при Pисп 53,3 Вт, запас 10,5 %, w1 = 90; нагрев "
       "сердечника не проверен (материал не задан), одна медь греет на 4,1 K"},
      {"no rings",
       kWorked,
       {},
       {},
       Shortfall::no_rings,
       "Рекомендации нет: не из чего выбирать, колец нет"},
      {"too small",
       kWorked,
       {},
       {tiny},
       Shortfall::no_adequate_ring,
       "Рекомендации нет: ни одно кольцо не достаточно"},
      {"faulted",
       overflowing,
       {},
       {tiny, tx25},
       Shortfall::calculator_failed,
       "Рекомендации нет: расчёт не удался ни на одном кольце: переполнение при расчёте "
       "(Floating point overflow.)"},
      {"crowded",
       kWorked,
       tight,
       {tiny, tx25},
       Shortfall::windings_do_not_fit,
       "Рекомендации нет: обмотки не влезают ни в одно достаточное кольцо"},
      {"not in N87",
       at100,
       n87,
       {tiny, tx25},
       Shortfall::not_made_in_material,
       "Рекомендации нет: ни одно достаточное кольцо не делают из N87"},
      {"±0,1 %",
       kWorked,
       exact,
       {tiny, tx25},
       Shortfall::outputs_off_tolerance,
       "Рекомендации нет: ни при каком числе витков напряжения не укладываются в допуск ±0,1 %"},
      {"5 T",
       five_tesla,
       loose,
       {tiny, tx25},
       Shortfall::saturates,
       "Рекомендации нет: в допуске напряжений индукция не ниже предела насыщения 0,75·Bнас = "
       "0,2775 Тл (общий предел силовых ферритов: наименьшая Bнас при 100 °C из известных "
       "материалов)"},
      {"1 K",
       at100,
       n87,
       {tiny, own25},
       Shortfall::too_hot,
       "Рекомендации нет: ни одно кольцо, в которое влезают обмотки, не укладывается в "
       "нагрев 1 K"},
      {"copper 1 K",
       kWorked,
       copper_strict,
       {tiny, tx25},
       Shortfall::too_hot,
       "Рекомендации нет: ни одно кольцо, в которое влезают обмотки, не укладывается в "
       "нагрев 1 K"},
  };
  // In each case the shortfall and its wording are checked against one another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Advice advice = advise(c.inputs, c.options, c.rings);
    EXPECT_EQ(advice.shortfall, c.shortfall);
    EXPECT_EQ(recommendation_text(advice), c.text);
    // The ring that came nearest: the recommended one, or the one that failed last.
    const bool has_closest = c.shortfall != Shortfall::no_rings &&
                             c.shortfall != Shortfall::no_adequate_ring &&
                             c.shortfall != Shortfall::calculator_failed;
    // The cases where no ring was sized or no ring was adequate have no closest ring; every other
    // case has one.
    ASSERT_EQ(advice.closest.has_value(), has_closest);
    if (has_closest) {
      // In every case that has a closest ring, it is the 25×15×10, because the tiny ring is too
      // small.
      EXPECT_EQ(advice.rings[*advice.closest].ring.name, "TX 25×15×10");
    }
  }
}

TEST_F(WorkedExample, DrawingLegendNamesEachPart) {
  // 10.4 mm is passed as the free hole, the same value that ring_lines reports.
  const std::vector<LegendLine> legend = drawing_legend(recommended(), options, 10.4);
  std::vector<std::string> texts;
  for (const LegendLine& line : legend) texts.push_back(line.text);
  const std::vector<std::string> expected = {"феррит: D 25 мм, d 15 мм",
                                             "покрытие: 0,1 мм на сторону",
                                             "первичная: 90 витков, 0,355 мм, 1 слой",
                                             "вторичная 1: 7 витков, 3 × 0,56 мм, 1 слой",
                                             "вторичная 2: 3 витка, 2 × 0,56 мм, 1 слой",
                                             "вторичная 3: 14 витков, 0,45 мм, 1 слой",
                                             "выводы по 50 мм (не в масштабе): первичной "
                                             "слева, вторичных справа",
                                             "свободное отверстие: 10,4 мм"};
  EXPECT_EQ(texts, expected);
  // Entries after the ferrite and the coating follow the windings, so entry 3 is secondary 1,
  // whose winding index is 1 because the primary is 0.
  EXPECT_EQ(legend[3].part, DrawingPart::winding);
  EXPECT_EQ(legend[3].winding, 1);
  EXPECT_EQ(drawing_title(recommended()), "TX 25×15×10, вид сверху в масштабе");
}

}  // namespace

namespace {

// A row that strays from its maker's points by more than 15 %, or has none,
// makes the report say so; one that holds says nothing.
TEST(RoughLossText, SaysWhichLossDataAreApproximate) {
  // A material and a frequency, with the expected text; an empty text means nothing is said.
  struct Case {
    const char* material;
    double f_khz;
    const char* text;
  };
  const Case cases[] = {
      {"N87", 100,
       "Данные о потерях приблизительны: на 0,001–200 кГц модель расходится с точками "
       "изготовителя до 47 %"},
      {"3F3", 200,
       "Данные о потерях приблизительны: на 200–400 кГц модель расходится с точками "
       "изготовителя до 40 %"},
      {"N97", 100, "Данные о потерях приблизительны: точек изготовителя для N97 не найдено"},
      {"N27", 100, ""},
      {"3C90", 100, ""},
      {"3F3", 50, ""},
      {"N27", 30, ""},  // no row: the advice says it has no data
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " " + std::to_string(c.f_khz));
    // find_ferrite is dereferenced directly, so each material named here has to be known.
    EXPECT_EQ(advice::rough_loss_text(*advice::find_ferrite(c.material), c.f_khz), c.text);
  }
}

}  // namespace
