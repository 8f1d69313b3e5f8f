// The engine's conversions and a whole design, each beside the C library's
// nearest equivalent on the same inputs, so that the ratio shows in one run.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/design_text.h"
#include "engine/errors.h"
#include "engine/numeric_text.h"

namespace {

// The worked example as typed with the point as separator.
constexpr char kPoint = '.';
constexpr engine::FieldTexts kTexts = {"0.2", "12", "5", "24", "310", "32",
                                       "20",  "9",  "2", "1",  "0.5", "50"};

engine::DesignResults worked_results() {
  engine::DesignInputs inputs;
  engine::DesignResults results;
  engine::calculate_design(kTexts, kPoint, inputs, results);
  return results;
}

void BM_parse_number(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view text : kTexts)
      benchmark::DoNotOptimize(engine::parse_number(text, kPoint));
  state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(BM_parse_number);

void BM_strtod(benchmark::State& state) {
  std::array<std::string, 12> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kTexts[i];
  for (auto _ : state)
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_strtod);

void BM_format_fixed(benchmark::State& state) {
  const engine::DesignResults results = worked_results();
  for (auto _ : state)
    for (const engine::ResultSlot& slot : engine::kResultSlots)
      benchmark::DoNotOptimize(engine::slot_text(results, slot, kPoint));
  state.SetItemsProcessed(state.iterations() * engine::kResultSlots.size());
}
BENCHMARK(BM_format_fixed);

void BM_snprintf(benchmark::State& state) {
  const engine::DesignResults results = worked_results();
  char buffer[64];
  for (auto _ : state)
    for (const engine::ResultSlot& slot : engine::kResultSlots) {
      std::snprintf(buffer, sizeof buffer, "%.*f", slot.decimals, results.*slot.member);
      benchmark::DoNotOptimize(std::string(buffer));
    }
  state.SetItemsProcessed(state.iterations() * engine::kResultSlots.size());
}
BENCHMARK(BM_snprintf);

// A field of n digits or n letters is parsed or rejected in time linear in n.
void BM_parse_number_long(benchmark::State& state) {
  const std::string digits = "0." + std::string(static_cast<std::size_t>(state.range(0)), '7');
  const std::string letters(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) {
    for (const std::string* text : {&digits, &letters}) {
      try {
        benchmark::DoNotOptimize(engine::parse_number(*text, kPoint));
      } catch (const engine::EConvertError& error) {  // beyond the extended range, or not a number
        benchmark::DoNotOptimize(error.what());
      }
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_parse_number_long)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 20)
    ->Complexity(benchmark::oN);

void BM_whole_design(benchmark::State& state) {
  engine::DesignInputs inputs;
  engine::DesignResults results;
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::calculate_design(kTexts, kPoint, inputs, results));
}
BENCHMARK(BM_whole_design);

}  // namespace

BENCHMARK_MAIN();
