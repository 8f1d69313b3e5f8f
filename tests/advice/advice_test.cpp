// Whole advice for one ring or the catalogue, against numbers worked out by hand.
#include "advice/advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "advice/triple_insulated.h"
#include "advice/words/text.h"

namespace {

using namespace advice;

// The worked example: 0.2 T, 310 V, 50 kHz; 12 V 2 A, 5 V 1 A, 24 V 0.5 A.
const Inputs kWorked = {0.2, 310, 50, {{{12, 2}, {5, 1}, {24, 0.5}}}};

Ring user_ring(double outer, double inner, double height) {
  return {"own", Series::user, outer, inner, height};
}

RingAdvice advise_one(const Inputs& inputs, const Options& options, const Ring& ring) {
  const Advice advice = advise(inputs, options, std::vector<Ring>{ring});
  return advice.rings.at(0);
}

// The ring wound with a primary of n1 turns, whatever the search would choose.
RingAdvice wound_at(const Inputs& inputs, const Options& options, const Ring& ring, int n1) {
  return wind_ring(inputs, options, ring, n1).rings.at(0);
}

// Enamel alone, as below the ES1 limit: the tests of the windings' own
// arithmetic keep to it, the insulation has tests of its own.
Options enamel_only() {
  Options options;
  options.insulation = Insulation::none;
  return options;
}

Options tolerating(double tolerance_pct) {
  Options options = enamel_only();
  options.tolerance_pct = tolerance_pct;
  return options;
}

std::uint64_t bits(double d) {
  return std::bit_cast<std::uint64_t>(d);
}

// At a tolerance of 20 % the first count, 72 turns, is kept.
TEST(Advise, WorkedExampleOnK32x20x9) {
  const Advice advice = advise(kWorked, tolerating(20), std::vector<Ring>{user_ring(32, 20, 9)});
  EXPECT_NEAR(advice.skin_depth_mm, 0.29554, 0.5e-5);
  ASSERT_EQ(advice.recommended, 0u);
  const RingAdvice& r = advice.rings[0];
  EXPECT_EQ(r.verdict, Verdict::adequate);
  EXPECT_EQ(bits(r.calculator.p_overall), bits(113.09733552888001));
  EXPECT_EQ(bits(r.calculator.w_primary), bits(71.01851851851852));
  ASSERT_TRUE(r.wound);
  EXPECT_NEAR(r.b_actual_t, 0.2 * 71.01851851851852 / 72, 1e-15);

  struct Expected {
    int number, turns;
    double u_actual, deviation_pct, nominal;
    int strands;
    double overall;
  };
  const Expected expected[] = {
      {0, 72, 153.4, 0, 0.355, 1, 0.411},
      {1, 6, 12.78333, 6.5278, 0.56, 3, 0.63},     // 6·153.4/72
      {2, 2, 4.26111, -14.7778, 0.56, 2, 0.63},    // 2.347 turns to 2
      {3, 11, 23.43611, -2.3495, 0.45, 1, 0.513},  // 11.26 to 11
  };
  ASSERT_EQ(r.windings.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const Winding& w = r.windings[k];
    EXPECT_EQ(w.number, expected[k].number);
    EXPECT_EQ(w.turns, expected[k].turns);
    EXPECT_NEAR(w.u_actual_v, expected[k].u_actual, 0.5e-5);
    EXPECT_NEAR(w.deviation_pct, expected[k].deviation_pct, 0.5e-4);
    EXPECT_EQ(w.wire.nominal_mm, expected[k].nominal);
    EXPECT_EQ(w.wire.strands, expected[k].strands);
    EXPECT_EQ(w.wire.overall_mm, expected[k].overall);
    EXPECT_EQ(w.layers, 1);
  }
  // Copper 72·0.098980 + 18·0.246301 + 4·0.246301 + 11·0.159043 = 14.2946 mm²
  // in a hole of 20 − 2·0.1 mm, 307.907 mm²; the hole shrinks by 2·od per layer.
  EXPECT_NEAR(r.fit.copper_mm2, 14.2946, 0.5e-4);
  EXPECT_NEAR(r.fit.fill_ratio, 0.046425, 0.5e-6);
  EXPECT_NEAR(r.fit.hole_left_mm, 19.8 - 2 * (0.411 + 0.63 + 0.63 + 0.513), 1e-12);
  EXPECT_TRUE(r.fits());
  // Primary: turns of 30.8 + 2π·0.2055 = 32.0912 mm, 2.3106 m, 0.40247 Ω at 20 °C;
  // it carries the secondaries' ampere-turns, (6·2 + 2·1 + 11·0.5)/72 = 0.270833 A:
  // 0.0295215 W in direct current, raised by the skin and proximity factor of a
  // single layer under no other: a few per cent at most.
  EXPECT_NEAR(r.windings[0].length_m, 2.31057, 0.5e-5);
  EXPECT_NEAR(r.windings[0].resistance_ohm, 0.40247, 0.5e-5);
  EXPECT_NEAR(r.windings[0].rms_a, 19.5 / 72, 1e-15);
  EXPECT_NEAR(r.windings[0].loss_w / r.windings[0].fr, 0.0295215, 0.5e-6);
  EXPECT_GT(r.windings[0].fr, 1);
  EXPECT_LT(r.windings[0].fr, 1.05);
  // Secondary 1 on top of the primary: 30.8 + 2π·(0.411 + 0.315) = 35.3616 mm a turn.
  EXPECT_NEAR(r.windings[1].length_m, 0.212170, 0.5e-6);
  EXPECT_NEAR(r.windings[1].resistance_ohm, 4.9506e-3, 0.5e-7);
  double total = 0;
  for (const Winding& w : r.windings) total += w.loss_w;
  EXPECT_EQ(r.copper_loss_w, total);
}

TEST(Advise, TooSmallCoreGetsTheVerdictAndNoWindings) {
  const RingAdvice r = advise_one(kWorked, {}, user_ring(16, 10, 4.5));
  EXPECT_EQ(r.verdict, Verdict::too_small);
  EXPECT_EQ(bits(r.calculator.p_overall), bits(7.068583470555001));
  EXPECT_TRUE(std::isnan(r.calculator.w_primary));  // size_windings did not run
  EXPECT_TRUE(r.windings.empty());
  EXPECT_FALSE(r.fits());
}

TEST(Advise, CalculatorFaultsBecomeTheErrorBoxText) {
  Inputs low_supply = kWorked;
  low_supply.u_supply_v = 3;  // U1 = −0.1 V: √ of a negative primary current
  const RingAdvice low = advise_one(low_supply, {}, user_ring(32, 20, 9));
  EXPECT_EQ(low.verdict, Verdict::error);
  EXPECT_EQ(low.error, "Invalid floating point operation.");
  EXPECT_EQ(bits(low.calculator.i_primary), bits(-512.5));  // written before the fault
  EXPECT_TRUE(std::isnan(low.calculator.d_primary));

  Inputs huge = kWorked;
  huge.f_khz = 1e306;
  const RingAdvice over = advise_one(huge, {}, user_ring(32, 20, 9));
  EXPECT_EQ(over.error, "Floating point overflow.");
}

TEST(Advise, UnusedSecondariesAreLeftOut) {
  const Inputs inputs = {0.2, 310, 50, {{{12, 2}, {0, 0}, {24, 0.5}}}};
  const RingAdvice r = advise_one(inputs, {}, user_ring(32, 20, 9));
  ASSERT_EQ(r.windings.size(), 3u);
  EXPECT_EQ(r.windings[1].number, 1);
  EXPECT_EQ(r.windings[2].number, 3);
}

// D 40, d 5, h 20 at 50 kHz, one load of 12 V 2 A: the primary is 11 turns
// (10.957) of 0.28 mm (od 0.329), the secondary 1 turn of 3 × 0.56 mm (od 0.63).
// The primary needs a hole of 0.329·(1 + 1/sin(π/11)) = 1.4968 mm for one
// layer; the secondary's three strands then need 0.63·(1 + 1/sin(π/3)) =
// 1.3575 mm, so the coated hole must be 2.0155 mm: a coat of at most 1.4923 mm.
TEST(Advise, FitOnARingWhereTheWindingsJustFitAndJustDoNot) {
  const Inputs inputs = {0.2, 310, 50, {{{12, 2}, {0, 0}, {0, 0}}}};
  const Ring ring = user_ring(40, 5, 20);
  Options options = enamel_only();
  options.ku = 0.7;
  options.coat_mm = 1.49;
  const RingAdvice fits = wound_at(inputs, options, ring, 11);
  ASSERT_TRUE(fits.wound);
  EXPECT_EQ(fits.windings[0].turns, 11);
  EXPECT_EQ(fits.windings[1].wire.strands, 3);
  EXPECT_EQ(fits.windings[1].layers, 1);
  EXPECT_TRUE(fits.fit.all_placed);
  EXPECT_TRUE(fits.fits());

  options.coat_mm = 1.50;
  const RingAdvice tight = wound_at(inputs, options, ring, 11);
  EXPECT_EQ(tight.windings[1].layers, 2);
  EXPECT_FALSE(tight.fit.all_placed);
  EXPECT_TRUE(tight.fit.within_ku);
  EXPECT_FALSE(tight.fits());

  // The area check alone: 11·0.061575 + 3·0.246301 = 1.41623 mm² of copper in
  // a hole of 4.8 mm (18.0956 mm²) fills 7.8264 %.
  options.coat_mm = 0.1;
  options.ku = 0.079;
  const RingAdvice roomy = wound_at(inputs, options, ring, 11);
  EXPECT_NEAR(roomy.fit.fill_ratio, 0.078264, 0.5e-6);
  EXPECT_TRUE(roomy.fits());
  options.ku = 0.078;
  const RingAdvice full = wound_at(inputs, options, ring, 11);
  EXPECT_TRUE(full.fit.all_placed);
  EXPECT_FALSE(full.fit.within_ku);
  EXPECT_FALSE(full.fits());
}

// Copper that fills exactly the share allowed fits. A real design lands on it
// in binary: 7·2 strands of 0.5 mm and 2·5 of them, 24·π/16 mm², in a hole of
// 11 − 2·0.5 mm, 25·π mm², is 0.06 to the last bit.
TEST(Advise, CopperFillingExactlyTheShareAllowedFits) {
  const Inputs inputs = {0.3, 376.2, 64, {{{64, 3.015625}, {}, {}}}};
  Options options = enamel_only();
  options.coat_mm = 0.5;
  options.ku = 0.06;
  const RingAdvice r = wound_at(inputs, options, user_ring(59.5, 11, 15.375), 7);
  ASSERT_TRUE(r.wound);
  EXPECT_EQ(r.fit.fill_ratio, 0.06);
  EXPECT_TRUE(r.fit.within_ku);
  EXPECT_TRUE(r.fits());
}

// The resistance is the copper's at the winding temperature: at 100 °C every
// winding's R·A/L is ρ(100 °C) = 1.7241e-8·(1 + 0.00393·80) Ω·m.
TEST(Advise, ResistanceAtTheWindingTemperature) {
  Options options;
  options.winding_temp_c = 100;
  const Ring tx25{"TX 25×15×10", Series::tx, 25, 15, 10};
  const Advice advice = advise(kWorked, options, std::span(&tx25, 1));
  const RingAdvice& r = advice.rings[0];
  ASSERT_TRUE(r.wound);
  const double rho_100 = 1.7241e-8 * (1 + 0.00393 * 80);
  for (const Winding& w : r.windings) {
    SCOPED_TRACE(w.number);
    EXPECT_EQ(w.copper_temp_c, 100);
    EXPECT_NEAR(w.resistance_ohm * w.wire.copper_area_mm2() * 1e-6 / w.length_m, rho_100,
                rho_100 * 1e-12);
  }
}

TEST(Advise, ListsFromTheSmallestOverallPowerUpAndRecommendsTheFirstThatFits) {
  const Advice advice = advise(kWorked, {}, standard_rings());
  ASSERT_EQ(advice.rings.size(), standard_rings().size());
  for (std::size_t i = 1; i < advice.rings.size(); ++i)
    EXPECT_LE(advice.rings[i - 1].calculator.p_overall, advice.rings[i].calculator.p_overall);
  ASSERT_TRUE(advice.recommended.has_value());
  const RingAdvice& best = advice.rings[*advice.recommended];
  EXPECT_EQ(best.ring.name, "TX 25×15×10");
  for (std::size_t i = 0; i < *advice.recommended; ++i) EXPECT_FALSE(advice.rings[i].usable());
}

TEST(Advise, FaultedRingsComeLast) {
  // s_core of the third ring overflows: a fault for that ring only.
  const std::vector<Ring> rings = {user_ring(32, 20, 9), user_ring(1e200, 1, 1e200),
                                   user_ring(16, 10, 4.5)};
  const Advice advice = advise(kWorked, {}, rings);
  EXPECT_EQ(advice.rings[0].ring.outer_d_mm, 16);
  EXPECT_EQ(advice.rings[1].ring.outer_d_mm, 32);
  EXPECT_EQ(advice.rings[2].verdict, Verdict::error);
  EXPECT_EQ(advice.rings[2].error, "Floating point overflow.");
  EXPECT_EQ(advice.recommended, 1u);
}

// Adequate to the calculator, but with counts no one winds: the calculator's
// numbers stay, the advice beyond them is not worked out.
TEST(Advise, DesignsNobodyCanWindKeepTheCalculatorsNumbersOnly) {
  struct Case {
    const char* name;
    Inputs inputs;
    Ring ring;
  };
  const Case cases[] = {
      {"B of 1.9e-7 T asks for 2·10^6 turns",
       {1.9e-7, 310, 50, {{{12, 1e-4}, {}, {}}}},
       user_ring(100, 20, 50)},
      {"10^9 A asks for a wire of 5.9 m",
       {0.2, 310, 50, {{{12, 1e9}, {}, {}}}},
       user_ring(1e6, 1e5, 1e6)},
      {"negative B and frequency", {-0.2, 310, -50, {{{12, 2}, {}, {}}}}, user_ring(32, 20, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Advice advice = advise(c.inputs, {}, std::vector<Ring>{c.ring});
    const RingAdvice& r = advice.rings[0];
    ASSERT_EQ(r.verdict, Verdict::adequate);
    EXPECT_GT(r.calculator.w_primary, 0);
    EXPECT_EQ(r.windings.size(), 2u);
    EXPECT_FALSE(r.wound);
    EXPECT_FALSE(r.fits());
    EXPECT_FALSE(advice.recommended.has_value());
  }
}

// With a material: the steady state of core and copper, the warnings and what
// the recommendation asks of the rise.
Options with_material(const char* name) {
  Options options = enamel_only();
  options.material = *find_ferrite(name);
  return options;
}

const Ring& standard_ring(std::string_view name) {
  const auto found = std::find_if(standard_rings().begin(), standard_rings().end(),
                                  [&](const Ring& r) { return r.name == name; });
  EXPECT_NE(found, standard_rings().end()) << name;
  return *found;
}

TEST(AdviseWithMaterial, WithoutOneNothingIsEstimated) {
  const Advice advice = advise(kWorked, {}, std::vector<Ring>{user_ring(32, 20, 9)});
  EXPECT_EQ(advice.loss_estimate, LossEstimate::no_material);
  EXPECT_FALSE(advice.rings[0].thermal.has_value());
  EXPECT_FALSE(advice.rings[0].magnetizing.has_value());
  EXPECT_TRUE(advice.rings[0].within_rise());
  // The copper at the winding temperature, 20 °C, with its skin and proximity
  // factor; at D = 1 a secondary carries its load's current, the primary theirs.
  double ampere_turns = 0;
  for (const Winding& w : advice.rings[0].windings) {
    EXPECT_EQ(w.copper_temp_c, 20);
    EXPECT_GE(w.fr, 1);
    EXPECT_DOUBLE_EQ(w.loss_w, w.rms_a * w.rms_a * w.fr * w.resistance_ohm);
    if (w.number != 0) {
      EXPECT_EQ(w.rms_a, w.current_a);
      ampere_turns += w.turns * w.current_a;
    }
  }
  const Winding& primary = advice.rings[0].windings.front();
  EXPECT_DOUBLE_EQ(primary.rms_a, ampere_turns / primary.turns);
}

// The losses and the steady state of a wound ring worked out by hand from its
// geometry (turns, wire, layers, porosity, lengths, surface: checked by the
// tests above) at one operating point: the supply's primary voltage u1 and the
// total duty D there, with a choke-input filter. Each output's load current I
// flows on: a winding carries ±I while driven, a centre tap's half I while its
// diode leads and I/2 while both share it, the primary ΣN2·I/N1 while driven.
// Dowell's F_R layer by layer on that balanced MMF; Pv by the row's Steinmetz
// law times (8/π²)^(α−1) times `idle` for the pauses; T = Ta + 450·(P/At)^0.826
// iterated from Ta.
struct HandPoint {
  double u1_v, duty, idle;
};
struct HandResult {
  double b_t, pv_mw_cm3, core_w, copper_w, temp_c;
  std::vector<double> rms_a, fr, loss_w;
};
HandResult by_hand(const RingAdvice& r, const Inputs& in, const LossRow* row, double ambient_c,
                   const HandPoint& p, double surface_cm2) {
  const double pi = std::numbers::pi;
  HandResult h;
  std::vector<double> conducting;
  double ampere_turns = 0;
  for (const Winding& w : r.windings)
    if (w.number != 0) ampere_turns += w.turns * in.loads[w.number - 1].current_a;
  for (const Winding& w : r.windings) {
    const double i = w.number == 0 ? ampere_turns / w.turns : in.loads[w.number - 1].current_a;
    conducting.push_back(i);
    // RMS over a period: i² for D (a half: D/2), (i/2)² for 1 − D in a centre tap's half.
    h.rms_a.push_back(w.halves == 2 ? std::sqrt(i * i * p.duty / 2 + i * i / 4 * (1 - p.duty))
                                    : i * std::sqrt(p.duty));
  }
  h.b_t = r.b_actual_t * p.u1_v * p.duty / r.calculator.u_primary;
  const double f_hz = in.f_khz * 1000;
  const double ve_m3 = r.thermal ? r.thermal->core.ve_mm3 * 1e-9 : 0;
  const auto losses_at = [&](double t) {
    const double rho = 1.7241e-8 * (1 + 0.00393 * (t - 20));
    const double skin_mm = std::sqrt(rho / (pi * f_hz * 4e-7 * pi)) * 1000;
    h.fr.clear();
    h.loss_w.clear();
    h.copper_w = 0;
    double mmf = 0;
    for (std::size_t k = 0; k < r.windings.size(); ++k) {
      const Winding& w = r.windings[k];
      const double step = w.turns * conducting[k] / w.layers;
      const double delta =
          std::pow(pi / 4, 0.75) * w.wire.nominal_mm / skin_mm * std::sqrt(w.porosity);
      const double z1 = (std::sinh(2 * delta) + std::sin(2 * delta)) /
                        (std::cosh(2 * delta) - std::cos(2 * delta));
      const double z2 = (std::sinh(delta) - std::sin(delta)) / (std::cosh(delta) + std::cos(delta));
      double fr = 0;
      for (int l = 1; l <= w.layers; ++l) {
        // The primary raises the MMF from 0, each secondary lowers it.
        const double before = mmf;
        mmf += k == 0 ? step : -step;
        const double m = mmf / (mmf - before);
        fr += delta * (z1 + 2 * m * (m - 1) * z2) / w.layers;
      }
      const double r_dc =
          rho * w.length_m / (w.wire.strands * pi * w.wire.nominal_mm * w.wire.nominal_mm / 4e6);
      h.fr.push_back(fr);
      h.loss_w.push_back(w.halves * h.rms_a[k] * h.rms_a[k] * fr * r_dc);
      h.copper_w += h.loss_w.back();
    }
    // Without loss data, the copper alone.
    const double pv = row == nullptr
                          ? 0
                          : row->k * std::pow(f_hz, row->alpha) * std::pow(h.b_t, row->beta) *
                                (row->ct0 - row->ct1 * t + row->ct2 * t * t) *
                                std::pow(8 / (pi * pi), row->alpha - 1) * p.idle;
    h.pv_mw_cm3 = pv / 1000;
    h.core_w = pv * ve_m3;
    return h.core_w + h.copper_w;
  };
  double t = ambient_c;
  for (int step = 0; step < 200; ++step) {
    const double next = ambient_c + 450 * std::pow(losses_at(t) / surface_cm2, 0.826);
    const bool settled = std::abs(next - t) < 0.05;
    t = next;
    if (settled) break;
  }
  h.temp_c = t;
  losses_at(t);
  return h;
}

// The worked example with N87 on R 25.3×14.8×10, primary ⌈w1⌉ (74 turns at
// 50 kHz, 37 at 100 kHz), enamel alone, worked through by hand from the
// calculator's w and U1 and the wire chosen (by_hand at D = 1; the primary
// carries the secondaries' ampere-turns, (N2·I summed)/N1, not I1): the layers laid in the hole
// (turns a layer ⌊π/arcsin(od/(d − od))⌋, a turn 31.3 mm + 2π(t + od/2)), the
// builds and the surface, Pv = k·f^α·B^β·(ct0 − ct1·T + ct2·T²)·(8/π²)^(α−1)
// with the N87 row ≤ 200 kHz, R_dc at T with α 0.00393/K, Dowell's F_R from
// each winding's porosity and MMF span, T = 40 + 450·(P(T)/At)^0.826 iterated
// from 40 °C until a step moves it by less than 0.05 K, AL = μ0·2200·Ae/le,
// Lm = AL·N1², Im = U1/(4·f·Lm).
TEST(AdviseWithMaterial, TheWorkedExampleOnAnRRingCheckedByHand) {
  struct Winding_ {
    int turns, layers;
    double fr, loss_w;
  };
  struct Case {
    double f_khz;
    int n1;
    double build_in_mm, build_out_mm, surface_cm2;
    double core_temp_c;
    double pv_mw_cm3, core_loss_w, copper_loss_w;
    std::array<Winding_, 4> windings;
    double lm_mh, im_peak_a;
  };
  const Case cases[] = {
      {50,
       74,
       2.284,
       2.284,
       27.6826,
       60.3564,
       184.5871,
       0.568371,
       0.083566,
       {{{74, 1, 1.0307, 0.036644},
         {6, 1, 1.1588, 0.026963},
         {2, 1, 1.0865, 0.003509},
         {12, 1, 1.0057, 0.016450}}},
       12.9189,
       0.05937},
      {100,
       37,
       1.888,
       1.888,
       25.8634,
       76.3757,
       386.0079,
       1.188576,
       0.041629,
       {{{37, 1, 1.0276, 0.019261},
         {3, 1, 1.0539, 0.014975},
         {1, 1, 1.0223, 0.002182},
         {6, 1, 1.0090, 0.005212}}},
       3.2297,
       0.11874},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f_khz);
    Inputs inputs = kWorked;
    inputs.f_khz = c.f_khz;
    const Advice advice =
        wind_ring(inputs, with_material("N87"), standard_ring("R 25.3×14.8×10"), c.n1);
    ASSERT_EQ(advice.loss_estimate, LossEstimate::estimated);
    const RingAdvice& r = advice.rings[0];
    ASSERT_TRUE(r.wound && r.thermal && r.magnetizing);
    const Thermal& t = *r.thermal;
    EXPECT_NEAR(t.build_in_mm, c.build_in_mm, 1e-9);
    EXPECT_NEAR(t.build_out_mm, c.build_out_mm, 1e-9);
    EXPECT_NEAR(t.surface_cm2, c.surface_cm2, 0.5e-4);
    EXPECT_EQ(t.steady, SteadyEnd::settled);
    EXPECT_NEAR(t.core_temp_c, c.core_temp_c, 0.5e-3);
    EXPECT_DOUBLE_EQ(t.delta_t_k, t.core_temp_c - 40);
    EXPECT_NEAR(t.pv_mw_cm3, c.pv_mw_cm3, 0.5e-3);
    EXPECT_NEAR(t.core_loss_w, c.core_loss_w, 0.5e-5);
    EXPECT_NEAR(r.copper_loss_w, c.copper_loss_w, 0.5e-5);
    EXPECT_EQ(t.total_loss_w, t.core_loss_w + r.copper_loss_w);
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const Winding& w = r.windings[i];
      EXPECT_EQ(w.turns, c.windings[i].turns);
      EXPECT_EQ(w.layers, c.windings[i].layers);
      EXPECT_EQ(w.copper_temp_c, t.core_temp_c);
      EXPECT_NEAR(w.fr, c.windings[i].fr, 0.5e-4);
      EXPECT_NEAR(w.loss_w, c.windings[i].loss_w, 0.5e-5);
    }
    const Magnetizing& m = *r.magnetizing;
    EXPECT_NEAR(m.al_nh, 2359.18, 0.005);
    EXPECT_NEAR(m.lm_mh, c.lm_mh, 0.5e-4);
    EXPECT_NEAR(m.lm_range.low_mh, 0.75 * c.lm_mh, 0.5e-4);
    EXPECT_NEAR(m.lm_range.high_mh, 1.25 * c.lm_mh, 0.5e-4);
    EXPECT_NEAR(m.im_peak_a, c.im_peak_a, 0.5e-5);
    EXPECT_EQ(m.im_share, m.im_peak_a / r.calculator.i_primary);
  }
  // At 126 turns of 0.411 mm the primary needs two layers inside, where the
  // circumference is short, and one outside: the outer build is one wire less.
  const Advice two_layers =
      wind_ring(kWorked, with_material("N87"), standard_ring("R 25.3×14.8×10"), 126);
  const RingAdvice& r = two_layers.rings[0];
  ASSERT_TRUE(r.wound && r.thermal);
  EXPECT_EQ(r.windings[0].layers, 2);
  EXPECT_NEAR(r.thermal->build_in_mm - r.thermal->build_out_mm, 0.411, 1e-9);
}

// A core that heats past its data does not settle: it runs away, which is too
// hot whatever the rise allowed, here 200 K above 150 °C of air.
// Without a material the copper's own heating is still held to the allowed
// rise: on TX 25×15×10 at 90 turns, its loss at the temperature it causes
// over the surface of the build, (π/2)·Dw² + π·Dw·hw, Dw = D + 2·b_out with
// each winding laid again around the outer edge (⌊π(D + 2b + od)/od⌋ wires a
// layer), hw = h + 2·b_in.
TEST(Heat, TheCopperAloneIsCheckedWithoutLossData) {
  const Ring tx25{"TX 25×15×10", Series::tx, 25, 15, 10};
  const RingAdvice r = wound_at(kWorked, {}, tx25, 90);
  ASSERT_TRUE(r.wound && !r.thermal);
  double outer = 0.1;  // the coating
  for (const Winding& w : r.windings) {
    const double od = w.wire.overall_mm;
    const double per_layer = std::floor(std::numbers::pi * (25 + 2 * outer + od) / od);
    outer += std::ceil(w.turns * w.halves * w.wire.strands / per_layer) * od;
  }
  const double inner = 0.1 + r.fit.build_mm;
  const double dw = (25 + 2 * outer) / 10, hw = (10 + 2 * inner) / 10;
  const double surface = std::numbers::pi / 2 * dw * dw + std::numbers::pi * dw * hw;
  const HandResult h = by_hand(r, kWorked, nullptr, 40, {153.4, 1, 1}, surface);
  EXPECT_NEAR(r.copper_rise_k, h.temp_c - 40, 0.05);
  EXPECT_FALSE(r.copper_too_hot);
  Options strict;
  strict.max_rise_k = std::floor(h.temp_c - 40);
  const RingAdvice hot = wound_at(kWorked, strict, tx25, 90);
  EXPECT_TRUE(hot.copper_too_hot);
  EXPECT_FALSE(hot.usable());
}

// At 1 MHz N87 has no loss data: no ring is recommended whose copper alone runs hotter than the
// rise allowed.
TEST(Heat, NoRingRecommendedWhoseCopperAloneIsTooHot) {
  Inputs in = kWorked;
  in.f_khz = 1000;
  Options options = with_material("N87");
  options.tolerance_pct = 20;
  options.max_rise_k = 5;
  const Advice advice = advise(in, options, standard_rings());
  ASSERT_EQ(advice.loss_estimate, LossEstimate::no_data_for_frequency);
  bool some_too_hot = false;
  for (const RingAdvice& r : advice.rings) {
    if (!r.wound) continue;
    EXPECT_EQ(r.copper_too_hot, r.copper_rise_k > 5) << r.ring.name;
    some_too_hot = some_too_hot || r.copper_too_hot;
    if (r.usable()) {
      EXPECT_LE(r.copper_rise_k, 5) << r.ring.name;
    }
  }
  EXPECT_TRUE(some_too_hot);
}

// The PWM supply 141…311 V, 24 V 3 A and 12 V 1 A from centre taps with 1 V
// diodes, N87, on R 34×20.5×12.5 at 46 turns: secondaries ⌈46·25/(68.9·0.9)⌉ = 19
// and ⌈46·13/(68.9·0.9)⌉ = 10 a half. The primary carries (19·3 + 10·1)/46 =
// 1.4565 A while driven; the duty is 25·46/(19·U1), 0.87845 at 68.9 V and
// 0.39327 at 153.9 V; the flux density B·U1·D/U1,max is the same 0.0780 T at
// both ends. The loss factor for the pauses, from the measured points 0.8 →
// 1.356, 1.0 → 1 and 0.2 → 4.867, 0.4 → 2.696: 1.2163 and 2.7688.
TEST(AdviseWithMaterial, PwmAtBothEndsOfTheSupplyCheckedByHand) {
  const Inputs in = {0.2, 311, 50, {{{24, 3}, {12, 1}, {0, 0}}}};
  Options options = with_material("N87");
  options.converter.supply_min_v = 141;
  options.converter.regulation = Regulation::pwm;
  options.converter.rectifier = Rectifier::centre_tap;
  options.converter.diode_drop_v = 1;
  const RingAdvice r = wound_at(in, options, standard_ring("R 34×20.5×12.5"), 46);
  ASSERT_TRUE(r.wound && r.thermal && std::isfinite(r.thermal->pv_mw_cm3));
  ASSERT_EQ(r.windings.size(), 3u);
  EXPECT_EQ(r.windings[1].turns, 19);
  EXPECT_EQ(r.windings[2].turns, 10);
  EXPECT_NEAR(r.windings[0].conducting_a, 67.0 / 46, 1e-12);
  const double d_bottom = 25.0 * 46 / (19 * 68.9), d_top = 25.0 * 46 / (19 * 153.9);
  EXPECT_NEAR(r.ends[1].duty, d_bottom, 1e-12);
  EXPECT_NEAR(r.ends[0].duty, d_top, 1e-12);
  EXPECT_NEAR(r.ends[1].b_t, 0.0780, 0.5e-4);
  EXPECT_NEAR(r.ends[0].b_t, r.ends[1].b_t, 1e-12);
  const double idle_bottom = 1.356 + (1 - 1.356) * (d_bottom - 0.8) / 0.2;
  const double idle_top = 4.867 + (2.696 - 4.867) * (d_top - 0.2) / 0.2;
  EXPECT_NEAR(r.ends[1].idle_factor, idle_bottom, 1e-12);
  EXPECT_NEAR(r.ends[0].idle_factor, idle_top, 1e-12);

  const LossRow* row = loss_row(*options.material, 50);
  const double surface = r.thermal->surface_cm2;
  const HandResult bottom = by_hand(r, in, row, 40, {68.9, d_bottom, idle_bottom}, surface);
  const HandResult top = by_hand(r, in, row, 40, {153.9, d_top, idle_top}, surface);
  // The copper's duty is the larger at the bottom, and it outweighs the core's pauses at the top.
  ASSERT_GT(bottom.temp_c, top.temp_c);
  EXPECT_EQ(r.told_end, SupplyEnd::bottom);
  const Thermal& t = *r.thermal;
  const auto within_5pct = [](double got, double hand) { EXPECT_NEAR(got, hand, 0.05 * hand); };
  within_5pct(t.core_temp_c - 40, bottom.temp_c - 40);
  within_5pct(t.pv_mw_cm3, bottom.pv_mw_cm3);
  within_5pct(t.core_loss_w, bottom.core_w);
  within_5pct(r.copper_loss_w, bottom.copper_w);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    within_5pct(r.windings[k].rms_a, bottom.rms_a[k]);
    within_5pct(r.windings[k].fr, bottom.fr[k]);
    within_5pct(r.windings[k].loss_w, bottom.loss_w[k]);
  }
  // 1.4565·√0.87845 = 1.3651 A in the primary, 3·√(0.43923 + 0.03039) = 2.0559 A a half.
  EXPECT_NEAR(r.windings[0].rms_a, 1.3651, 0.5e-4);
  EXPECT_NEAR(r.windings[1].rms_a, 2.0559, 0.5e-4);
  // The primary's wire was chosen for that current: more copper than the calculator's 0.496 mm.
  EXPECT_GT(r.windings[0].wire.copper_area_mm2(), std::pow(r.windings[0].wire_exact_mm, 2) *
                                                      std::numbers::pi / 4 * 67.0 / 46 /
                                                      r.calculator.i_primary * 0.99);
}

