// An independent model of the engine's arithmetic, built on MPFR: 64-bit
// precision with the extended exponent range (subnormals included), rounding to
// nearest with ties to even, and the three faults decided from MPFR's results.
#pragma once

#include <mpfr.h>

#include <array>
#include <cstdint>
#include <string>

namespace model {

enum class Outcome { adequate, too_small, invalid_op, zero_divide, overflow };
const char* name(Outcome outcome);

struct DesignRun {
  Outcome outcome = Outcome::adequate;
  std::array<double, 16> results{};  // in record order
  std::array<bool, 16> written{};
};

// Steps 1–17 on the given inputs (record order b_max … f_khz).
DesignRun run_design(const std::array<double, 12>& inputs);

// The extended value nearest to 10^k, as significand and biased exponent.
void nearest_power_of_ten(int k, std::uint64_t& significand, int& biased_exponent);

// format_fixed of the engine, modelled with MPFR for the scaling and rounding.
std::string format_fixed(double value, int precision, int decimals, char separator);

}  // namespace model
