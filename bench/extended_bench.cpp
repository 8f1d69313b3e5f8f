// Each operation of the software extended format beside the x87 unit's, on
// the same operands: normal values of a design's sizes, as the engine meets them.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>

#include "engine/soft_extended.h"

namespace {

namespace soft = engine::soft;

// Pairs per pass; every timed iteration runs all 1024 of them, so items processed are iterations
// times this.
constexpr std::size_t kCount = 1024;

// The same pairs twice: as long double for the hardware and, bit for bit, as soft::extended, so
// both sides work on identical values.
struct Operands {
  std::array<long double, kCount> unit_a, unit_b;
  std::array<soft::extended, kCount> soft_a, soft_b;
};

// Copies the x87 80-bit layout: the first 8 bytes hold the 64-bit significand, the next 2 hold the
// sign and exponent; this holds only where long double has that layout, as on x86.
soft::extended to_soft(long double x) {
  soft::extended a;
  std::memcpy(&a.significand, &x, 8);
  std::memcpy(&a.sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return a;
}

// Built once on the first call under a fixed seed, so every benchmark and every run sees the same
// operands; exponents drawn from -3 to 6 give magnitudes from 0.001 to a million, e.g. 2.5 gives
// about 316.
const Operands& operands() {
  static const Operands values = [] {
    Operands o;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-3, 6);
    for (std::size_t i = 0; i < kCount; ++i) {
      // Full 64-bit significands: a double scaled by a value with low bits set.
      o.unit_a[i] =
          static_cast<long double>(std::pow(10.0, exponent(random))) * 1.0000000000000000001L;
      o.unit_b[i] =
          static_cast<long double>(std::pow(10.0, exponent(random))) * 3.0000000000000000003L;
      o.soft_a[i] = to_soft(o.unit_a[i]);
      o.soft_b[i] = to_soft(o.unit_b[i]);
    }
    return o;
  }();
  return values;
}

template <typename Operation>
void run_unit(benchmark::State& state, Operation op) {
  const Operands& o = operands();
  for (auto _ : state)
    for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(op(o.unit_a[i], o.unit_b[i]));
  state.SetItemsProcessed(state.iterations() * kCount);
}

template <typename Operation>
void run_soft(benchmark::State& state, Operation op) {
  const Operands& o = operands();
  // Faults from every call collect here, and DoNotOptimize after the loop keeps the compiler from
  // dropping that bookkeeping.
  soft::Faults faults = 0;
  for (auto _ : state)
    for (std::size_t i = 0; i < kCount; ++i)
      benchmark::DoNotOptimize(op(o.soft_a[i], o.soft_b[i], faults));
  benchmark::DoNotOptimize(faults);
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_unit_add(benchmark::State& s) {
  run_unit(s, [](long double a, long double b) { return a + b; });
}
void BM_soft_add(benchmark::State& s) {
  run_soft(s, soft::add);
}
void BM_unit_mul(benchmark::State& s) {
  run_unit(s, [](long double a, long double b) { return a * b; });
}
void BM_soft_mul(benchmark::State& s) {
  run_soft(s, soft::mul);
}
void BM_unit_div(benchmark::State& s) {
  run_unit(s, [](long double a, long double b) { return a / b; });
}
void BM_soft_div(benchmark::State& s) {
  run_soft(s, soft::div);
}
void BM_unit_sqrt(benchmark::State& s) {
  // sqrt and to_double take one operand; the lambdas drop the second so that they fit the
  // two-operand call of the runners.
  run_unit(s, [](long double a, long double) { return std::sqrt(a); });
}
void BM_soft_sqrt(benchmark::State& s) {
  run_soft(s, [](soft::extended a, soft::extended, soft::Faults& f) { return soft::sqrt(a, f); });
}
void BM_unit_to_double(benchmark::State& s) {
  run_unit(s, [](long double a, long double) { return static_cast<double>(a); });
}
void BM_soft_to_double(benchmark::State& s) {
  run_soft(s,
           [](soft::extended a, soft::extended, soft::Faults& f) { return soft::to_double(a, f); });
}

BENCHMARK(BM_unit_add);
BENCHMARK(BM_soft_add);
BENCHMARK(BM_unit_mul);
BENCHMARK(BM_soft_mul);
BENCHMARK(BM_unit_div);
BENCHMARK(BM_soft_div);
BENCHMARK(BM_unit_sqrt);
BENCHMARK(BM_soft_sqrt);
BENCHMARK(BM_unit_to_double);
BENCHMARK(BM_soft_to_double);

}  // namespace

BENCHMARK_MAIN();