// A supply of 40…400 V under PWM: the primary carries the secondaries' ampere-turns at the
// bottom's duty, several times the calculator's I1, and its wire is no longer chosen for I1.
TEST(AdviseWithMaterial, PwmOverAWideRangeSizesThePrimaryForItsRealCurrent) {
  Options options;
  options.converter.supply_min_v = 40;
  options.converter.regulation = Regulation::pwm;
  Inputs in = kWorked;
  in.u_supply_v = 400;
  const Advice advice = advise(in, options, standard_rings());
  ASSERT_TRUE(advice.recommended);
  const RingAdvice& r = advice.rings[*advice.recommended];
  const Winding& primary = r.windings.front();
  EXPECT_GT(primary.rms_a, 5 * primary.current_a);
  EXPECT_GT(primary.wire.copper_area_mm2(), 0.315 * 0.315 * std::numbers::pi / 4 * 5);
  // ~ the current density the calculator sizes I1 for, within the wire table's steps.
  const double density = primary.rms_a / primary.wire.copper_area_mm2();
  const double calculator_density =
      primary.current_a / (std::pow(primary.wire_exact_mm, 2) * std::numbers::pi / 4);
  EXPECT_LT(density, 1.1 * calculator_density);
}

TEST(AdviseWithMaterial, AThermalRunawayIsTooHotWhateverTheRiseAllowed) {
  Inputs inputs = kWorked;
  inputs.b_max_t = 0.3;
  inputs.f_khz = 100;
  Options options = with_material("N87");
  options.ambient_c = 150;
  options.max_rise_k = 200;
  const Ring ring = user_ring(32, 16, 12);
  const int first = advise_one(inputs, options, ring).search.n1_min;
  const RingAdvice r = wound_at(inputs, options, ring, first);
  ASSERT_TRUE(r.wound && r.thermal);
  EXPECT_TRUE(r.thermal->runaway());
  EXPECT_GT(r.thermal->core_temp_c, 210);  // beyond N87's Curie temperature
  EXPECT_LT(r.thermal->delta_t_k, 200);
  EXPECT_TRUE(r.thermal->rise_too_high);
  EXPECT_FALSE(r.within_rise());
}

