// The data tables: their examples, and the order and consistency the advice relies on.
#include "advice/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace advice;

TEST(Catalogue, NamesRingsTheWayUsersWriteThem) {
  // The К form has no space between letter and sizes, while R and TX have one; sizes print without
  // trailing zeros, so 20 stays "20" and 6.4 stays "6.4".
  EXPECT_EQ(ring_name(Series::k, 32, 20, 9), "К32×20×9");
  EXPECT_EQ(ring_name(Series::r, 40, 24, 16), "R 40×24×16");
  EXPECT_EQ(ring_name(Series::tx, 22, 14, 6.4), "TX 22×14×6.4");
  EXPECT_EQ(ring_name(Series::k, 17.5, 8.2, 5), "К17.5×8.2×5");
  // Pinning index 18 also pins the table's order, so inserting or moving a ring fails here.
  EXPECT_EQ(standard_rings()[18].name, "К45×28×12");
  EXPECT_EQ(series_name(Series::k), "К");
}

TEST(Catalogue, HoldsEachSeriesInFullWithProperRings) {
  std::map<Series, int> count;
  for (const Ring& ring : standard_rings()) {
    SCOPED_TRACE(ring.name);
    ++count[ring.series];
    EXPECT_GT(ring.outer_d_mm, ring.inner_d_mm);
    EXPECT_GT(ring.inner_d_mm, 0);
    EXPECT_GT(ring.height_mm, 0);
    // Each stored name must equal what ring_name builds from that ring's own sizes, so a size and
    // its name cannot drift apart.
    EXPECT_EQ(ring.name, ring_name(ring.series, ring.outer_d_mm, ring.inner_d_mm, ring.height_mm));
  }
  // 23 К + 26 R + 11 TX = 60.
  EXPECT_EQ(standard_rings().size(), 60u);
  EXPECT_EQ(count[Series::k], 23);
  EXPECT_EQ(count[Series::r], 26);
  EXPECT_EQ(count[Series::tx], 11);
}

// choose_wire searches the table from both ends: it must ascend, and enamel only adds.
TEST(Catalogue, WireSizesAscendAndThickerEnamelIsThicker) {
  const auto wires = enamelled_wires();
  EXPECT_EQ(wires.size(), 35u);
  EXPECT_EQ(wires.front().nominal_mm, 0.05);
  // overall_mm(1) and overall_mm(2) pick the grade 1 and grade 2 overall diameters of the thickest
  // wire.
  EXPECT_EQ(wires.back().overall_mm(1), 2.578);
  EXPECT_EQ(wires.back().overall_mm(2), 2.618);
  for (std::size_t i = 0; i < wires.size(); ++i) {
    SCOPED_TRACE(wires[i].nominal_mm);
    EXPECT_LT(wires[i].nominal_mm, wires[i].overall_grade1_mm);
    EXPECT_LT(wires[i].overall_grade1_mm, wires[i].overall_grade2_mm);
    if (i > 0) {
      EXPECT_LT(wires[i - 1].nominal_mm, wires[i].nominal_mm);
    }
  }
}

TEST(Catalogue, CopperConstants) {
  // These are exact comparisons, so the constants must be written exactly as here; only mu0 is
  // allowed 1e-14.
  EXPECT_EQ(copper().resistivity_20c, 1.7241e-8);
  EXPECT_EQ(copper().temperature_coefficient, 0.00393);
  EXPECT_NEAR(copper().mu0, 1.25663706e-6, 1e-14);
}

}  // namespace
