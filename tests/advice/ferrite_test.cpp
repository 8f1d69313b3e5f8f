// The ferrites against their makers' published points, and the loss model
// against values worked out by hand.
#include "advice/ferrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "advice/physics/core_loss.h"

namespace {

using namespace advice;

const Ferrite& ferrite(const char* name) {
  const Ferrite* found = find_ferrite(name);
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

// The makers' points of advice/ferrite_points.csv, each line naming its
// source: sinusoidal flux at f, B and T. Of the dense digitised curves only the
// loss densities a ring runs at count (20 kW/m³ to 1 MW/m³, as in
// scripts/fit_ferrites.py).
struct MakersPoint {
  std::string material;
  double f_khz = 0, b_t = 0, temp_c = 0, pv_w_m3 = 0;
  std::string source;
};

std::vector<MakersPoint> read_points() {
  std::ifstream file(ZELOVIT_SOURCE_DIR "/advice/ferrite_points.csv");
  EXPECT_TRUE(file) << "advice/ferrite_points.csv";
  std::vector<MakersPoint> points;
  std::string line;
  bool header = true;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (std::exchange(header, false)) continue;
    std::istringstream fields(line);
    MakersPoint p;
    std::string f, b, t, pv;
    std::getline(fields, p.material, ',');
    std::getline(fields, f, ',');
    std::getline(fields, b, ',');
    std::getline(fields, t, ',');
    std::getline(fields, pv, ',');
    std::getline(fields, p.source);
    p.f_khz = std::stod(f);
    p.b_t = std::stod(b) / 1000;
    p.temp_c = std::stod(t);
    p.pv_w_m3 = std::stod(pv) * 1000;
    points.push_back(p);
  }
  return points;
}

bool counts(const MakersPoint& p) {
  return p.source != "magnet-ds" || (p.pv_w_m3 >= 20e3 && p.pv_w_m3 <= 1e6);
}

// Each row is within ±15 % of every maker's point of its range, or within the
// larger error it owns to (max_error, which the report then prints); and
// that error is no larger than the worst point shows, to the per cent.
TEST(MakersPoints, EveryRowIsWithinItsStatedErrorOfEachPoint) {
  const std::vector<MakersPoint> points = read_points();
  ASSERT_GT(points.size(), 400u);
  std::map<const LossRow*, double> worst;
  for (const MakersPoint& p : points) {
    if (p.source == "magnet-n27-sine" || !counts(p)) continue;
    SCOPED_TRACE(p.material + " " + std::to_string(p.f_khz) + " kHz " + std::to_string(p.b_t) +
                 " T " + std::to_string(p.temp_c) + " °C (" + p.source + ")");
    const LossRow* row = loss_row(ferrite(p.material.c_str()), p.f_khz);
    ASSERT_NE(row, nullptr);
    const double error = sine_loss_density(*row, p.f_khz, p.b_t, p.temp_c) / p.pv_w_m3 - 1;
    EXPECT_LE(std::abs(error), std::max(kLossErrorBound, row->max_error));
    worst[row] = std::max(worst[row], std::abs(error));
  }
  // Every row with a maker's point says how far it strays, and says it truly.
  for (const Ferrite& f : ferrites())
    for (const LossRow& row : f.rows) {
      SCOPED_TRACE(f.name + " from " + std::to_string(row.f_min_khz) + " kHz");
      if (!worst.contains(&row)) {
        EXPECT_TRUE(std::isnan(row.max_error));
        continue;
      }
      EXPECT_NEAR(row.max_error, worst[&row], 0.01);
    }
}

// Where two rows meet, the step between them is no larger than their errors
// together (one row high by its error, the other low by its own), at 100 °C,
// where every material's points lie, and the flux densities they span there.
TEST(MakersPoints, RowsMeetWithoutAStepLargerThanTheirError) {
  for (const Ferrite& f : ferrites())
    for (std::size_t i = 1; i < f.rows.size(); ++i) {
      const LossRow& below = f.rows[i - 1];
      const LossRow& above = f.rows[i];
      if (below.f_max_khz != above.f_min_khz || std::isnan(above.max_error)) continue;
      SCOPED_TRACE(f.name + " at " + std::to_string(above.f_min_khz) + " kHz");
      const double bound = (1 + below.max_error) * (1 + above.max_error) - 1;
      for (double b : {0.07, 0.1, 0.14})
        for (double t : {100}) {
          const double step = sine_loss_density(above, above.f_min_khz, b, t) /
                              sine_loss_density(below, above.f_min_khz, b, t);
          EXPECT_LE(std::abs(std::log(step)), std::log1p(bound)) << b << " T " << t << " °C";
        }
    }
}

// Loss measured on an N27 toroid lies 1,5–4,9 times below TDK's curves, which
// the row holds to: the row never falls below the measurement by more than
// the ±25 % such a comparison allows.
TEST(MeasuredToroid, TheN27RowIsNotBelowTheMeasurement) {
  int measured = 0;
  for (const MakersPoint& p : read_points()) {
    if (p.source != "magnet-n27-sine") continue;
    ++measured;
    SCOPED_TRACE(std::to_string(p.f_khz) + " kHz " + std::to_string(p.b_t) + " T " +
                 std::to_string(p.temp_c) + " °C");
    const LossRow* row = loss_row(ferrite("N27"), p.f_khz);
    ASSERT_NE(row, nullptr);
    EXPECT_GE(sine_loss_density(*row, p.f_khz, p.b_t, p.temp_c) / p.pv_w_m3, 0.75);
  }
  EXPECT_GT(measured, 5);
}

// Two points by hand. N27 at 100 kHz, 100 mT, 60 °C: 15.9537·(10⁵)^1.28856·
// 0.1^2.18109·(1 − 0.41324 + 0.14043) = 15.9537·2.77218e6·6.5904e-3·0.72719 =
// 211.96 kW/m³ (TDK's curve: 218.2 at 100.46 kHz, 99.9 mT). 3F3 at 200 kHz,
// 100 mT, 100 °C: 4.67070e-7·(2·10⁵)^2.66705·0.1^2.64794·(2.22302 − 2.39003 +
// 1.16701) = 4.67070e-7·1.37432e14·2.24938e-3·1.0000 = 144.39 kW/m³ (the chart's
// line through 38 mT 8 kW/m³ and 190 mT 1100: 8·(100/38)^3.0608 = 154.4).
TEST(MakersPoints, TwoPointsByHand) {
  EXPECT_NEAR(sine_loss_density(*loss_row(ferrite("N27"), 100), 100, 0.1, 60) / 1000, 211.96, 0.01);
  EXPECT_NEAR(sine_loss_density(*loss_row(ferrite("3F3"), 200), 200, 0.1, 100) / 1000, 144.39,
              0.01);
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
  const Case cases[] = {{"N87", 199.9, 0.001}, {"N87", 200, 200}, {"N87", 500, 200},
                        {"N87", 500.1, -1},    {"3C94", 200, 50}, {"3C94", 201, -1},
                        {"N27", 49, -1},       {"3F3", 100, 100}, {"2000НМ", 50, -1}};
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
  // 3C90's parabola is 1 at 100 °C: 0.52202·(10⁵)^1.58484·0.1^2.74916 =
  // 0.52202·8.3989e7·1.7817e-3 = 78.12 kW/m³ at 100 kHz, 0.1 T (Ferroxcube's
  // curve: 70.72 at 100.46 kHz, 99.9 mT).
  EXPECT_NEAR(sine_loss_density(ferrite("3C90").rows[0], 100, 0.1, 100) / 1000, 78.12, 0.01);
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

namespace {

// μi between the points of the maker's curve, and none beyond it.
TEST(FerritePermeability, StraightBetweenTheCurvesPointsAndNoneOutside) {
  const advice::Ferrite& n87 = *advice::find_ferrite("N87");
  EXPECT_EQ(advice::mu_i_at(n87, 60), 3180);
  EXPECT_EQ(advice::mu_i_at(n87, 55), 3037.5);  // (2895 + 3180)/2
  EXPECT_EQ(advice::mu_i_at(n87, -40), 1365);
  EXPECT_EQ(advice::mu_i_at(n87, 150), 3896);
  EXPECT_TRUE(std::isnan(advice::mu_i_at(n87, 150.1)));
  EXPECT_TRUE(std::isnan(advice::mu_i_at(n87, -41)));
  EXPECT_TRUE(std::isnan(advice::mu_i_at(*advice::find_ferrite("3F3"), 60)));
  EXPECT_NEAR(advice::mu_i_at(*advice::find_ferrite("3C90"), 65), (3180.75 + 3424.97) / 2, 1e-9);
}

}  // namespace