// At 100 kHz and 37 turns the loss density warns, and a flux density that
// gives 150 mW/cm³ at the core's temperature is suggested with its turns.
TEST(AdviseWithMaterial, At100kHzTheLossDensityWarnsAndSuggestsALowerFluxDensity) {
  Inputs inputs = kWorked;
  inputs.f_khz = 100;
  const Advice advice =
      wind_ring(inputs, with_material("N87"), standard_ring("R 25.3×14.8×10"), 37);
  const RingAdvice& r = advice.rings[0];
  const Thermal& t = *r.thermal;
  EXPECT_TRUE(t.loss_too_high);
  EXPECT_FALSE(t.rise_too_high);  // 36.6 K: within the 40 K allowed
  EXPECT_FALSE(r.saturates);
  const LossRow& row = *loss_row(*find_ferrite("N87"), 100);
  EXPECT_NEAR(square_wave_loss_density(row, 100, t.suggested_b_t, t.core_temp_c), 150000, 1e-6);
  EXPECT_EQ(t.suggested_turns,
            static_cast<int>(std::ceil(r.calculator.w_primary * 0.2 / t.suggested_b_t)));
}

TEST(AdviseWithMaterial, TheRecommendationStaysWithinTheAllowedRise) {
  Inputs inputs = kWorked;
  inputs.f_khz = 100;
  Options options = with_material("N87");
  // К32×16×8 (Pгаб 171.6 W), the smaller, heats by more than К32×16×12 (257.4 W).
  const std::vector<Ring> rings = {user_ring(32, 16, 12), user_ring(32, 16, 8)};
  const Advice free = advise(inputs, options, rings);
  ASSERT_EQ(free.recommended, 0u);
  const double small_rise = free.rings[0].thermal->delta_t_k;
  const double large_rise = free.rings[1].thermal->delta_t_k;
  ASSERT_GT(small_rise, large_rise);
  options.max_rise_k = (small_rise + large_rise) / 2;
  const Advice advice = advise(inputs, options, rings);
  EXPECT_EQ(advice.rings[0].ring.height_mm, 8);
  EXPECT_TRUE(advice.rings[0].fits());
  EXPECT_TRUE(advice.rings[0].thermal->rise_too_high);
  EXPECT_FALSE(advice.rings[0].within_rise());
  EXPECT_EQ(advice.recommended, 1u);
  options.max_rise_k = large_rise / 2;
  const Advice hot = advise(inputs, options, rings);
  EXPECT_FALSE(hot.recommended.has_value());
  EXPECT_EQ(hot.shortfall, Shortfall::too_hot);
}

