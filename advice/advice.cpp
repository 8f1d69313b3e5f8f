#include "advice/advice.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>
#include <utility>

#include "advice/physics/proximity.h"
#include "advice/ring_materials.h"
#include "advice/triple_insulated.h"
#include "engine/errors.h"

namespace advice {

namespace {

using engine::DesignResults;

DesignResults unwritten_results() {
  DesignResults results;
  for (double* member :
       {&results.f_hz, &results.p_load, &results.p_used, &results.s_core, &results.s_window,
        &results.p_overall, &results.u_primary, &results.w_primary, &results.i_primary,
        &results.d_primary, &results.w_secondary1, &results.w_secondary2, &results.w_secondary3,
        &results.d_secondary1, &results.d_secondary2, &results.d_secondary3})
    *member = kNotComputed;
  return results;
}

// The calculator on one ring, as the window runs it: assess, and size the
// windings only when adequate. A fault ends it with the error box's text.
void run_calculator(const engine::DesignInputs& in, RingAdvice& ring) {
  ring.calculator = unwritten_results();
  try {
    if (engine::assess_core(in, ring.calculator) == engine::CoreVerdict::too_small) {
      ring.verdict = Verdict::too_small;
      return;
    }
    engine::size_windings(in, ring.calculator);
    ring.verdict = Verdict::adequate;
  } catch (const engine::Exception& fault) {
    ring.verdict = Verdict::error;
    ring.fault = fault.kind();
    ring.error = engine::error_box_text(fault.what());
  }
}

bool in_range(double value, double low, double high) {
  return value >= low && value <= high;  // false for NaN
}

constexpr double kLargest = std::numeric_limits<double>::max();

// D > d > 0 and h > 0, all finite.
bool proper_ring(const Ring& r) {
  return r.inner_d_mm > 0 && in_range(r.outer_d_mm, r.inner_d_mm, kLargest) &&
         r.outer_d_mm > r.inner_d_mm && in_range(r.height_mm, 0, kLargest) && r.height_mm > 0;
}

// The sizing of one design: what every ring of it shares.
struct Sizing {
  const Inputs& inputs;
  const Options& options;
  double skin_mm;
  const LossRow* loss_row;  // null without loss data
  double saturation_limit_t;
  Insulation insulation;
  double tape_mm;   // the tape's build on each face; 0 without tape
  double u1_min_v;  // the primary voltage at the bottom of the supply's range
};

bool pwm(const Sizing& d) {
  return d.options.converter.regulation == Regulation::pwm;
}

Winding calculated_winding(int number, double turns, double wire_mm, double u_v, double i_a) {
  Winding w;
  w.number = number;
  w.turns_exact = turns;
  w.wire_exact_mm = wire_mm;
  w.u_target_v = u_v;
  w.turns_needed = turns;
  w.current_a = w.conducting_a = w.rms_a = i_a;
  return w;
}

// What the converter asks of a secondary: its load's voltage plus the
// rectifier's drop, the exact turns that reach it (see converter.h), its
// halves and their current. The calculator's own count stands where there is
// neither drop nor regulation.
void convert(const Sizing& d, const DesignResults& r, Winding& w) {
  const Converter& c = d.options.converter;
  w.drop_v = rectifier_drop_v(c.rectifier, c.diode_drop_v);
  w.u_target_v += w.drop_v;
  w.halves = secondary_halves(c.rectifier);
  if (pwm(d))
    w.turns_needed = r.w_primary > 0 && d.u1_min_v > 0 && w.u_target_v >= 0
                         ? pwm_turns_exact(r.w_primary, w.u_target_v, d.u1_min_v, c.duty_max)
                         : kNotComputed;
  else if (w.drop_v != 0)
    w.turns_needed = r.w_primary * w.u_target_v / r.u_primary;
}

// The primary and each used secondary with the calculator's numbers and the converter's.
std::vector<Winding> calculated_windings(const Sizing& d, const DesignResults& r) {
  std::vector<Winding> windings;
  windings.reserve(4);
  windings.push_back(calculated_winding(0, r.w_primary, r.d_primary, r.u_primary, r.i_primary));
  const std::array<double, 3> turns = {r.w_secondary1, r.w_secondary2, r.w_secondary3};
  const std::array<double, 3> wires = {r.d_secondary1, r.d_secondary2, r.d_secondary3};
  for (int k = 0; k < 3; ++k) {
    const Load& load = d.inputs.loads[k];
    if (!load.used()) continue;
    convert(d, r,
            windings.emplace_back(
                calculated_winding(k + 1, turns[k], wires[k], load.voltage_v, load.current_a)));
  }
  return windings;
}

// temp_c within the temperatures of the material's loss data.
double thermal_data_temp(const Sizing& d, double temp_c) {
  const TemperatureRange& range = d.options.material->temperatures;
  return std::clamp(temp_c, range.low_c, range.high_c);
}

// Whether whole turns, wire and layers mean anything for this design (see
// advice.h): every count the search may try stays below kMaxTurns.
bool windable(const Sizing& d, const RingAdvice& ring) {
  const DesignResults& c = ring.calculator;
  if (!proper_ring(ring.ring) || !(d.inputs.b_max_t > 0) || !in_range(d.skin_mm, 0, kLargest))
    return false;
  if (!(in_range(c.u_primary, 0, kLargest) && c.u_primary > 0 && c.w_primary > 0 &&
        4 * c.w_primary <= kMaxTurns))
    return false;
  return std::all_of(ring.windings.begin(), ring.windings.end(), [&](const Winding& w) {
    return in_range(w.wire_exact_mm, 0, kMaxWireMm) && in_range(w.current_a, 0, kLargest) &&
           in_range(4 * w.turns_needed, 0, kMaxTurns);
  });
}

// A secondary's whole count for a primary of n1 turns: to nearest without
// regulation, up under PWM.
int secondary_count(const Sizing& d, int n1, double w1, const Winding& w) {
  if (pwm(d))
    return static_cast<int>(whole_pwm_turns(
        pwm_turns_exact(n1, w.u_target_v, d.u1_min_v, d.options.converter.duty_max)));
  return static_cast<int>(whole_secondary_turns(n1, w.turns_needed, w1));
}

// How far the output of a winding giving u_v is from its load, %.
double output_deviation_pct(const Winding& w, double u_v) {
  const double load = w.u_target_v - w.drop_v;
  return load == 0 ? kNotComputed : (u_v - w.u_target_v) / load * 100;
}

std::size_t end_index(SupplyEnd end) {
  return end == SupplyEnd::top ? 0 : 1;
}

// Every winding's RMS current at that end of the supply's range.
void set_rms(RingAdvice& ring, SupplyEnd end) {
  const double duty = ring.ends[end_index(end)].duty;
  for (Winding& w : ring.windings) w.rms_a = winding_rms_a(w.conducting_a, duty, w.halves);
}

// The end of the larger duty, whose copper loses the most; the top of a tie.
SupplyEnd larger_duty_end(const RingAdvice& ring) {
  return ring.ends[1].duty > ring.ends[0].duty ? SupplyEnd::bottom : SupplyEnd::top;
}

// The converter at both ends of the supply's range once the turns are whole
// (see advice.h): the primary's current from the secondaries' ampere-turns,
// the duty and the flux density at each end, and every RMS current at the end
// of the larger duty.
void set_operating_points(const Sizing& d, RingAdvice& ring) {
  Winding& primary = ring.windings.front();
  double ampere_turns = 0;
  for (const Winding& w : ring.windings)
    if (w.number != 0) ampere_turns += w.turns * w.conducting_a;
  primary.conducting_a = ampere_turns / primary.turns;
  const double u1_top = ring.calculator.u_primary;
  for (const SupplyEnd end : {SupplyEnd::top, SupplyEnd::bottom}) {
    OperatingPoint& p = ring.ends[end_index(end)];
    p.u1_v = end == SupplyEnd::top ? u1_top : d.u1_min_v;
    p.duty = 1;
    if (pwm(d)) {
      // One duty for every output: the largest any needs, the others' regulators aside.
      p.duty = 0;
      for (const Winding& w : ring.windings)
        if (w.number != 0)
          p.duty = std::max(p.duty, duty_for(w.u_target_v, primary.turns, w.turns, p.u1_v));
      p.duty = std::min(p.duty, 1.0);
    }
    p.b_t = ring.b_actual_t * p.u1_v * p.duty / u1_top;
    p.idle_factor = p.duty > 0 ? idle_loss_factor(p.duty) : 1;
  }
  ring.told_end = larger_duty_end(ring);
  set_rms(ring, ring.told_end);
}

// Whole turns for a primary of n1 turns: each secondary's count, the voltage
// it gives at the top of the supply's range and, without regulation, its
// deviation; the flux density, and the output furthest off. The search runs
// this for every count, so what only the count kept needs is set_range's.
void set_turns(const Sizing& d, int n1, RingAdvice& ring) {
  const double u1 = ring.calculator.u_primary;
  const double w1 = ring.calculator.w_primary;
  const bool regulated = pwm(d);
  ring.b_actual_t = d.inputs.b_max_t * w1 / n1;
  ring.b_hole_t = ring.b_actual_t * hole_flux_ratio(ring.ring.outer_d_mm, ring.ring.inner_d_mm);
  ring.saturates = !(ring.b_hole_t < d.saturation_limit_t);
  ring.worst_deviation_pct = regulated ? kNotComputed : 0;
  ring.worst_output = 0;
  for (Winding& w : ring.windings) {
    const bool secondary = w.number != 0;
    w.turns = secondary ? secondary_count(d, n1, w1, w) : n1;
    w.u_actual_v = secondary ? w.turns * u1 / n1 : u1;
    // Under PWM the regulator sets each output: no deviation to speak of.
    w.deviation_pct = secondary && regulated ? kNotComputed : output_deviation_pct(w, w.u_actual_v);
    if (secondary && std::abs(w.deviation_pct) > std::abs(ring.worst_deviation_pct)) {
      ring.worst_deviation_pct = w.deviation_pct;
      ring.worst_output = w.number;
    }
  }
  ring.within_tolerance =
      regulated || std::abs(ring.worst_deviation_pct) <= d.options.tolerance_pct;
  set_operating_points(d, ring);
}

// The count kept at the bottom of the supply's range: without regulation the
// voltage each winding gives there, its deviation, and whether the range moves
// some output beyond the tolerance; under PWM the duty that regulates each
// output at both ends of the range.
void set_range(const Sizing& d, RingAdvice& ring) {
  const double u1 = ring.calculator.u_primary;
  const int n1 = ring.windings.front().turns;
  const bool regulated = pwm(d);
  ring.range_off_tolerance = false;
  for (Winding& w : ring.windings) {
    const bool secondary = w.number != 0;
    w.u_actual_min_v = secondary ? w.turns * d.u1_min_v / n1 : d.u1_min_v;
    w.deviation_min_pct =
        secondary && regulated ? kNotComputed : output_deviation_pct(w, w.u_actual_min_v);
    w.duty_at_min =
        secondary && regulated ? duty_for(w.u_target_v, n1, w.turns, d.u1_min_v) : kNotComputed;
    w.duty_at_max = secondary && regulated ? duty_for(w.u_target_v, n1, w.turns, u1) : kNotComputed;
    if (secondary && d.u1_min_v < u1 && std::abs(w.deviation_min_pct) > d.options.tolerance_pct)
      ring.range_off_tolerance = true;
  }
}

// Area of a circle of diameter d, none for a diameter not above zero.
double circle_mm2(double diameter_mm) {
  return diameter_mm > 0 ? std::numbers::pi * diameter_mm * diameter_mm / 4 : 0;
}

// The windings in the hole, primary first, the tape over it when there is
// one, then the secondaries; their wire, lengths and loss. The insulation
// takes its room everywhere the windings do: in the layers, the hole left, the
// length of every later turn, and the area the copper may fill.
void lay_windings(const Sizing& d, RingAdvice& ring) {
  const Options& options = d.options;
  const Ring& r = ring.ring;
  const double coat = options.coat_mm;
  Fit& fit = ring.fit;
  fit.hole_mm = r.inner_d_mm - 2 * coat;
  const double perimeter = 2 * ((r.outer_d_mm - r.inner_d_mm) / 2 + r.height_mm + 4 * coat);

  Build build{fit.hole_mm, 0};
  fit.copper_mm2 = 0;
  fit.insulation_mm2 = 0;
  fit.tape_mm = 0;
  fit.all_placed = true;
  for (Winding& w : ring.windings) {
    // A centre tap's halves are wound together, each strand of each half beside the others.
    const std::int64_t wires = std::int64_t{w.turns} * w.halves * w.wire.strands;
    const LaidWinding laid =
        lay_winding(wires, w.wire.strands, w.wire.overall_mm, perimeter, build);
    w.layers = laid.layers;
    fit.all_placed = fit.all_placed && laid.placed;
    fit.copper_mm2 += w.turns * w.halves * w.wire.copper_area_mm2();
    if (w.wire.triple_insulated)
      fit.insulation_mm2 += static_cast<double>(wires) *
                            (circle_mm2(w.wire.overall_mm) - circle_mm2(w.wire.nominal_mm));
    w.porosity =
        laid.first_layer_length_mm > 0
            ? porosity(laid.first_layer_wires, w.wire.overall_mm, laid.first_layer_length_mm)
            : 1;
    w.length_m = laid.strand_length_mm / w.halves / 1000;
    w.cut_m = w.length_m + 2 * options.leads_mm / 1000;
    if (w.number == 0 && d.tape_mm > 0) {
      fit.insulation_mm2 += circle_mm2(build.hole_mm) - circle_mm2(build.hole_mm - 2 * d.tape_mm);
      build.hole_mm -= 2 * d.tape_mm;
      build.thickness_mm += d.tape_mm;
      fit.tape_mm = d.tape_mm;
    }
  }
  const double room = circle_mm2(fit.hole_mm) - fit.insulation_mm2;
  fit.fill_ratio = room > 0 ? fit.copper_mm2 / room : std::numeric_limits<double>::infinity();
  fit.within_ku = fit.fill_ratio <= options.ku;
  fit.hole_left_mm = build.hole_mm;
  fit.build_mm = build.thickness_mm;
}

// The ampere-turns of each winding in winding order, and the MMF spans they
// make; of a centre tap, the half that conducts. The primary's balance the
// secondaries'.
std::vector<MmfSpan> winding_spans(const RingAdvice& ring) {
  std::array<double, 4> ampere_turns{};
  for (std::size_t i = 0; i < ring.windings.size(); ++i)
    ampere_turns[i] = ring.windings[i].turns * ring.windings[i].conducting_a;
  return mmf_spans(std::span(ampere_turns).first(ring.windings.size()));
}

// A winding's resistance in direct current, one half of a centre tap, for
// copper of resistivity rho_ohm_m.
double dc_resistance_ohm(const Winding& w, double rho_ohm_m) {
  return rho_ohm_m * w.length_m / (w.wire.copper_area_mm2() * 1e-6);
}

// The copper of every winding at temp_c: R_dc, F_R at the switching
// frequency, and I²·F_R·R_dc; their sum. A winding without current loses
// nothing and has no F_R (its layers sit in no MMF of their own).
double copper_at(const Sizing& d, const std::vector<MmfSpan>& spans, double temp_c,
                 RingAdvice& ring) {
  const double rho = copper_resistivity(temp_c);
  const double skin = skin_depth_mm(d.inputs.f_khz, temp_c);
  double total = 0;
  for (std::size_t i = 0; i < ring.windings.size(); ++i) {
    Winding& w = ring.windings[i];
    w.copper_temp_c = temp_c;
    w.resistance_ohm = dc_resistance_ohm(w, rho);
    const MmfSpan& span = spans[i];
    if (span.inner == span.outer) {
      w.fr = w.r_ac_ohm = kNotComputed;
      w.loss_w = 0;
      continue;
    }
    const double delta = dowell_delta(w.wire.nominal_mm, skin, w.porosity);
    w.fr = winding_fr(delta, w.layers, span.inner, span.outer);
    w.r_ac_ohm = w.fr * w.resistance_ohm;
    w.loss_w = w.halves * w.rms_a * w.rms_a * w.r_ac_ohm;
    total += w.loss_w;
  }
  return total;
}

// The copper's loss at temp_c without F_R: what no later count, nor any
// temperature at or above this one, goes below.
double dc_copper_at(double temp_c, const RingAdvice& ring) {
  const double rho = copper_resistivity(temp_c);
  double total = 0;
  for (const Winding& w : ring.windings)
    total += w.halves * w.rms_a * w.rms_a * dc_resistance_ohm(w, rho);
  return total;
}

// The build on the outer edge, coating included: each winding laid again
// around the outside, where its wires spread over a longer circumference, in
// as many layers as they need there; the tape over the primary.
double outer_build_mm(const Sizing& d, const RingAdvice& ring) {
  double build = d.options.coat_mm;
  for (const Winding& w : ring.windings) {
    const double od = w.wire.overall_mm;
    const double around = std::numbers::pi * (ring.ring.outer_d_mm + 2 * build + od);
    const double per_layer = std::max(1.0, std::floor(around / od));
    const double wires = static_cast<double>(w.turns) * w.halves * w.wire.strands;
    build += std::ceil(wires / per_layer) * od;
    if (w.number == 0) build += d.tape_mm;
  }
  return build;
}

// With a warning: the flux density that gives kPvSuggestedMwCm3 at the core's
// steady temperature, kept below the saturation limit, and the primary turns it needs.
void suggest_flux_density(const Sizing& d, const RingAdvice& ring, Thermal& thermal) {
  // The mean flux density that keeps the hole's below the limit.
  double b = d.saturation_limit_t / hole_flux_ratio(ring.ring.outer_d_mm, ring.ring.inner_d_mm);
  // The loss is the told end's, whose flux density is p.b_t/b_actual of B at the top with D = 1.
  const OperatingPoint& p = ring.ends[end_index(ring.told_end)];
  if (d.loss_row != nullptr && std::isfinite(thermal.pv_mw_cm3) && p.b_t > 0)
    b = std::min(b, b_for_square_wave_loss(*d.loss_row, d.inputs.f_khz,
                                           kPvSuggestedMwCm3 * 1000 / p.idle_factor,
                                           thermal_data_temp(d, thermal.core_temp_c)) *
                        ring.b_actual_t / p.b_t);
  if (!(b > 0 && std::isfinite(b))) return;
  const double turns = ring.calculator.w_primary * d.inputs.b_max_t / b;
  if (!(turns <= kMaxTurns)) return;
  const int whole = static_cast<int>(whole_primary_turns(turns));
  // Only a lower flux density than the count kept gives is worth saying.
  if (whole <= ring.windings.front().turns) return;
  thermal.suggested_b_t = b;
  thermal.suggested_turns = whole;
}

// Whether steady state a runs hotter than b: a runaway before a settled state.
bool hotter(const SteadyState& a, const SteadyState& b) {
  if (a.runaway() != b.runaway()) return a.runaway();
  return a.temp_c > b.temp_c;
}

// The steady state of core and copper (thermal.h), at each end of the supply's
// range, the hotter told: the build and the surface
// it gives, the temperature, and the losses there; the effective dimensions
// are the ring's, worked out before. The copper's temperature is the core's:
// the windings lie on it.
void heat(const Sizing& d, RingAdvice& ring) {
  Thermal& thermal = *ring.thermal;
  const Ring& r = ring.ring;
  thermal.loss_too_high = thermal.rise_too_high = false;
  if (d.loss_row != nullptr) {
    const LossRow& row = *d.loss_row;
    const std::vector<MmfSpan> spans = winding_spans(ring);
    const double ve_m3 = thermal.core.ve_mm3 * 1e-9;
    const double f = d.inputs.f_khz;
    thermal.build_in_mm = d.options.coat_mm + ring.fit.build_mm;
    thermal.build_out_mm = outer_build_mm(d, ring);
    thermal.surface_cm2 =
        build_surface_cm2(r.outer_d_mm, r.height_mm, thermal.build_out_mm, thermal.build_in_mm);
    // The steady state at one end, its currents set.
    const auto steady_at = [&](SupplyEnd end) {
      const OperatingPoint& p = ring.ends[end_index(end)];
      set_rms(ring, end);
      const double pv_scale = square_wave_loss_scale(row, f, p.b_t) * p.idle_factor;
      const auto loss_w_at = [&](double temp_c) {
        return pv_scale * row.temperature_factor(temp_c) * ve_m3 +
               copper_at(d, spans, temp_c, ring);
      };
      return steady_state(
          {d.options.ambient_c, thermal.surface_cm2, d.options.material->temperatures}, loss_w_at);
    };
    ring.told_end = SupplyEnd::top;
    SteadyState steady = steady_at(SupplyEnd::top);
    if (ring.ends[1].u1_v != ring.ends[0].u1_v || ring.ends[1].duty != ring.ends[0].duty) {
      const SteadyState bottom = steady_at(SupplyEnd::bottom);
      if (hotter(bottom, steady)) {
        steady = bottom;
        ring.told_end = SupplyEnd::bottom;
      }
    }
    set_rms(ring, ring.told_end);
    const OperatingPoint& told = ring.ends[end_index(ring.told_end)];
    thermal.iterations = steady.iterations;
    thermal.steady = steady.end;
    thermal.delta_t_k = steady.delta_t_k;
    thermal.core_temp_c = steady.temp_c;
    // A runaway stops outside the data; its losses are told where the data end.
    const double at = thermal_data_temp(d, steady.temp_c);
    const double pv_w_m3 = square_wave_loss_density(row, f, told.b_t, at) * told.idle_factor;
    thermal.pv_mw_cm3 = pv_w_m3 / 1000;
    thermal.core_loss_w = pv_w_m3 * ve_m3;
    ring.copper_loss_w = copper_at(d, spans, at, ring);
    thermal.total_loss_w = thermal.core_loss_w + ring.copper_loss_w;
    thermal.loss_too_high = thermal.pv_mw_cm3 > kPvWarnMwCm3;
    thermal.rise_too_high = thermal.runaway() || thermal.delta_t_k > d.options.max_rise_k;
  }
  thermal.suggested_b_t = kNotComputed;
  thermal.suggested_turns = 0;
  // The flux density's own warnings; a ring too hot at its least loss gains nothing from more
  // turns.
  if (thermal.loss_too_high || ring.saturates) suggest_flux_density(d, ring, thermal);
}

// The primary's inductance and magnetizing current, with the ferrite's μi.
void magnetize(const Sizing& d, RingAdvice& ring) {
  const Ferrite* ferrite = d.options.material ? &*d.options.material : nullptr;
  if (ferrite == nullptr || !(ferrite->mu_i > 0) || !(ring.thermal->core.le_mm > 0)) return;
  const EffectiveDimensions& core = ring.thermal->core;
  Magnetizing& m = ring.magnetizing.emplace();
  m.al_nh = al_nh(ferrite->mu_i, core.ae_mm2, core.le_mm);
  m.lm_mh = lm_mh(m.al_nh, ring.windings.front().turns);
  m.lm_range = lm_range_mh(m.lm_mh);
  m.im_peak_a = im_peak_a(ring.calculator.u_primary, d.inputs.f_khz, m.lm_mh);
  m.im_share = m.im_peak_a / ring.calculator.i_primary;
  // At the steady temperature the core runs at, μi is the maker's curve's there.
  const Thermal& t = *ring.thermal;
  if (!std::isfinite(t.pv_mw_cm3) || t.runaway()) return;
  const double mu_warm = mu_i_at(*ferrite, t.core_temp_c);
  if (!(mu_warm > 0)) return;
  m.warm_temp_c = t.core_temp_c;
  m.warm_mu_i = mu_warm;
  m.warm_lm_mh = lm_mh(al_nh(mu_warm, core.ae_mm2, core.le_mm), ring.windings.front().turns);
  m.warm_im_peak_a = im_peak_a(ring.calculator.u_primary, d.inputs.f_khz, m.warm_lm_mh);
}

// Without core loss data: the copper's own steady state over the surface of
// the real build, its loss at the temperature it causes; too hot above the
// allowed rise, or where it does not settle below what enamel survives.
void heat_copper_alone(const Sizing& d, RingAdvice& ring) {
  const Ring& r = ring.ring;
  const double build_in = d.options.coat_mm + ring.fit.build_mm;
  const double surface =
      build_surface_cm2(r.outer_d_mm, r.height_mm, outer_build_mm(d, ring), build_in);
  const std::vector<MmfSpan> spans = winding_spans(ring);
  const auto loss_w_at = [&](double temp_c) { return copper_at(d, spans, temp_c, ring); };
  const SteadyState steady =
      steady_state({d.options.ambient_c,
                    surface,
                    {-std::numeric_limits<double>::infinity(), kWindingTempRange.high}},
                   loss_w_at);
  ring.copper_rise_k = steady.delta_t_k;
  ring.copper_too_hot = steady.runaway() || steady.delta_t_k > d.options.max_rise_k;
}

// The copper of windings laid, at the winding temperature or, with loss
// data, at the steady state; the primary's inductance.
void finish_winding(const Sizing& d, RingAdvice& ring) {
  // With loss data the steady state sets every winding's copper anew.
  ring.copper_rise_k = kNotComputed;
  ring.copper_too_hot = false;
  if (!ring.thermal || d.loss_row == nullptr) {
    ring.told_end = larger_duty_end(ring);
    set_rms(ring, ring.told_end);
    heat_copper_alone(d, ring);
    ring.copper_loss_w = copper_at(d, winding_spans(ring), d.options.winding_temp_c, ring);
  }
  ring.magnetizing.reset();
  if (!ring.thermal) return;
  heat(d, ring);
  magnetize(d, ring);
}

// The ring wound with a primary of n1 turns: turns, fit and wire, and its copper.
void wind(const Sizing& d, int n1, RingAdvice& ring) {
  set_turns(d, n1, ring);
  set_range(d, ring);
  lay_windings(d, ring);
  finish_winding(d, ring);
}

// The last count of lo…hi whose windings fit, or lo − 1 when none does. More
// primary turns never mean fewer secondary turns, so the counts that fit come
// first and the last of them is found by halving.
int last_fitting(const Sizing& d, int lo, int hi, RingAdvice& ring) {
  const auto fits = [&](int n1) {
    set_turns(d, n1, ring);
    lay_windings(d, ring);
    return ring.fits();
  };
  if (!fits(lo)) return lo - 1;
  if (fits(hi)) return hi;
  while (hi - lo > 1) {  // fits(lo), not fits(hi)
    const int middle = lo + (hi - lo) / 2;
    (fits(middle) ? lo : hi) = middle;
  }
  return lo;
}

// With loss data, the count of the least total loss at its steady state among
// `counts` (ascending); when every count runs away, the least loss where each
// left the data. The copper's DC loss at the ambient never falls as the turns
// grow, and neither F_R ≥ 1 nor a warmer copper lowers it, so once it alone
// reaches the least total so far no later count can do better.
int least_loss(const Sizing& d, const std::vector<int>& counts, RingAdvice& ring) {
  int best = counts.front();
  int best_runaway = counts.front();
  double least = std::numeric_limits<double>::infinity();
  double least_runaway = least;
  for (const int n1 : counts) {
    set_turns(d, n1, ring);
    lay_windings(d, ring);
    // The end of the smaller duty: its copper is the least either end may tell.
    set_rms(ring, larger_duty_end(ring) == SupplyEnd::top ? SupplyEnd::bottom : SupplyEnd::top);
    if (dc_copper_at(d.options.ambient_c, ring) >= least) break;
    finish_winding(d, ring);
    const double total = ring.thermal->total_loss_w;
    if (ring.thermal->runaway()) {
      if (total < least_runaway) std::tie(least_runaway, best_runaway) = std::pair(total, n1);
    } else if (total < least) {
      std::tie(least, best) = std::pair(total, n1);
    }
  }
  return std::isfinite(least) ? best : best_runaway;
}

// The primary count (see advice.h). Each test narrows the counts; where none
// passes one, the ring keeps the count nearest to passing it: the first count
// when none fits, the smallest worst deviation (the smallest count of a tie),
// the fewest flux density, the least loss.
void search_turns(const Sizing& d, RingAdvice& ring) {
  const double w1 = ring.calculator.w_primary;
  const int lo = static_cast<int>(whole_primary_turns(w1));
  const int hi = std::max(lo, static_cast<int>(std::floor(4 * w1 + kWholeTolerance)));
  const int last = last_fitting(d, lo, hi, ring);
  ring.search = {lo, std::max(last, lo)};
  if (last < lo) return wind(d, lo, ring);

  std::vector<int> within;
  int nearest = lo;
  double nearest_off = std::numeric_limits<double>::infinity();
  for (int n1 = lo; n1 <= last; ++n1) {
    set_turns(d, n1, ring);
    if (ring.within_tolerance) within.push_back(n1);
    if (std::abs(ring.worst_deviation_pct) < nearest_off) {
      nearest_off = std::abs(ring.worst_deviation_pct);
      nearest = n1;
    }
  }
  if (within.empty()) return wind(d, nearest, ring);

  // The flux density falls as the count grows: the counts below the limit are the last ones.
  const double hole = hole_flux_ratio(ring.ring.outer_d_mm, ring.ring.inner_d_mm);
  std::vector<int> unsaturated;
  for (const int n1 : within)
    if (d.inputs.b_max_t * w1 / n1 * hole < d.saturation_limit_t) unsaturated.push_back(n1);
  if (unsaturated.empty()) return wind(d, within.back(), ring);

  wind(d, d.loss_row != nullptr ? least_loss(d, unsaturated, ring) : unsaturated.front(), ring);
}

LossEstimate loss_estimate(const Inputs& inputs, const Options& options) {
  const Ferrite* ferrite = options.material ? &*options.material : nullptr;
  if (ferrite == nullptr) return LossEstimate::no_material;
  if (ferrite->rows.empty()) return LossEstimate::no_data_for_material;
  if (!(inputs.f_khz > 0 && loss_row(*ferrite, inputs.f_khz) != nullptr))
    return LossEstimate::no_data_for_frequency;
  // The steady state starts from the ambient, which the data must hold.
  if (!ferrite->temperatures.holds(options.ambient_c)) return LossEstimate::no_data_for_ambient;
  return LossEstimate::estimated;
}

// Whether a standard ring is made in the chosen material; where the makers'
// catalogues do not say, it may be.
bool made_in(const Options& options, const Ring& ring) {
  return !options.material || series_made_in(ring.series, options.material->name) != MadeIn::no;
}

// The wire a winding needs: the calculator's, thickened by √(I_RMS/I) where
// the RMS current it carries at the largest duty (the exact turns' ratio
// before they are whole) is above the calculator's I, its current density
// kept. Only the primary's can be: a secondary carries at most its load's.
double required_wire_mm(const Sizing& d, const RingAdvice& ring, const Winding& w) {
  if (w.number != 0 || !(w.current_a > 0)) return w.wire_exact_mm;
  const double w1 = ring.calculator.w_primary;
  double ampere_turns = 0;
  for (const Winding& s : ring.windings)
    if (s.number != 0) ampere_turns += s.turns_needed * s.current_a;
  const double rms = winding_rms_a(ampere_turns / w1, pwm(d) ? d.options.converter.duty_max : 1, 1);
  const double wire = w.wire_exact_mm * std::sqrt(std::max(1.0, rms / w.current_a));
  return std::min(wire, kMaxWireMm);
}

// The calculator on the ring, and the wire of each winding when it can be wound.
RingAdvice prepare_ring(const Sizing& d, const Ring& ring) {
  RingAdvice advice;
  advice.ring = ring;
  advice.made_in_material = made_in(d.options, ring);
  if (d.options.material) advice.maker_part = maker_part(ring, d.options.material->name);
  if (d.options.material) {
    advice.thermal.emplace();
    if (proper_ring(ring))
      advice.thermal->core = effective_dimensions(ring.outer_d_mm, ring.inner_d_mm, ring.height_mm);
  }
  run_calculator(design_inputs(d.inputs, ring), advice);
  if (advice.verdict != Verdict::adequate) return advice;
  advice.windings = calculated_windings(d, advice.calculator);
  if (!windable(d, advice)) return advice;
  for (Winding& w : advice.windings) {
    const double required = required_wire_mm(d, advice, w);
    w.wire = w.number != 0 && d.insulation == Insulation::triple_insulated
                 ? choose_tiw(required, d.skin_mm)
                 : choose_wire(required, d.skin_mm, d.options.grade);
  }
  advice.wound = true;
  return advice;
}

RingAdvice advise_ring(const Sizing& d, const Ring& ring) {
  RingAdvice advice = prepare_ring(d, ring);
  if (advice.wound) search_turns(d, advice);
  return advice;
}

// The limit B stays below: the material's, or the general one of power ferrites.
std::pair<double, SaturationSource> saturation_limit(const Options& options) {
  if (options.material.has_value() && options.material->bsat_100c_t > 0)
    return {kSaturationShare * options.material->bsat_100c_t, SaturationSource::material};
  double lowest = std::numeric_limits<double>::infinity();
  for (const Ferrite& f : ferrites())
    if (f.bsat_100c_t > 0) lowest = std::min(lowest, f.bsat_100c_t);
  return {kSaturationShare * lowest, SaturationSource::general};
}

// The advice before its rings: what was asked, the skin depth, the loss
// estimate and the saturation limit.
Advice design_wide(const Inputs& inputs, const Options& options) {
  assert(kKuRange.holds(options.ku) && (options.grade == 1 || options.grade == 2));
  assert(kWindingTempRange.holds(options.winding_temp_c) && kCoatRange.holds(options.coat_mm));
  assert(kAmbientRange.holds(options.ambient_c) && kMaxRiseRange.holds(options.max_rise_k));
  assert(kToleranceRange.holds(options.tolerance_pct) && kLeadsRange.holds(options.leads_mm));
  assert(kTapeLayersRange.holds(options.tape.layers) &&
         kTapeThicknessRange.holds(options.tape.thickness_mm));
  assert(kDutyMaxRange.holds(options.converter.duty_max) &&
         kDiodeDropRange.holds(options.converter.diode_drop_v));
  Advice advice;
  advice.inputs = inputs;
  advice.options = options;
  if (inputs.f_khz > 0 && std::isfinite(inputs.f_khz))
    advice.skin_depth_mm = skin_depth_mm(inputs.f_khz, options.winding_temp_c);
  advice.loss_estimate = loss_estimate(inputs, options);
  std::tie(advice.saturation_limit_t, advice.saturation_source) = saturation_limit(options);
  // The primary is fed from the supply; above the ES1 limit what people touch
  // needs reinforced insulation from it.
  const double supply = inputs.u_supply_v;
  advice.reinforced_required = supply > 0 && std::isfinite(supply) && reinforced_required(supply);
  advice.insulation = options.insulation.value_or(
      advice.reinforced_required ? Insulation::triple_insulated : Insulation::none);
  if (advice.reinforced_required) advice.reinforced = reinforced_insulation(supply);
  return advice;
}

// What the rings of the design share, once the advice has its skin depth, loss
// estimate and saturation limit.
Sizing sizing_of(const Advice& advice) {
  const Options& options = advice.options;
  return {advice.inputs,
          options,
          advice.skin_depth_mm,
          advice.loss_estimate == LossEstimate::estimated
              ? loss_row(*options.material, advice.inputs.f_khz)
              : nullptr,
          advice.saturation_limit_t,
          advice.insulation,
          advice.insulation == Insulation::tape ? tape_build_mm(options.tape) : 0,
          engine::primary_voltage(options.converter.supply_min(advice.inputs.u_supply_v))};
}

// Faults last, the others by overall power; ties keep the order they came in.
bool listed_before(const RingAdvice& a, const RingAdvice& b) {
  const bool a_fault = a.verdict == Verdict::error || std::isnan(a.calculator.p_overall);
  const bool b_fault = b.verdict == Verdict::error || std::isnan(b.calculator.p_overall);
  if (a_fault != b_fault) return b_fault;
  return !a_fault && a.calculator.p_overall < b.calculator.p_overall;
}

// The recommendation, or why there is none: the tests in turn, each on the
// rings that passed the ones before. The ring that came nearest passed every
// test before the first that none passed.
void recommend(Advice& advice) {
  using Test = bool (*)(const RingAdvice&);
  struct Stage {
    Test test;
    Shortfall failed_by_all;
  };
  static constexpr Stage kStages[] = {
      {[](const RingAdvice& r) { return r.verdict == Verdict::adequate; },
       Shortfall::no_adequate_ring},
      {[](const RingAdvice& r) { return r.made_in_material; }, Shortfall::not_made_in_material},
      {[](const RingAdvice& r) { return r.fits(); }, Shortfall::windings_do_not_fit},
      {[](const RingAdvice& r) { return r.within_tolerance; }, Shortfall::outputs_off_tolerance},
      {[](const RingAdvice& r) { return !r.saturates; }, Shortfall::saturates},
      {[](const RingAdvice& r) { return r.within_rise(); }, Shortfall::too_hot},
  };
  std::vector<std::size_t> passing(advice.rings.size());
  std::iota(passing.begin(), passing.end(), std::size_t{0});
  advice.shortfall = Shortfall::none;
  advice.closest.reset();
  for (const Stage& stage : kStages) {
    std::vector<std::size_t> next;
    for (const std::size_t i : passing)
      if (stage.test(advice.rings[i])) next.push_back(i);
    if (next.empty()) {
      advice.shortfall = stage.failed_by_all;
      if (!passing.empty() && &stage != &kStages[0]) advice.closest = passing.front();
      break;
    }
    passing = std::move(next);
  }
  if (advice.shortfall == Shortfall::none) {
    // A ring its maker lists in the material (or one not known to be unlisted:
    // the user's own, a К ring) before a smaller one the makers' lists lack.
    const auto listed = std::find_if(passing.begin(), passing.end(), [&](std::size_t i) {
      return advice.rings[i].maker_part.listing != Listing::not_listed;
    });
    advice.recommended = advice.closest = listed != passing.end() ? *listed : passing.front();
  } else if (advice.rings.empty()) {
    advice.shortfall = Shortfall::no_rings;
  } else if (std::all_of(advice.rings.begin(), advice.rings.end(),
                         [](const RingAdvice& r) { return r.verdict == Verdict::error; })) {
    advice.shortfall = Shortfall::calculator_failed;
  }
}

}  // namespace

double hole_flux_ratio(double outer_d_mm, double inner_d_mm) {
  assert(outer_d_mm > inner_d_mm && inner_d_mm > 0);
  return (outer_d_mm - inner_d_mm) / (inner_d_mm * std::log(outer_d_mm / inner_d_mm));
}

double lowest_supply_v() {
  // U1 = U/2 − 1.6 V in the calculator's own arithmetic: at no supply it is
  // the drop alone, and the supply must make up twice that.
  return -2 * engine::primary_voltage(0);
}

InputProblem input_problem(const Inputs& inputs, const Converter& converter) {
  // The bottom of the range above its top: no range at all.
  const double lowest = converter.supply_min(inputs.u_supply_v);
  if (lowest > inputs.u_supply_v) return InputProblem::supply_range_reversed;
  // A primary voltage within the rounding of Usupply/2 is no voltage at all,
  // and under PWM the lowest supply sets the secondaries.
  const double u1 = engine::primary_voltage(lowest);
  if (!(u1 > lowest / 2 * std::numeric_limits<double>::epsilon()))
    return InputProblem::supply_too_low;
  if (std::none_of(inputs.loads.begin(), inputs.loads.end(),
                   [](const Load& load) { return load.current_a > 0; }))
    return InputProblem::no_load_power;
  if (!kFrequencyRange.holds(inputs.f_khz)) return InputProblem::frequency_out_of_range;
  return InputProblem::none;
}

engine::DesignInputs design_inputs(const Inputs& inputs, const Ring& ring) {
  const std::array<Load, 3>& l = inputs.loads;
  return {.b_max = inputs.b_max_t,
          .u_load1 = l[0].voltage_v,
          .u_load2 = l[1].voltage_v,
          .u_load3 = l[2].voltage_v,
          .u_supply = inputs.u_supply_v,
          .core_outer_d = ring.outer_d_mm,
          .core_inner_d = ring.inner_d_mm,
          .core_height = ring.height_mm,
          .i_load1 = l[0].current_a,
          .i_load2 = l[1].current_a,
          .i_load3 = l[2].current_a,
          .f_khz = inputs.f_khz};
}

Advice advise(const Inputs& inputs, const Options& options, std::span<const Ring> rings) {
  Advice advice = design_wide(inputs, options);
  const Sizing sizing = sizing_of(advice);
  advice.rings.reserve(rings.size());
  for (const Ring& ring : rings) advice.rings.push_back(advise_ring(sizing, ring));
  std::stable_sort(advice.rings.begin(), advice.rings.end(), listed_before);
  recommend(advice);
  return advice;
}

Advice wind_ring(const Inputs& inputs, const Options& options, const Ring& ring, int n1) {
  assert(n1 >= 1);
  Advice advice = design_wide(inputs, options);
  const Sizing sizing = sizing_of(advice);
  RingAdvice& r = advice.rings.emplace_back(prepare_ring(sizing, ring));
  if (r.wound) {
    r.search = {n1, n1};
    wind(sizing, n1, r);
  }
  recommend(advice);
  return advice;
}

}  // namespace advice
