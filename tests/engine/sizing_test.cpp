/*
 * Runs sizing_outcome over a table of designs and checks the outcome name and each of the 16
 * result members. A member given as "-" must stay unwritten. Every other member must match, bit
 * for bit, the double that its shortest decimal reads back to. Members are preset to NaN, so an
 * unwritten member shows as NaN. Two further tests check that size_windings stores exactly what
 * primary_voltage gives, and that a too-small design leaves an earlier design's winding members in
 * place.
 */
#include "engine/sizing.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/design_text.h"
#include "engine/errors.h"
#include "test_support.h"

namespace {

using namespace engine;

struct Case {
  const char* name;
  // b_max; u_load1..3; u_supply; outer, inner, height; i_load1..3; f_khz
  std::array<double, 12> inputs;
  const char* outcome;  // adequate, too_small, or the fault's class name
  // Each member as the shortest decimal of the stored double, or "-" for not written.
  std::array<const char*, 16> results;
};

using engine_test::make_inputs;
using engine_test::sizing_outcome;

// "_" marks a member that must not be written.
constexpr const char* _ = "-";

// Each case's fault fixes the written members. With every input zero, step 6 gives 0 ≥ 0, so
// sizing goes on and writes −1.6 as the primary voltage; step 9 then divides by 0·0·0. The 1e306
// kHz frequency overflows at once, so nothing is written.
const Case kCases[] = {
    {"worked example",
     {0.2, 12, 5, 24, 310, 32, 20, 9, 2, 1, 0.5, 50},
     "adequate",
     {"50000", "41", "53.3", "0.54", "3.14159265358", "113.09733552888001", "153.4",
      "71.01851851851852", "0.33409387222946546", "0.3468051239566791", "5.555555555555555",
      "2.314814814814815", "11.11111111111111", "0.848528137423857", "0.6", "0.4242640687119285"}},
    {"core too small",
     {0.2, 12, 5, 24, 310, 16, 10, 4.5, 2, 1, 0.5, 50},
     "too_small",
     {"50000", "41", "53.3", "0.135", "0.785398163395", "7.068583470555001", _, _, _, _, _, _, _, _,
      _, _}},
    {"every input zero: step 9 divides by zero",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     "EZeroDivide",
     {"0", "0", "0", "0", "0", "0", "-1.6", _, _, _, _, _, _, _, _, _}},
    {"equal powers are adequate",
     {0.3, 2.356194490185, 0, 0, 310, 21, 20, 3, 1, 0, 0, 32.5},
     "adequate",
     {"32500", "2.356194490185", "3.0630528372405", "0.015", "3.14159265358", "3.0630528372405",
      "153.4", "2622.2222222222226", "0.0191997595354058", "0.08313791814055779",
      "40.276828892051284", "0", "0", "0.6", "0", "0"}},
    {"supply of 3.2 V: the primary voltage is tiny, not zero",
     {0.2, 12, 0, 0, 3.2, 32, 20, 9, 1, 0, 0, 50},
     "adequate",
     {"50000", "12", "15.6", "0.54", "3.14159265358", "113.09733552888001", "8.879615792656281e-17",
      "4.1109332373408706e-17", "1.68926227781223e+17", "246603815.8691797", "5.555555555555555",
      "0", "0", "0.6", "0", "0"}},
    {"supply below 3.2 V: the root of a negative current",
     {0.2, 12, 5, 24, 3, 32, 20, 9, 2, 1, 0.5, 50},
     "EInvalidOp",
     {"50000", "41", "53.3", "0.54", "3.14159265358", "113.09733552888001", "-0.1",
      "-0.046296296296296294", "-512.5", _, _, _, _, _, _, _}},
    {"negative second load current faults at step 16",
     {0.2, 12, 5, 24, 310, 32, 20, 9, 2, -1, 0.5, 50},
     "EInvalidOp",
     {"50000", "31", "40.3", "0.54", "3.14159265358", "113.09733552888001", "153.4",
      "71.01851851851852", "0.2526075619295958", "0.30156047866830044", "5.555555555555555",
      "2.314814814814815", "11.11111111111111", "0.848528137423857", _, _}},
    {"no load at all: negative zero current, no fault",
     {0.2, 0, 0, 0, 0, 32, 20, 9, 0, 0, 0, 50},
     "adequate",
     {"50000", "0", "0", "0.54", "3.14159265358", "113.09733552888001", "-1.6",
      "-0.7407407407407407", "-0", "-0", "0", "0", "0", "0", "0", "0"}},
    {"zero frequency with loads",
     {0.2, 12, 5, 24, 310, 32, 20, 9, 2, 1, 0.5, 0},
     "too_small",
     {"0", "41", "53.3", "0.54", "3.14159265358", "0", _, _, _, _, _, _, _, _, _, _}},
    {"zero flux density with loads",
     {0, 12, 5, 24, 310, 32, 20, 9, 2, 1, 0.5, 50},
     "too_small",
     {"50000", "41", "53.3", "0.54", "3.14159265358", "0", _, _, _, _, _, _, _, _, _, _}},
    {"inner diameter above the outer",
     {0.2, 12, 5, 24, 310, 20, 32, 9, 2, 1, 0.5, 50},
     "too_small",
     {"50000", "41", "53.3", "-0.54", "8.0424771931648", "-289.52917895393284", _, _, _, _, _, _, _,
      _, _, _}},
    {"frequency beyond the double range overflows at step 1",
     {0.2, 12, 5, 24, 310, 32, 20, 9, 2, 1, 0.5, 1e306},
     "EOverflow",
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}},
    {"overall power beyond the double range overflows at step 6",
     {1e300, 12, 5, 24, 310, 32, 20, 9, 2, 1, 0.5, 1e10},
     "EOverflow",
     {"10000000000000", "41", "53.3", "0.54", "3.14159265358", _, _, _, _, _, _, _, _, _, _, _}},
};