TEST(AdviseWithMaterial, SaturationRiskSuggestsNoMoreThanItsLimit) {
  // At 20 kHz, 150 mW/cm³ would take 0.29285 T, above 0.75·0.390 T.
  const Inputs inputs = {0.35, 310, 20, {{{12, 2}, {}, {}}}};
  const Ring ring = user_ring(45, 28, 16);
  const int first = advise_one(inputs, with_material("N87"), ring).search.n1_min;
  const RingAdvice r = wound_at(inputs, with_material("N87"), ring, first);
  ASSERT_TRUE(r.wound);
  EXPECT_TRUE(r.saturates);
  // The mean B whose value at the hole, ×17/(28·ln(45/28)) = ×1.2797, is the limit.
  EXPECT_NEAR(r.thermal->suggested_b_t, 0.75 * 0.390 * 28 * std::log(45.0 / 28) / 17, 1e-12);
}

// B goes as 1/r across the section: its mean over (d/2, D/2) is the
// calculator's B, its value at d/2 the hole's. Summed over thin rings here.
TEST(Saturation, TheHolesFluxDensityIsTheOneOverRProfilesAtTheInnerRadius) {
  for (const auto& [outer, inner] : {std::pair{40.0, 24.0}, {25.0, 15.0}, {102.0, 65.8}}) {
    SCOPED_TRACE(outer);
    constexpr int kSlices = 100000;
    double mean = 0;  // of 1/r over the section's width
    for (int k = 0; k < kSlices; ++k)
      mean += 1 / (inner / 2 + (k + 0.5) * (outer - inner) / 2 / kSlices) / kSlices;
    EXPECT_NEAR(hole_flux_ratio(outer, inner), 1 / (inner / 2) / mean, 1e-9);
  }
  EXPECT_NEAR(hole_flux_ratio(40, 24), 1.305, 0.5e-3);
}

