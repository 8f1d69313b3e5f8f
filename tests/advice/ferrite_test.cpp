// The ferrites against their makers' published points, and the loss model
// against values worked out by hand.
#include "advice/ferrite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "advice/physics/core_loss.h"

namespace {

using namespace advice;

const Ferrite& ferrite(const char* name) {
  const Ferrite* found = find_ferrite(name);
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

// Sinusoidal flux, 100 °C, as the makers' tables give it. N87: TDK data sheet
// "SIFERRIT material N87", relative core losses (typical values) at 100 °C.
// No other maker's table point was found (see ferrite_data.cpp).
TEST(MakersPoints, TheModelIsWithinFifteenPerCentOfEachPublishedPoint) {
  struct Point {
    const char* material;
    double f_khz, b_t, temp_c, pv_kw_m3;
  };
  const Point points[] = {
      {"N87", 25, 0.2, 100, 57},
      {"N87", 100, 0.2, 100, 375},
      {"N87", 300, 0.1, 100, 390},
      {"N87", 500, 0.05, 100, 215},
  };
  for (const Point& p : points) {
    SCOPED_TRACE(std::string(p.material) + " at " + std::to_string(p.f_khz) + " kHz");
    const LossRow* row = loss_row(ferrite(p.material), p.f_khz);
    ASSERT_NE(row, nullptr);
    const double model = sine_loss_density(*row, p.f_khz, p.b_t, p.temp_c) / 1000;
    EXPECT_NEAR(model / p.pv_kw_m3, 1, 0.15) << "model " << model << " kW/m³";
  }
}

TEST(Ferrites, FoundByNameWhateverTheScriptAndCase) {
  EXPECT_EQ(find_ferrite("n87")->name, "N87");
  EXPECT_EQ(find_ferrite("3с94")->name, "3C94");  // Cyrillic с
  EXPECT_EQ(find_ferrite("2000HM")->name, "2000НМ");
  EXPECT_EQ(find_ferrite("2500нмс")->name, "2500НМС");
  EXPECT_EQ(find_ferrite("N88"), nullptr);
  EXPECT_TRUE(find_ferrite("2000НМ")->rows.empty());
  EXPECT_TRUE(std::isnan(find_ferrite("2500НМС")->mu_i));

  std::vector<Ferrite> own(2);
  own[0].name = "N87";
  own[1].name = "Мой";
  EXPECT_EQ(find_own_first("n87", own), &own[0]);
  EXPECT_EQ(find_own_first("мой", own), &own[1]);
  EXPECT_EQ(find_own_first("3C90", own), find_ferrite("3C90"));
  EXPECT_EQ(find_own_first("мой", {}), nullptr);
}

// Every row of the catalogue: ascending, not overlapping, a loss that grows
// with f and B and stays positive over the data's temperatures.
TEST(Ferrites, RowsAreOrderedAndPhysical) {
  for (const Ferrite& f : ferrites()) {
    SCOPED_TRACE(f.name);
    EXPECT_FALSE(f.source.empty());
    for (std::size_t i = 0; i < f.rows.size(); ++i) {
      const LossRow& row = f.rows[i];
      EXPECT_LT(row.f_min_khz, row.f_max_khz);
      // MAS ends a range 1 Hz above where the next begins (100.001 and 100 kHz).
      if (i > 0) {
        EXPECT_LE(f.rows[i - 1].f_max_khz, row.f_min_khz + 0.001);
      }
      EXPECT_GT(row.k, 0);
      EXPECT_GT(row.alpha, 1);
      EXPECT_GT(row.beta, 2);
      for (double t = -60; t <= f.temperatures.high_c; t += 10)
        EXPECT_GT(row.temperature_factor(t), 0) << t;
    }
    if (!f.rows.empty()) {
      EXPECT_GT(f.bsat_100c_t, 0.3);
      EXPECT_GT(f.mu_i, 1000);
    }
  }
}

TEST(FerriteRow, ASharedBoundaryTakesTheUpperRowAndOutsideEveryRowThereIsNone) {
  struct Case {
    const char* material;
    double f_khz;
    double f_min_khz;  // of the row used; −1 for none
  };
  const Case cases[] = {{"N87", 199.9, 0.001}, {"N87", 200, 200},  {"N87", 500, 200},
                        {"N87", 500.1, -1},    {"3C94", 150, 150}, {"3F3", 100, 100},
                        {"2000НМ", 50, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.material) + " " + std::to_string(c.f_khz));
    const LossRow* row = loss_row(ferrite(c.material), c.f_khz);
    EXPECT_EQ(row == nullptr ? -1 : row->f_min_khz, c.f_min_khz);
  }
}

// Power ferrites lose least near 100 °C: N87 at 60 °C loses ct(60)/ct(100) =
// (0.0067060 − 0.0057341 + 0.0017071)/0.0018911 = 1.4166 times as much.
TEST(FerriteLoss, FollowsTheTemperatureParabola) {
  const LossRow& row = ferrite("N87").rows[0];
  EXPECT_NEAR(sine_loss_density(row, 100, 0.2, 60) / 1000, 531.23, 0.01);
  EXPECT_NEAR(sine_loss_density(row, 100, 0.2, 25) / sine_loss_density(row, 100, 0.2, 100), 2.4394,
              0.5e-4);
  // 3C90's parabola is 1 at 100 °C: 3.2·10^7.3·10^−2.75 = 113.54 kW/m³ at 100 kHz, 0.1 T.
  EXPECT_NEAR(sine_loss_density(ferrite("3C90").rows[0], 100, 0.1, 100) / 1000, 113.54, 0.01);
}

TEST(FerriteLoss, SquareWaveAndItsInverse) {
  const LossRow& row = ferrite("N87").rows[0];
  // (8/π²)^0.35893 = 0.92739
  EXPECT_NEAR(square_wave_loss_density(row, 100, 0.2, 100) / 1000, 347.77, 0.01);
  EXPECT_NEAR(b_for_square_wave_loss(row, 100, 347771, 100), 0.2, 1e-6);
  const double b = b_for_square_wave_loss(row, 70, 150000, 55);
  EXPECT_NEAR(square_wave_loss_density(row, 70, b, 55), 150000, 1e-6);
}

}  // namespace