TEST(Sizing, WritesExactlyTheMembersBeforeTheFirstFault) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    DesignResults out;
    // NaN marks an unwritten member, since sizing writes no NaN in these cases.
    for (auto m : kResultMembers) out.*m = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(sizing_outcome(make_inputs(c.inputs), out), c.outcome);
    for (std::size_t i = 0; i < kResultMembers.size(); ++i) {
      SCOPED_TRACE("member " + std::to_string(i));
      const double actual = out.*kResultMembers[i];
      if (std::string(c.results[i]) == "-") {
        EXPECT_TRUE(std::isnan(actual)) << "written: " << engine_test::shortest(actual);
      } else {
        // strtod reads the shortest decimal back to exactly the expected double.
        EXPECT_SAME_DOUBLE(actual, std::strtod(c.results[i], nullptr));
      }
    }
  }
}

// Step 8 on its own is the primary voltage size_windings stores, to the bit.
TEST(Sizing, PrimaryVoltageIsStep8) {
  // Supply 3.0 faults at member 9, after the primary voltage is stored, so faults are swallowed
  // and only u_primary is compared.
  for (const double supply : {310.0, 3.2, 3.0, 0.0, 1e300}) {
    SCOPED_TRACE(supply);
    DesignInputs in = make_inputs({0.2, 12, 5, 24, supply, 32, 20, 9, 2, 1, 0.5, 50});
    DesignResults out;
    assess_core(in, out);
    try {
      size_windings(in, out);
    } catch (const Exception&) {
    }
    EXPECT_EQ(engine::bit_cast<std::uint64_t>(primary_voltage(supply)),
              engine::bit_cast<std::uint64_t>(out.u_primary));
  }
  // 310/2 − 1.6 lands exactly on the double 153.4.
  EXPECT_EQ(primary_voltage(310), 153.4);
  EXPECT_EQ(primary_voltage(0), -1.6);
}

TEST(Sizing, KeepsTheWindingsOfAnEarlierDesignWhenTooSmall) {
  DesignResults out;
  const DesignInputs adequate = make_inputs(kCases[0].inputs);
  ASSERT_EQ(sizing_outcome(adequate, out), "adequate");
  const double turns = out.w_primary;
  DesignInputs small = adequate;
  small.core_outer_d = 16;
  small.core_inner_d = 10;
  small.core_height = 4.5;
  // The too-small run rewrites members 0 to 5, so s_core changes to 0.135, but w_primary keeps the
  // first run's value.
  EXPECT_EQ(sizing_outcome(small, out), "too_small");
  EXPECT_SAME_DOUBLE(out.w_primary, turns);
  EXPECT_SAME_DOUBLE(out.s_core, 0.135);
}

}  // namespace
