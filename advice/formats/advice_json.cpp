/*
 * Turns a finished ReportRequest into one JSON text through a JsonWriter: advice_json opens the
 * top object, request_json writes the inputs, options, converter, insulation and material, then
 * each listed ring goes through ring_json, which nests its operating points, thermal data,
 * warnings and windings. Each helper writes keys into whatever object or array is open, so its
 * opens and closes must pair in the order shown. Enum values become fixed keys through small
 * switch helpers.
 */
#include "advice/formats/advice_json.h"

#include <cmath>
#include <optional>

#include "advice/formats/json_writer.h"
#include "advice/options/choices.h"
#include "advice/words/text.h"
#include "engine/float_chars.h"

namespace advice {

namespace {

// Verdict::error breaks out of the switch, so it and any value the switch does not name end at the
// final return of "error".
std::string_view verdict_key(Verdict verdict) {
  switch (verdict) {
    case Verdict::adequate:
      return "adequate";
    case Verdict::too_small:
      return "too_small";
    case Verdict::error:
      break;
  }
  return "error";
}

// Shortfall::none, and any value not named, yields an empty view, which advice_json turns into a
// false condition for string_if.
std::string_view shortfall_key(Shortfall shortfall) {
  switch (shortfall) {
    case Shortfall::none:
      break;
    case Shortfall::no_rings:
      return "no_rings";
    case Shortfall::calculator_failed:
      return "calculator_failed";
    case Shortfall::no_adequate_ring:
      return "no_adequate_ring";
    case Shortfall::not_made_in_material:
      return "not_made_in_material";
    case Shortfall::windings_do_not_fit:
      return "windings_do_not_fit";
    case Shortfall::outputs_off_tolerance:
      return "outputs_off_tolerance";
    case Shortfall::saturates:
      return "saturates";
    case Shortfall::too_hot:
      return "too_hot";
  }
  return {};
}

// The converter assumed, in the words of the command line's options.
void converter_json(JsonWriter& json, const Advice& advice) {
  // The upper end of the supply range is the input voltage itself; the lower end is derived from
  // it by the converter's supply_min.
  const Converter& c = advice.options.converter;
  json.key("converter");
  json.open_object();
  json.string("regulation", choice_name(kRegulationChoices, c.regulation));
  json.number("supply_min_v", c.supply_min(advice.inputs.u_supply_v));
  json.number("supply_max_v", advice.inputs.u_supply_v);
  json.number("duty_max", c.duty_max);
  json.string("rectifier", choice_name(kRectifierChoices, c.rectifier));
  json.number("diode_drop_v", c.diode_drop_v);
  json.close();
}

// The construction and, where reinforced insulation is needed, what it asks.
void insulation_json(JsonWriter& json, const Advice& advice) {
  json.key("insulation");
  json.open_object();
  json.string("construction", choice_name(kInsulationChoices, advice.insulation));
  json.boolean("reinforced_required", advice.reinforced_required);
  const std::optional<ReinforcedInsulation>& r = advice.reinforced;
  // Without reinforced figures the three numbers are still written, as kNotComputed, and the
  // source goes to string_if with false.
  json.number("creepage_mm", r ? r->creepage_mm : kNotComputed);
  json.number("clearance_mm", r ? r->clearance_mm : kNotComputed);
  json.number("test_voltage_v", r ? r->test_voltage_v : kNotComputed);
  json.string_if("source", r.has_value(),
                 r ? reinforced_tables_text() + "; " + reinforced_conditions_text() : "");
  // The tape members appear only for a tape construction, so the keys of this object vary with the
  // construction.
  if (advice.insulation == Insulation::tape) {
    json.integer("tape_layers", advice.options.tape.layers);
    json.number("tape_thickness_mm", advice.options.tape.thickness_mm);
  }
  json.close();
}

// The converter at the top and the bottom of the supply's range, and which
// end the losses and temperature are told at; null members for a ring not wound.
void operating_points_json(JsonWriter& json, const RingAdvice& r) {
  json.string_if("told_end", r.wound, r.told_end == SupplyEnd::top ? "top" : "bottom");
  json.key("operating_points");
  json.open_array();
  for (const SupplyEnd end : {SupplyEnd::top, SupplyEnd::bottom}) {
    // ends holds the top end at index 0 and the bottom at 1; the loop writes them in that fixed
    // order.
    const OperatingPoint& p = r.ends[end == SupplyEnd::top ? 0 : 1];
    json.open_object();
    json.string("end", end == SupplyEnd::top ? "top" : "bottom");
    json.number("u1_v", r.wound ? p.u1_v : kNotComputed);
    json.number("duty", r.wound ? p.duty : kNotComputed);
    json.number("b_t", r.wound ? p.b_t : kNotComputed);
    json.number("idle_loss_factor", r.wound ? p.idle_factor : kNotComputed);
    json.close();
  }
  json.close();
}

void winding_json(JsonWriter& json, const Winding& w, bool wound, double leads_mm) {
  json.open_object();
  // Winding number 0 is the primary; any other number is appended to the word, so 2 gives
  // "secondary2".
  json.string("name", w.number == 0 ? "primary" : "secondary" + std::to_string(w.number));
  json.number("turns_exact", w.turns_exact);
  json.integer_if("turns", wound, w.turns);
  json.number("u_target_v", w.u_target_v);
  json.number("u_actual_v", w.u_actual_v);
  json.number("deviation_pct", w.deviation_pct);
  json.number("current_a", w.current_a);
  json.number("drop_v", w.drop_v);
  json.number("turns_needed", w.turns_needed);
  json.integer("halves", w.halves);
  json.number("conducting_a", w.conducting_a);
  json.number("rms_a", w.rms_a);
  json.number("u_actual_min_v", w.u_actual_min_v);
  json.number("deviation_min_pct", w.deviation_min_pct);
  json.number("duty_at_min", w.duty_at_min);
  json.number("duty_at_max", w.duty_at_max);
  json.number("wire_exact_mm", w.wire_exact_mm);
  // The chosen wire's fields mean something only once the ring is wound; before that they go out
  // as kNotComputed or through the _if writers.
  json.number("wire_mm", wound ? w.wire.nominal_mm : kNotComputed);
  json.integer_if("strands", wound, w.wire.strands);
  json.number("overall_d_mm", wound ? w.wire.overall_mm : kNotComputed);
  json.number("insulated_d_mm", wound ? w.wire.overall_mm : kNotComputed);
  json.boolean("triple_insulated", wound && w.wire.triple_insulated);
  json.integer_if("layers", wound, w.layers);
  json.number("length_m", w.length_m);
  json.number("leads_mm", wound ? leads_mm : kNotComputed);
  json.number("cut_m", w.cut_m);
  json.number("copper_temp_c", w.copper_temp_c);
  json.number("resistance_ohm", w.resistance_ohm);
  json.number("porosity", w.porosity);
  json.number("fr", w.fr);
  json.number("r_ac_ohm", w.r_ac_ohm);
  json.number("loss_w", w.loss_w);
  json.close();
}

std::string_view steady_key(SteadyEnd end) {
  switch (end) {
    case SteadyEnd::settled:
      return "settled";
    case SteadyEnd::left_range:
      return "left_range";
    case SteadyEnd::did_not_settle:
      break;
  }
  return "did_not_settle";
}

// The core, the steady state and the magnetizing current; null where not
// worked out, so that every ring has the same members.
void thermal_json(JsonWriter& json, const RingAdvice& r) {
  // A default Thermal stands in when none was worked out, so the members below can read from t
  // without each checking r.thermal.
  const Thermal none;
  const Thermal& t = r.thermal ? *r.thermal : none;
  // A finite loss density marks a steady state that was worked out; the iteration count, its end
  // and the runaway flag are gated on it.
  const bool steady = std::isfinite(t.pv_mw_cm3);
  json.number("le_mm", r.thermal ? t.core.le_mm : kNotComputed);
  json.number("ae_mm2", r.thermal ? t.core.ae_mm2 : kNotComputed);
  // Ve is kept in mm³ and written in cm³: 4175 mm³ becomes 4.175.
  json.number("ve_cm3", r.thermal ? t.core.ve_mm3 / 1000 : kNotComputed);
  json.number("build_in_mm", t.build_in_mm);
  json.number("build_out_mm", t.build_out_mm);
  json.number("surface_cm2", t.surface_cm2);
  json.number("core_temp_c", t.core_temp_c);
  json.number("delta_t_k", t.delta_t_k);
  json.integer_if("iterations", steady, t.iterations);
  json.string_if("steady_state", steady, steady_key(t.steady));
  json.boolean("thermal_runaway", steady && t.runaway());
  json.number("pv_mw_cm3", t.pv_mw_cm3);
  json.number("core_loss_w", t.core_loss_w);
  json.number("total_loss_w", t.total_loss_w);
  json.number("suggested_b_t", t.suggested_b_t);
  // The suggested turns are written only beside a finite suggested flux density.
  json.integer_if("suggested_turns", std::isfinite(t.suggested_b_t), t.suggested_turns);
  // value_or gives a default Magnetizing when none exists; the tolerance and the Lm range are
  // gated on r.magnetizing itself.
  const Magnetizing m = r.magnetizing.value_or(Magnetizing{});
  json.number("al_nh", m.al_nh);
  json.number("lm_mh", m.lm_mh);
  json.number("lm_tolerance_pct", r.magnetizing ? kAlTolerancePct : kNotComputed);
  json.number("lm_min_mh", r.magnetizing ? m.lm_range.low_mh : kNotComputed);
  json.number("lm_max_mh", r.magnetizing ? m.lm_range.high_mh : kNotComputed);
  json.number("im_peak_a", m.im_peak_a);
  json.number("im_share", m.im_share);
  json.number("warm_temp_c", m.warm_temp_c);
  json.number("warm_mu_i", m.warm_mu_i);
  json.number("warm_lm_mh", m.warm_lm_mh);
  json.number("warm_im_peak_a", m.warm_im_peak_a);
}

// The material asked for: its data as the advice uses them.
void material_json(JsonWriter& json, const Ferrite* material) {
  // With no material the key is written as null and no object is opened, so nothing needs closing.
  if (material == nullptr) return json.null("material");
  json.key("material");
  json.open_object();
  json.string("name", material->name);
  json.string("source", material->source);
  json.number("bsat_100c_t", material->bsat_100c_t);
  json.number("mu_i", material->mu_i);
  json.number("t_min_c", material->temperatures.low_c);
  json.number("t_max_c", material->temperatures.high_c);
  json.key("rows");
  json.open_array();
  for (const LossRow& row : material->rows) {
    json.open_object();
    json.number("f_min_khz", row.f_min_khz);
    json.number("f_max_khz", row.f_max_khz);
    json.number("k", row.k);
    json.number("alpha", row.alpha);
    json.number("beta", row.beta);
    json.number("ct0", row.ct0);
    json.number("ct1", row.ct1);
    json.number("ct2", row.ct2);
    json.number("fixed_temp_c", row.fixed_temp_c);
    json.close();
  }
  // The first close ends the rows array, the second the material object.
  json.close();
  json.close();
}

// Listing::unknown and any value not named end at "unknown".
std::string_view listing_key(Listing listing) {
  switch (listing) {
    case Listing::listed:
      return "listed";
    case Listing::not_listed:
      return "not_listed";
    case Listing::unknown:
      break;
  }
  return "unknown";
}

void ring_json(JsonWriter& json, const Advice& advice, const RingAdvice& r, bool recommended) {
  json.open_object();
  json.string("name", r.ring.name);
  json.string("series", series_name(r.ring.series));
  json.number("outer_d_mm", r.ring.outer_d_mm);
  json.number("inner_d_mm", r.ring.inner_d_mm);
  json.number("height_mm", r.ring.height_mm);
  json.string("verdict", verdict_key(r.verdict));
  // The error text is written only for an error verdict, so other rings lack this key.
  if (r.verdict == Verdict::error) json.string("error", r.error);
  const engine::DesignResults& c = r.calculator;
  json.number("p_load_w", c.p_load);
  json.number("p_used_w", c.p_used);
  json.number("s_core_cm2", c.s_core);
  json.number("s_window_cm2", c.s_window);
  json.number("p_overall_w", c.p_overall);
  json.number("u_primary_v", c.u_primary);
  json.number("i_primary_a", c.i_primary);
  json.boolean("made_in_material", r.made_in_material);
  // Maker listing and part number are written only when a material was asked for, and the part
  // number only for a listed part.
  if (advice.options.material) {
    json.string("maker_listing", listing_key(r.maker_part.listing));
    json.string_if("part_number", r.maker_part.listing == Listing::listed,
                   r.maker_part.part_number);
  }
  if (r.wound) {
    // The turns search range is reported only for a wound ring.
    json.key("turns_search");
    json.open_object();
    json.integer("n1_min", r.search.n1_min);
    json.integer("n1_max", r.search.n1_max);
    json.boolean("acceptable", r.acceptable());
    json.close();
  }
  json.number("b_actual_t", r.b_actual_t);
  json.number("b_hole_t", r.wound ? r.b_hole_t : kNotComputed);
  operating_points_json(json, r);
  json.boolean("saturates", r.wound && r.saturates);
  json.number("worst_deviation_pct", r.wound ? r.worst_deviation_pct : kNotComputed);
  json.boolean("range_off_tolerance", r.wound && r.range_off_tolerance);
  json.boolean("fits", r.fits());
  json.boolean("recommended", recommended);
  json.number("fill_ratio", r.fit.fill_ratio);
  json.number("copper_mm2", r.fit.copper_mm2);
  json.number("hole_mm", r.fit.hole_mm);
  json.number("hole_left_mm", r.fit.hole_left_mm);
  json.boolean("within_ku", r.wound && r.fit.within_ku);
  json.boolean("all_placed", r.wound && r.fit.all_placed);
  json.number("copper_loss_w", r.copper_loss_w);
  json.number("copper_rise_k", r.copper_rise_k);
  json.number("insulation_build_mm", r.wound ? r.fit.tape_mm : kNotComputed);
  json.number("insulation_mm2", r.fit.insulation_mm2);
  // thermal_json opens no object of its own: its members land directly in this ring's object.
  thermal_json(json, r);
  json.key("warnings");
  json.open_array();
  // warning_texts is given both the ring and the whole advice.
  for (const std::string& warning : warning_texts(r, advice)) {
    json.string(warning);
  }
  json.close();
  json.key("windings");
  json.open_array();
  // Every winding gets the same leads allowance from the options.
  for (const Winding& w : r.windings) winding_json(json, w, r.wound, advice.options.leads_mm);
  json.close();
  json.close();
}

void request_json(JsonWriter& json, const ReportRequest& request) {
  const Inputs& in = request.advice.inputs;
  json.key("inputs");
  json.open_object();
  json.number("b_max_t", in.b_max_t);
  json.number("u_supply_v", in.u_supply_v);
  json.number("f_khz", in.f_khz);
  json.key("loads");
  json.open_array();
  for (const Load& load : in.loads) {
    // Loads for which used() is false are left out of the array.
    if (!load.used()) continue;
    json.open_object();
    json.number("voltage_v", load.voltage_v);
    json.number("current_a", load.current_a);
    json.close();
  }
  json.close();
  json.close();
  const Options& o = request.advice.options;
  json.key("options");
  json.open_object();
  json.number("ku", o.ku);
  json.integer("grade", o.grade);
  json.number("winding_temp_c", o.winding_temp_c);
  json.number("coat_mm", o.coat_mm);
  json.number("ambient_c", o.ambient_c);
  json.number("max_rise_k", o.max_rise_k);
  json.boolean("all", request.all);
  json.close();
  // tolerance_pct is written after the options object closes, so it sits at the top level.
  json.number("tolerance_pct", o.tolerance_pct);
  converter_json(json, request.advice);
  insulation_json(json, request.advice);
  json.number("saturation_limit_t", request.advice.saturation_limit_t);
  json.string(
      "saturation_limit_source",
      request.advice.saturation_source == SaturationSource::material ? "material" : "general");
  // The options' optional material is passed on as a pointer, or nullptr when it is empty.
  material_json(json, o.material ? &*o.material : nullptr);
  const std::string_view note = loss_note(request.advice.loss_estimate);
  // string_if gets false for an empty note.
  json.string_if("loss_note", !note.empty(), note);
  // What the allowed rise was checked on: without core loss data, the copper alone.
  json.string("heat_checked", request.advice.loss_estimate == LossEstimate::estimated
                                  ? "core_and_copper"
                                  : "copper_only");
}

}  // namespace

std::string advice_json(const ReportRequest& request) {
  const Advice& advice = request.advice;
  JsonWriter json;
  // A ring by its place among the listed rings; null when it is none of them.
  const auto listed_place = [&](std::string_view name, std::optional<std::size_t> ring) {
    // Counts the listed rings before the given index to give its place in the written rings array:
    // with rings 0 to 3 and ring 1 not listed, ring 3 is place 2. An absent index, or a ring that
    // is not itself listed, gives integer_if false.
    const bool shown = ring && listed(advice.rings[*ring], request.all);
    std::size_t before = 0;
    for (std::size_t i = 0; shown && i < *ring; ++i)
      before += listed(advice.rings[i], request.all) ? 1 : 0;
    json.integer_if(name, shown, static_cast<long long>(before));
  };
  json.open_object();
  request_json(json, request);
  json.number("skin_depth_mm", advice.skin_depth_mm);
  listed_place("recommended", advice.recommended);
  const std::string_view shortfall = shortfall_key(advice.shortfall);
  json.string_if("shortfall", !shortfall.empty(), shortfall);
  listed_place("closest", advice.closest);
  json.key("rings");
  json.open_array();
  // Only rings that pass listed() with request.all are written, in advice.rings order, matching
  // the places listed_place counts.
  for (std::size_t i = 0; i < advice.rings.size(); ++i)
    if (listed(advice.rings[i], request.all))
      ring_json(json, advice, advice.rings[i], advice.recommended == i);
  json.close();
  json.close();
  return std::move(json).text();
}

}  // namespace advice
