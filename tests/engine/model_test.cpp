// The engine against the MPFR model: the same doubles, written members, and the
// same fault at the same step, for random designs over wide magnitudes; and
// format_fixed's text for random doubles.
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/design_text.h"
#include "engine/errors.h"
#include "engine/numeric_text.h"
#include "engine/sizing.h"
#include "mpfr_model.h"
#include "test_support.h"

namespace {

using namespace engine;

// The engine's run of a design, in the model's terms: the outcome's name and
// each member, NaN where it was not written.
struct EngineRun {
  std::string outcome;
  std::array<double, 16> results{};
  std::array<bool, 16> written{};
};

EngineRun run_engine(const std::array<double, 12>& v) {
  DesignResults out;
  for (auto m : kResultMembers) out.*m = std::numeric_limits<double>::quiet_NaN();
  EngineRun run;
  run.outcome = engine_test::sizing_outcome(engine_test::make_inputs(v), out);
  for (std::size_t i = 0; i < kResultMembers.size(); ++i) {
    run.results[i] = out.*kResultMembers[i];
    run.written[i] = !std::isnan(run.results[i]);
  }
  return run;
}

// Values of every kind a field can hold: zeros, small integers, the 3.2 V
// supply, realistic values, and any magnitude from subnormal to near the top.
class DesignGenerator {
 public:
  explicit DesignGenerator(unsigned seed) : random_(seed) {}

  double value() {
    switch (pick(10)) {
      case 0:
        return pick(2) ? 0.0 : -0.0;
      case 1:
        return static_cast<double>(static_cast<int>(pick(41)) - 20);
      case 2:
        return 3.2;
      case 3:
        return signed_value(std::pow(10.0, uniform(-3, 3)));
      case 4:
        return signed_value(std::pow(10.0, uniform(-320, 308)));
      case 5:
        return std::ldexp(static_cast<double>(pick(1u << 20)), static_cast<int>(pick(2098)) - 1074);
      default:
        return std::pow(10.0, uniform(-1, 2.7));  // a plausible positive design value
    }
  }

  std::array<double, 12> design() {
    std::array<double, 12> v;
    for (double& x : v) x = value();
    return v;
  }

 private:
  unsigned pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(random_); }
  double uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random_);
  }
  double signed_value(double x) { return pick(4) == 0 ? -x : x; }
  std::mt19937_64 random_;
};

void expect_same_run(const std::array<double, 12>& design) {
  const model::DesignRun expected = model::run_design(design);
  const EngineRun actual = run_engine(design);
  std::string inputs;
  for (double x : design) inputs += engine_test::shortest(x) + " ";
  SCOPED_TRACE("inputs " + inputs);
  ASSERT_EQ(actual.outcome, model::name(expected.outcome));
  for (std::size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE("member " + std::to_string(i));
    ASSERT_EQ(actual.written[i], expected.written[i]);
    if (expected.written[i]) {
      ASSERT_EQ(engine_test::bits(actual.results[i]), engine_test::bits(expected.results[i]))
          << engine_test::shortest(actual.results[i]) << " vs "
          << engine_test::shortest(expected.results[i]);
    }
  }
}

TEST(EngineAgainstModel, GivesTheSameDoublesAndFaultsForRandomDesigns) {
  DesignGenerator generator(20261214);
  std::array<int, 5> outcomes{};
  for (int i = 0; i < 200000; ++i) {
    const auto design = generator.design();
    expect_same_run(design);
    if (HasFatalFailure()) return;
    ++outcomes[static_cast<int>(model::run_design(design).outcome)];
  }
  // Every outcome must have been exercised, or the generator has lost its reach.
  for (int count : outcomes) EXPECT_GT(count, 100);
}

TEST(EngineAgainstModel, WritesTheSameTextsForRandomDoubles) {
  std::mt19937_64 random(42);
  for (int i = 0; i < 300000; ++i) {
    double value;
    do {
      value = std::bit_cast<double>(random());
    } while (!std::isfinite(value));
    if (i % 2)
      value =
          std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 80);
    const int precision = static_cast<int>(random() % 20);
    const int decimals = static_cast<int>(random() % 20);
    const std::string expected = model::format_fixed(value, precision, decimals, ',');
    ASSERT_EQ(format_fixed(value, precision, decimals, ','), expected)
        << engine_test::shortest(value) << " at " << precision << ", " << decimals;
  }
}

}  // namespace