// B 0.29 T at 5 kHz and 100 °C around: the mean flux density of R 40×24×16 would pass, its
// hole's would not; the ring recommended keeps its hole below 0.75·Bsat.
TEST(Saturation, TheRecommendationKeepsTheHoleBelowTheLimit) {
  const Inputs inputs = {0.29, 310, 5, {{{12, 2}, {5, 1}, {24, 0.5}}}};
  Options options = with_material("N87");
  options.ambient_c = 100;
  const Advice advice = advise(inputs, options, standard_rings());
  ASSERT_TRUE(advice.recommended);
  const RingAdvice& r = advice.rings[*advice.recommended];
  EXPECT_LT(r.b_hole_t, 0.75 * 0.390);
  EXPECT_DOUBLE_EQ(r.b_hole_t,
                   r.b_actual_t * hole_flux_ratio(r.ring.outer_d_mm, r.ring.inner_d_mm));
  for (const RingAdvice& other : advice.rings)
    if (other.wound && other.b_hole_t >= 0.75 * 0.390) {
      EXPECT_FALSE(other.usable()) << other.ring.name;
    }
}

// Without loss data the rise is not known and never stands in the way; the
// flux density still keeps below the saturation limit, the search seeing to it.
TEST(AdviseWithMaterial, WithoutLossDataOnlyTheKnownChecksRun) {
  struct Case {
    const char* material;
    double f_khz, b_t;
    LossEstimate estimate;
    double saturation_limit_t;
  };
  const Case cases[] = {
      {"2000НМ", 50, 0.2, LossEstimate::no_data_for_material, 0.75 * 0.37},  // the general limit
      {"N87", 600, 0.1, LossEstimate::no_data_for_frequency, 0.75 * 0.390},
      {"3C90", 250, 0.1, LossEstimate::no_data_for_frequency, 0.75 * 0.38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    const Inputs inputs = {c.b_t, 310, c.f_khz, {{{12, 2}, {}, {}}}};
    const Advice advice =
        advise(inputs, with_material(c.material), std::vector<Ring>{user_ring(45, 28, 16)});
    EXPECT_EQ(advice.loss_estimate, c.estimate);
    EXPECT_EQ(advice.saturation_limit_t, c.saturation_limit_t);
    const RingAdvice& r = advice.rings[0];
    ASSERT_TRUE(r.thermal.has_value());
    EXPECT_NEAR(r.thermal->core.le_mm, 110.48, 0.005);  // geometry needs no data
    EXPECT_TRUE(std::isnan(r.thermal->pv_mw_cm3));
    EXPECT_TRUE(std::isnan(r.thermal->delta_t_k));
    EXPECT_TRUE(r.within_rise());
    EXPECT_LT(r.b_actual_t, c.saturation_limit_t);
    EXPECT_EQ(advice.recommended, 0u);
  }
}

}  // namespace

