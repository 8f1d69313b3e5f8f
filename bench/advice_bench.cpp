// The advice over the whole catalogue for the worked example (three
// secondaries): what the advisor window recomputes on every keystroke, and the
// two texts made from it. Target: the advice with the turns search and a
// material, each count heated to its steady state, within 1 ms.
#include <benchmark/benchmark.h>

#include "advice/advice.h"
#include "advice/formats/advice_json.h"
#include "advice/words/report.h"

namespace {

const advice::Inputs kWorked = {0.2, 310, 50, {{{12, 2}, {5, 1}, {24, 0.5}}}};

void BM_advise_catalogue(benchmark::State& state) {
  const advice::Options options;
  const auto rings = advice::standard_rings();
  for (auto _ : state) benchmark::DoNotOptimize(advice::advise(kWorked, options, rings));
  state.SetItemsProcessed(state.iterations() * rings.size());
}
BENCHMARK(BM_advise_catalogue)->Unit(benchmark::kMicrosecond);

// The same with a material: core loss and temperature of every ring.
void BM_advise_catalogue_n87(benchmark::State& state) {
  advice::Options options;
  options.material = *advice::find_ferrite("N87");
  const auto rings = advice::standard_rings();
  for (auto _ : state) benchmark::DoNotOptimize(advice::advise(kWorked, options, rings));
  state.SetItemsProcessed(state.iterations() * rings.size());
}
BENCHMARK(BM_advise_catalogue_n87)->Unit(benchmark::kMicrosecond);

// The same on a supply of 141 to 310 V under PWM with centre-tapped secondaries:
// every count is within the tolerance, so the least loss is sought over all that
// fit, and every ring that fits is heated at several counts. No target yet: it
// shows what the converter costs beside BM_advise_catalogue_n87.
void BM_advise_catalogue_n87_pwm_centre_tap(benchmark::State& state) {
  advice::Options options;
  options.material = *advice::find_ferrite("N87");
  options.converter.supply_min_v = 141;
  options.converter.regulation = advice::Regulation::pwm;
  options.converter.rectifier = advice::Rectifier::centre_tap;
  const auto rings = advice::standard_rings();
  for (auto _ : state) benchmark::DoNotOptimize(advice::advise(kWorked, options, rings));
  state.SetItemsProcessed(state.iterations() * rings.size());
}
BENCHMARK(BM_advise_catalogue_n87_pwm_centre_tap)->Unit(benchmark::kMicrosecond);

// One of the two texts of the whole catalogue's advice, every ring listed.
template <std::string (*text)(const advice::ReportRequest&)>
void BM_text(benchmark::State& state) {
  const advice::Options options;
  const advice::Advice advice = advice::advise(kWorked, options, advice::standard_rings());
  for (auto _ : state) benchmark::DoNotOptimize(text({advice, true}));
}
BENCHMARK(BM_text<advice::advice_table>)->Name("BM_advice_table")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_text<advice::advice_json>)->Name("BM_advice_json")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
