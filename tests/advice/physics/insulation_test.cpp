// Reinforced insulation against the published tables and points worked out by
// hand, and the tape's build.
#include "advice/physics/insulation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "advice/physics/insulation_data.h"

namespace {

using namespace advice;

TEST(ReinforcedRequired, AboveTheEs1LimitOnly) {
  struct Case {
    double supply_v;
    bool required;
  };
  const Case cases[] = {{0, false},     {48, false},       {60, false},
                        {60.001, true}, {60.000001, true}, {310, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.supply_v);
    EXPECT_EQ(reinforced_required(c.supply_v), c.required);
  }
}

TEST(BasicCreepage, TableRowsInterpolatedAndRoundedUpWithinTheTable) {
  struct Case {
    const char* name;
    double rms_v;
    std::optional<double> mm;
  };
  const Case cases[] = {
      {"a row", 250, 2.5},
      {"the last row", 1000, 10.0},
      {"the first row", 10, 0.4},
      {"below the first row: the first row", 5, 0.4},
      {"310 V: 2.5 + 60·0.7/70 = 3.1, exact in decimal", 310, 3.1},
      {"300 V: 3.0", 300, 3.0},
      {"230 V: 2.3, as read on the PSES list", 230, 2.3},
      {"255 V: 2.55 up to 2.6", 255, 2.6},
      {"48 V: 1.18 up to 1.2", 48, 1.2},
      {"11 V: 0.408 up to 0.41 (0.01 mm steps up to 0.5 mm)", 11, 0.41},
      {"28 V: 0.513 up to 0.6, but never above the next row", 28, 0.53},
      {"just beyond the table", 1000.5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> mm = basic_creepage_mm(c.rms_v);
    ASSERT_EQ(mm.has_value(), c.mm.has_value());
    if (c.mm) {
      EXPECT_DOUBLE_EQ(*mm, *c.mm);
    }
  }
}

TEST(BasicCreepage, EveryRowOfTheTableIsItsOwnValue) {
  for (const VoltageRow& row : basic_creepage_rows()) {
    SCOPED_TRACE(row.up_to_v);
    EXPECT_EQ(basic_creepage_mm(row.up_to_v), row.value);
  }
}

TEST(ReinforcedInsulation, DoublesTheCreepageAndTakesClearanceAndTestVoltageFromTheMains) {
  struct Case {
    double working_v;
    double creepage_mm;
  };
  // The CB report's 5.0 mm is the 250 V row doubled.
  const Case cases[] = {{310, 6.2}, {250, 5.0}, {48, 2.4}, {1000, 20.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.working_v);
    const std::optional<ReinforcedInsulation> insulation = reinforced_insulation(c.working_v);
    ASSERT_TRUE(insulation);
    EXPECT_DOUBLE_EQ(insulation->creepage_mm, c.creepage_mm);
    EXPECT_EQ(insulation->clearance_mm, 3.0);     // Table 14 at 2500 V, as the CB report asks
    EXPECT_EQ(insulation->test_voltage_v, 4000);  // DC 4000 V in the CB report
  }
  EXPECT_FALSE(reinforced_insulation(1000.5));
  EXPECT_FALSE(reinforced_insulation(1200));
}

// The clearance is taken from the mains transient alone: that holds only while
// the working-voltage tables ask no more within the voltages carried.
TEST(ReinforcedInsulation, WorkingVoltageTablesNeverAskMoreClearanceThanTheTransient) {
  const double transient_mm = reinforced_insulation(kLargestWorkingV)->clearance_mm;
  for (const auto& rows :
       {reinforced_clearance_peak_rows(), reinforced_clearance_above_30khz_rows()})
    for (const VoltageRow& row : rows) {
      SCOPED_TRACE(row.up_to_v);
      if (row.up_to_v <= kLargestWorkingV) {
        EXPECT_LT(row.value, transient_mm);
      }
    }
}

TEST(ReinforcedInsulation, ClearanceAndTestVoltageSteppedUpByTheMains) {
  struct Case {
    double transient_v, mains_v, clearance_mm, test_v;
  };
  const Case cases[] = {
      {2500, 230, 3.0, 4000},  // 230 V mains, category II: both tables say 4000 V
      {1500, 230, 1.0, 4000},  // a 1500 V transient: Table 27 decides
      {1300, 120, 1.0, 4000},  // stepped up to the 1500 V row
      {4000, 230, 5.5, 6000},  // a 4000 V transient: Table 25 decides
      {2500, 400, 3.0, 5000},  // mains above 250 V: the 600 V row of Table 27
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.transient_v) + " " + std::to_string(c.mains_v));
    EXPECT_EQ(reinforced_clearance_mm(c.transient_v), c.clearance_mm);
    EXPECT_EQ(reinforced_test_voltage_v(c.transient_v, c.mains_v), c.test_v);
  }
}

TEST(TapeBuild, LayersTimesThicknessTwiceWhenHalfLapped) {
  struct Case {
    Tape tape;
    double build_mm;
  };
  const Case cases[] = {
      {{}, 0.3},  // 3 × 0.05 mm, half-lapped
      {{2, 0.025, false}, 0.05},
      {{1, 0.05, true}, 0.1},
      {{10, 0.5, true}, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tape.layers) + " × " + std::to_string(c.tape.thickness_mm));
    EXPECT_DOUBLE_EQ(tape_build_mm(c.tape), c.build_mm);
  }
  const Tape defaults;
  EXPECT_TRUE(kTapeLayersRange.holds(defaults.layers));
  EXPECT_TRUE(kTapeThicknessRange.holds(defaults.thickness_mm));
  EXPECT_TRUE(kTapeLayersRange.holds(10));  // a range holds its ends
  EXPECT_FALSE(kTapeLayersRange.holds(0.5));
}

}  // namespace