namespace {

// The turns search: the primary count for the outputs' voltages.
TEST(TurnsSearch, WorkedExampleGivesEveryOutputItsVoltage) {
  const Advice advice = advise(kWorked, {}, standard_rings());
  ASSERT_TRUE(advice.recommended.has_value());
  const RingAdvice& r = advice.rings[*advice.recommended];
  EXPECT_EQ(r.ring.name, "TX 25×15×10");
  // 77 turns leave 5 V at 3·153.4/77 = 5.98 V; 90 turns give 3·153.4/90 = 5.113 V (+2.3 %).
  struct Expected {
    int turns;
    double u, deviation_pct;
  };
  const Expected expected[] = {
      {90, 153.4, 0}, {7, 11.93111, -0.5741}, {3, 5.11333, 2.2667}, {14, 23.86222, -0.5741}};
  ASSERT_EQ(r.windings.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(r.windings[k].turns, expected[k].turns);
    EXPECT_NEAR(r.windings[k].u_actual_v, expected[k].u, 0.5e-5);
    EXPECT_NEAR(r.windings[k].deviation_pct, expected[k].deviation_pct, 0.5e-4);
  }
  EXPECT_EQ(r.worst_output, 2);
  EXPECT_NEAR(r.b_actual_t, 0.2 * r.calculator.w_primary / 90, 1e-15);
  EXPECT_NEAR(r.b_actual_t, 0.170444, 0.5e-6);
  EXPECT_EQ(r.search.n1_min, 77);
  EXPECT_TRUE(r.acceptable());

  // A tolerance of 20 % takes the first count.
  const Advice loose = advise(kWorked, tolerating(20), standard_rings());
  const RingAdvice& first = loose.rings[*loose.recommended];
  EXPECT_EQ(first.ring.name, "TX 25×15×10");
  EXPECT_EQ(first.windings[0].turns, 77);
  EXPECT_NEAR(first.windings[2].deviation_pct, 19.53, 0.005);
}

// Each ring's kept count against every count the search could have taken,
// each wound on its own: the smallest acceptable without loss data, the least
// total loss with it, else the one nearest to the tolerance.
TEST(TurnsSearch, KeepsTheCountTheRulesAsk) {
  struct Case {
    const char* name;
    Inputs inputs;
    Options options;
    Ring ring;
    bool acceptable;
  };
  Options n87;
  n87.material = *find_ferrite("N87");
  const Case cases[] = {
      {"worked example on К32×20×9: a larger count", kWorked, {}, user_ring(32, 20, 9), true},
      {"12 V 5 A and 5 V 2 A at 60 kHz",
       {0.2, 310, 60, {{{12, 5}, {5, 2}, {}}}},
       {},
       user_ring(29.5, 19, 14.9),
       true},
      {"±0,1 %: no count within the limits", kWorked, tolerating(0.1), user_ring(25, 15, 10),
       false},
      {"N87 at 50 kHz: the least loss", kWorked, n87, user_ring(25.3, 14.8, 10), true},
      {"0,4 T: the first counts above the saturation limit",
       {0.4, 310, 50, {{{12, 2}, {}, {}}}},
       tolerating(20),
       user_ring(32, 20, 9),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RingAdvice kept = advise_one(c.inputs, c.options, c.ring);
    ASSERT_TRUE(kept.wound);
    EXPECT_EQ(kept.acceptable(), c.acceptable);
    const int n = kept.windings[0].turns;
    const TurnsSearch s = kept.search;
    ASSERT_LE(s.n1_min, n);
    ASSERT_LE(n, s.n1_max);
    EXPECT_GE(s.n1_min, kept.calculator.w_primary);
    EXPECT_LE(s.n1_max, 4 * kept.calculator.w_primary);
    // The last count looked at fits; the next one, short of 4·w1, does not.
    EXPECT_TRUE(wound_at(c.inputs, c.options, c.ring, s.n1_max).fits());
    if (s.n1_max + 1 <= 4 * kept.calculator.w_primary) {
      EXPECT_FALSE(wound_at(c.inputs, c.options, c.ring, s.n1_max + 1).fits());
    }
    for (int other = s.n1_min; other <= s.n1_max; ++other) {
      const RingAdvice o = wound_at(c.inputs, c.options, c.ring, other);
      SCOPED_TRACE(other);
      if (!c.acceptable) {
        EXPECT_GE(std::abs(o.worst_deviation_pct), std::abs(kept.worst_deviation_pct));
      } else if (o.acceptable() && !c.options.material) {
        EXPECT_GE(other, n);
      } else if (o.acceptable()) {
        EXPECT_GE(o.thermal->total_loss_w, kept.thermal->total_loss_w);
      }
    }
  }
}

// With a material, only rings made in it count; a user's ring is made in any.
TEST(TurnsSearch, AMaterialRulesOutTheSeriesNotMadeInIt) {
  Options options;
  options.material = *find_ferrite("N87");
  std::vector<Ring> rings(standard_rings().begin(), standard_rings().end());
  rings.push_back(user_ring(25, 15, 10));
  const Advice advice = advise(kWorked, options, rings);
  for (const RingAdvice& r : advice.rings) {
    SCOPED_TRACE(r.ring.name);
    EXPECT_EQ(r.made_in_material, r.ring.series == Series::r || r.ring.series == Series::user);
  }
  ASSERT_TRUE(advice.recommended.has_value());
  // TX 25×15×10 is the smallest adequate ring, but TX rings are not made in N87.
  const auto adequate =
      std::find_if(advice.rings.begin(), advice.rings.end(),
                   [](const RingAdvice& r) { return r.verdict == Verdict::adequate; });
  EXPECT_EQ(adequate->ring.name, "TX 25×15×10");
  EXPECT_FALSE(adequate->usable());
  EXPECT_FALSE(adequate->made_in_material);
  EXPECT_EQ(advice.rings[*advice.recommended].ring.series, Series::user);
}

TEST(InputProblems, InputsThatMakeNoDesign) {
  struct Case {
    const char* name;
    Inputs inputs;
    InputProblem problem;
  };
  const Case cases[] = {
      {"worked example", kWorked, InputProblem::none},
      {"3 V: U1 = −0.1 V", {0.2, 3, 50, {{{12, 2}, {}, {}}}}, InputProblem::supply_too_low},
      {"3.2 V: U1 is the rounding of 1.6",
       {0.2, 3.2, 50, {{{12, 2}, {}, {}}}},
       InputProblem::supply_too_low},
      {"3.21 V", {0.2, 3.21, 50, {{{12, 2}, {}, {}}}}, InputProblem::none},
      {"no current anywhere", {0.2, 310, 50, {{{12, 0}, {5, 0}, {}}}}, InputProblem::no_load_power},
      {"a sense winding of 0 A beside a load",
       {0.2, 310, 50, {{{12, 2}, {5, 0}, {}}}},
       InputProblem::none},
      {"0.9 Hz", {0.2, 310, 0.0009, {{{12, 2}, {}, {}}}}, InputProblem::frequency_out_of_range},
      {"1 Hz", {0.2, 310, 0.001, {{{12, 2}, {}, {}}}}, InputProblem::none},
      {"10 MHz", {0.2, 310, 10000, {{{12, 2}, {}, {}}}}, InputProblem::none},
      {"10.001 MHz", {0.2, 310, 10001, {{{12, 2}, {}, {}}}}, InputProblem::frequency_out_of_range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(input_problem(c.inputs), c.problem);
  }
  EXPECT_EQ(lowest_supply_v(), 3.2);
}

}  // namespace

namespace {

// The insulation between the primary, fed from the mains, and the secondaries.
TEST(Insulation, TheSupplyDecidesTheDefault) {
  const Ring ring = user_ring(25, 15, 10);
  const Advice mains = advise(kWorked, {}, std::vector<Ring>{ring});
  EXPECT_TRUE(mains.reinforced_required);
  EXPECT_EQ(mains.insulation, Insulation::triple_insulated);
  ASSERT_TRUE(mains.reinforced.has_value());
  EXPECT_EQ(mains.reinforced->creepage_mm, 6.2);
  EXPECT_EQ(mains.reinforced->clearance_mm, 3.0);
  EXPECT_EQ(mains.reinforced->test_voltage_v, 4000);
  const RingAdvice& r = mains.rings[0];
  ASSERT_TRUE(r.wound);
  EXPECT_FALSE(r.windings[0].wire.triple_insulated);  // the primary stays enamelled
  for (std::size_t k = 1; k < r.windings.size(); ++k) {
    SCOPED_TRACE(k);
    const WireChoice& wire = r.windings[k].wire;
    EXPECT_TRUE(wire.triple_insulated);
    const TiwSize* size = find_tiw(wire.nominal_mm);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(wire.overall_mm, size->overall_mm);  // the maker's diameter
  }
  EXPECT_TRUE(warning_texts(r, mains).empty());

  // 48 V is within the ES1 limit: enamel alone, and nothing to warn of.
  Inputs low = kWorked;
  low.u_supply_v = 48;
  const Advice safe = advise(low, {}, std::vector<Ring>{ring});
  EXPECT_FALSE(safe.reinforced_required);
  EXPECT_EQ(safe.insulation, Insulation::none);
  EXPECT_FALSE(safe.reinforced.has_value());
  EXPECT_TRUE(warning_texts(safe.rings[0], safe).empty());
  EXPECT_EQ(construction_lines(safe).size(), 2u);  // the order and the leads

  // Enamel alone on the mains is said to be unsafe.
  const Advice bare = advise(kWorked, enamel_only(), std::vector<Ring>{ring});
  EXPECT_EQ(
      warning_texts(bare.rings[0], bare),
      std::vector<std::string>{"нет усиленной изоляции между первичной и вторичными обмотками"});
}

// Every construction on TX 25×15×10 at 90 primary turns: the tape narrows the
// hole by twice its build, the triple insulation by its thicker wire, and the
// insulation's own area is no room for copper.
TEST(Insulation, TakesItsRoomInTheHole) {
  const Ring ring = user_ring(25, 15, 10);
  const auto wound = [&](Insulation insulation) {
    Options options;
    options.insulation = insulation;
    return wound_at(kWorked, options, ring, 90);
  };
  const RingAdvice none = wound(Insulation::none);
  const RingAdvice tape = wound(Insulation::tape);
  const RingAdvice tiw = wound(Insulation::triple_insulated);
  // Three layers of 0.05 mm, half-lapped: 0.3 mm a side.
  EXPECT_DOUBLE_EQ(tape.fit.tape_mm, 0.3);
  EXPECT_NEAR(tape.fit.hole_left_mm, none.fit.hole_left_mm - 0.6, 1e-12);
  EXPECT_LT(tiw.fit.hole_left_mm, none.fit.hole_left_mm);
  EXPECT_EQ(none.fit.insulation_mm2, 0);
  // The tape's annulus under the secondaries: π/4·(d² − (d − 0.6)²) at d = 14.8 − 2·0.411.
  const double d = 14.8 - 2 * 0.411;
  EXPECT_NEAR(tape.fit.insulation_mm2, std::numbers::pi / 4 * (d * d - (d - 0.6) * (d - 0.6)),
              1e-9);
  EXPECT_NEAR(tape.fit.fill_ratio,
              tape.fit.copper_mm2 / (std::numbers::pi / 4 * 14.8 * 14.8 - tape.fit.insulation_mm2),
              1e-12);
  // Each turn over the tape is longer by 2π·0.3 mm: 7 turns of secondary 1.
  EXPECT_NEAR(tape.windings[1].length_m - none.windings[1].length_m,
              7 * 2 * std::numbers::pi * 0.3e-3, 1e-12);
}

// The ring of the fit test: 11 turns and one of 3 strands just go through a
// hole of 2.02 mm in enamel; the thicker triple insulation, or the tape, do not.
TEST(Insulation, ARingThatFitsOnlyWithoutIt) {
  const Inputs inputs = {0.2, 310, 50, {{{12, 2}, {0, 0}, {0, 0}}}};
  const Ring ring = user_ring(40, 5, 20);
  for (const Insulation insulation :
       {Insulation::none, Insulation::tape, Insulation::triple_insulated}) {
    SCOPED_TRACE(static_cast<int>(insulation));
    Options options;
    options.ku = 0.7;
    options.coat_mm = 1.49;
    options.insulation = insulation;
    EXPECT_EQ(wound_at(inputs, options, ring, 11).fits(), insulation == Insulation::none);
  }
}

TEST(Insulation, TheWireToCutHasItsLeads) {
  Options options;
  options.leads_mm = 80;
  const RingAdvice r = advise_one(kWorked, options, user_ring(25, 15, 10));
  for (const Winding& w : r.windings) EXPECT_NEAR(w.cut_m, w.length_m + 0.16, 1e-12);
  options.leads_mm = 0;
  for (const Winding& w : advise_one(kWorked, options, user_ring(25, 15, 10)).windings)
    EXPECT_EQ(w.cut_m, w.length_m);
}

}  // namespace

namespace {

// A ring the maker lists in the material goes before a smaller one it does
// not; where every usable ring is unlisted, the advice names the first and
// says so. 5 V × 0,05 A at 100 kHz in N87: R 10×6×4 is usable but TDK lists
// no N87 R 10×6×4 (OpenMagnetics MAS cores_stock), R 12.5×7.5×5 is listed.
// 12 V × 2 A at 200 kHz in 3F3: no 3F3 toroid is listed at all.
TEST(Recommendation, PrefersARingItsMakerListsAndSaysWhenItNamesOneNot) {
  Options options;
  options.material = *find_ferrite("N87");
  // From 10 mm up: the smallest R ring, R 6.3×3.8×2.5, is listed and would go first.
  std::vector<Ring> rings;
  std::copy_if(standard_rings().begin(), standard_rings().end(), std::back_inserter(rings),
               [](const Ring& r) { return r.outer_d_mm >= 10; });
  const Advice small = advise({0.2, 310, 100, {{{5, 0.05}, {}, {}}}}, options, rings);
  const auto r10 = std::find_if(small.rings.begin(), small.rings.end(),
                                [](const RingAdvice& r) { return r.ring.name == "R 10×6×4"; });
  ASSERT_NE(r10, small.rings.end());
  EXPECT_TRUE(r10->usable());
  EXPECT_EQ(r10->maker_part.listing, Listing::not_listed);
  ASSERT_TRUE(small.recommended.has_value());
  const RingAdvice& named = small.rings[*small.recommended];
  EXPECT_EQ(named.ring.name, "R 12.5×7.5×5");
  EXPECT_EQ(named.maker_part.part_number, "B64290L0044X087");
  EXPECT_NE(recommendation_text(small).find("(артикул B64290L0044X087)"), std::string::npos);

  options.material = *find_ferrite("3F3");
  const Advice tx = advise({0.2, 310, 200, {{{12, 2}, {}, {}}}}, options, standard_rings());
  ASSERT_TRUE(tx.recommended.has_value());
  EXPECT_EQ(tx.rings[*tx.recommended].ring.name, "TX 22×14×6.4");
  EXPECT_EQ(tx.rings[*tx.recommended].maker_part.listing, Listing::not_listed);
  EXPECT_NE(recommendation_text(tx).find(
                "в перечнях изготовителей кольца TX 22×14×6.4 из 3F3 нет: проверьте, можно ли "
                "его купить"),
            std::string::npos);
}

}  // namespace
