// Core loss and temperature rise against values worked out by hand.
#include "advice/core_loss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace advice;

// Looks a material up by name and records a test failure when the name is unknown.
const Material& material(const char* name) {
  const Material* found = find_material(name);
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

TEST(EffectiveDimensions, OfRectangularSectionRings) {
  struct Case {
    double outer, inner, height, le_mm, ae_mm2, ve_mm3;
  };
  // The expected values agree with ve = le·ae: 60.18·48.93 ≈ 2944 and 78.75·53.02 ≈ 4175.
  const Case cases[] = {
      {25, 15, 10, 60.18, 48.93, 2944},  // TX 25×15×10: L = ln(5/3) = 0.51083
      {32, 20, 9, 78.75, 53.02, 4175},   // К32×20×9: L = ln 1.6 = 0.47000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outer);
    // Arguments are D, d and h in millimetres.
    const EffectiveDimensions core = effective_dimensions(c.outer, c.inner, c.height);
    EXPECT_NEAR(core.le_mm, c.le_mm, 0.005);
    EXPECT_NEAR(core.ae_mm2, c.ae_mm2, 0.005);
    EXPECT_NEAR(core.ve_mm3, c.ve_mm3, 0.5);
  }
}

TEST(Materials, FoundByNameWhateverTheScriptAndCase) {
  EXPECT_EQ(find_material("n87")->name, "N87");
  EXPECT_EQ(find_material("3с90")->name, "3C90");      // Cyrillic с
  EXPECT_EQ(find_material("2000HM")->name, "2000НМ");  // Latin H, M
  EXPECT_EQ(find_material("2500нмс")->name, "2500НМС");
  // 2000НМ has no loss ranges and a NaN saturation, so callers must handle both an empty range
  // list and a missing saturation value.
  EXPECT_TRUE(find_material("2000НМ")->ranges.empty());
  EXPECT_TRUE(std::isnan(find_material("2000НМ")->b_sat_100c_t));
  EXPECT_EQ(find_material("N87")->ranges[1].k, 0.0377);
  EXPECT_EQ(find_material("N88"), nullptr);
}

// Pv = k·f^α·B^β·(8/π²)^(α−1) at one point inside each range, in mW/cm³.
TEST(LossDensity, EachMaterialInsideItsRange) {
  struct Case {
    const char* material;
    double f_khz, b_t, square_mw_cm3;
  };
  // loss_density returns W/m³; dividing by 1000 gives kW/m³, which is the same as mW/cm³.
  const Case cases[] = {
      {"N87", 50, 0.1, 26.5},   {"N87", 100, 0.2, 385.9},  {"N97", 100, 0.1, 47.7},
      {"N27", 50, 0.2, 164.5},  {"N27", 200, 0.1, 196.0},  {"3C90", 100, 0.1, 103.1},
      {"3C94", 100, 0.1, 53.0}, {"3C94", 200, 0.1, 168.4}, {"3F3", 200, 0.1, 219.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " " + std::to_string(c.f_khz));
    const SteinmetzRange* range = loss_range(material(c.material), c.f_khz);
    ASSERT_NE(range, nullptr);
    EXPECT_NEAR(loss_density(*range, c.f_khz, c.b_t) / 1000, c.square_mw_cm3, 0.05);
  }
  // 3C90 at 100 kHz, 0.1 T: 3.2·10^7.3·10^−2.75 = 113.54 kW/m³ sine, times 0.9079.
  EXPECT_NEAR(square_wave_factor(1.46), 0.90791, 0.5e-5);
  EXPECT_NEAR(square_wave_factor(1.783), 0.84837, 0.5e-5);
  EXPECT_EQ(square_wave_factor(1), 1);
}

TEST(LossRange, ASharedBoundaryTakesTheUpperRowAndOutsideEveryRowThereIsNone) {
  struct Case {
    const char* material;
    double f_khz;
    double alpha;  // of the row used; 0 for none
  };
  // 100 kHz belongs to both N87 rows, and the upper one, with α 1.783, is taken; just above 300
  // kHz, or for any 2000НМ frequency, there is no row.
  const Case cases[] = {
      {"N87", 99.9, 1.189}, {"N87", 100, 1.783}, {"N87", 300, 1.783},  {"N87", 300.1, 0},
      {"N97", 200, 1.422},  {"N97", 200.1, 0},   {"3C94", 150, 2.125}, {"3F3", 99, 0},
      {"3F3", 100, 1.51},   {"2000НМ", 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " " + std::to_string(c.f_khz));
    const SteinmetzRange* range = loss_range(material(c.material), c.f_khz);
    // A missing row is encoded as α 0 so that one comparison covers both outcomes.
    EXPECT_EQ(range == nullptr ? 0 : range->alpha, c.alpha);
  }
}

TEST(TemperatureRise, OfTheWoundRingInStillAir) {
  // К32×20×9 wound: a cylinder 4.2 cm across and 1.9 cm high, (π/2)·4.2² + π·4.2·1.9.
  EXPECT_NEAR(wound_surface_cm2(32, 20, 9), 52.7788, 0.00005);
  // 450·(0.5/52.778)^0.826
  EXPECT_NEAR(temperature_rise_k(0.5, wound_surface_cm2(32, 20, 9)), 9.59, 0.005);
  // A loss of zero must give exactly zero rise, not a small residue of the power law.
  EXPECT_EQ(temperature_rise_k(0, 10), 0);
}

TEST(SuggestedFluxDensity, GivesTheLossDensityAsked) {
  // This is N87's upper row, the one starting at 100 kHz, used for both the check by hand and the
  // round trip.
  const SteinmetzRange& n87_high = *loss_range(material("N87"), 100);
  // (150000/(0.0377·10^8.915·0.84837))^(1/2.623)
  EXPECT_NEAR(b_for_loss_density(n87_high, 100, 150000), 0.13949, 0.5e-5);
  // At 150 kHz the round trip through b_for_loss_density and loss_density must return the asked
  // density to within 1e-6 W/m³.
  const double b = b_for_loss_density(n87_high, 150, 123456);
  EXPECT_NEAR(loss_density(n87_high, 150, b), 123456, 1e-6);
}

}  // namespace
