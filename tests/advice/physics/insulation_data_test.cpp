// The insulation tables: the points quoted from their sources, and the order
// the lookups rely on.
#include "advice/physics/insulation_data.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using namespace advice;

TEST(InsulationData, TripleInsulatedSizesAsTheMakerQuotesThem) {
  struct Case {
    int awg;
    double conductor_mm, overall_mm;
  };
  const Case quoted[] = {
      {40, 0.079, 0.307}, {26, 0.404, 0.632}, {23, 0.574, 0.803}, {18, 1.024, 1.252}};
  const std::span<const TiwSize> sizes = triple_insulated_wires();
  EXPECT_EQ(sizes.size(), 23u);
  for (const Case& c : quoted) {
    SCOPED_TRACE(c.awg);
    const auto* found = [&]() -> const TiwSize* {
      for (const TiwSize& size : sizes)
        if (size.awg == c.awg) return &size;
      return nullptr;
    }();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->conductor_mm, c.conductor_mm);
    EXPECT_EQ(found->overall_mm, c.overall_mm);
  }
}

// The maker builds every size 0.0090" (0.2286 mm) over the copper; a row that
// strays from it is a typing error. Lookups need the sizes ascending.
TEST(InsulationData, TripleInsulatedSizesAscendWithTheMakersBuild) {
  const std::span<const TiwSize> sizes = triple_insulated_wires();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(sizes[i].awg);
    EXPECT_NEAR(sizes[i].overall_mm - sizes[i].conductor_mm, 0.2286, 0.0015);
    if (i > 0) {
      EXPECT_LT(sizes[i - 1].conductor_mm, sizes[i].conductor_mm);
      EXPECT_EQ(sizes[i - 1].awg, sizes[i].awg + 1);
    }
  }
}

TEST(InsulationData, StandardTablesAscendInVoltageAndNeverAskLessAtMore) {
  const std::span<const VoltageRow> tables[] = {
      basic_creepage_rows(),
      reinforced_clearance_transient_rows(),
      reinforced_clearance_peak_rows(),
      reinforced_clearance_above_30khz_rows(),
      reinforced_test_voltage_transient_rows(),
      reinforced_test_voltage_mains_rows(),
  };
  for (std::size_t t = 0; t < std::size(tables); ++t)
    for (std::size_t i = 1; i < tables[t].size(); ++i) {
      SCOPED_TRACE(std::to_string(t) + " row " + std::to_string(i));
      EXPECT_LT(tables[t][i - 1].up_to_v, tables[t][i].up_to_v);
      EXPECT_LE(tables[t][i - 1].value, tables[t][i].value);
    }
}

// Points a CB test report to IEC 62368-1 asks at 240 V mains, category II.
TEST(InsulationData, PointsOfTheCbReport) {
  const auto value_at = [](std::span<const VoltageRow> rows, double v) {
    for (const VoltageRow& row : rows)
      if (row.up_to_v == v) return row.value;
    return -1.0;
  };
  EXPECT_EQ(kMainsTransientV, 2500);
  EXPECT_EQ(value_at(reinforced_clearance_transient_rows(), 2500), 3.0);
  EXPECT_EQ(value_at(basic_creepage_rows(), 250) * kReinforcedCreepageFactor, 5.0);
  EXPECT_EQ(value_at(reinforced_test_voltage_transient_rows(), 2500), 4000);
  EXPECT_EQ(value_at(reinforced_test_voltage_mains_rows(), 250), 4000);
}

}  // namespace
