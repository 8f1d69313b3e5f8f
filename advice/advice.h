// Advice on the transformer T2 for a list of rings: for each ring the
// calculator's own verdict and numbers, then standard wire, the whole turns
// that give every output its voltage, the fit of the windings in the hole, and
// the wire to cut with its resistance and copper loss. Nothing is printed;
// text.h and report.h put the records into words.
//
// The calculator runs unchanged (assess_core, then size_windings when
// adequate), so its numbers and faults are the window's to the bit. The advice
// beyond them is worked out only for a design one can wind: a proper ring
// (D > d > 0, h > 0), B > 0, f > 0, U1 > 0, no load below zero, and counts below
// kMaxTurns turns and kMaxWireMm of wire.
//
// The converter (converter.h, Options::converter): the calculator runs at the
// top of the supply's range. A secondary aims at its load's voltage plus the
// rectifier's drop, w2 being the exact turns for that at w1; without regulation
// N2 is rounded to nearest and the tolerance holds at the top, a range that
// moves an output beyond it at the bottom being flagged; under PWM N2 =
// ⌈N1·(U + drop)/(U1,min·Dmax)⌉ and every count is within the tolerance. A
// centre tap's two halves of N2 turns both lie in the hole.
//
// The operating points: the converter works at both ends of the supply's
// range, at the total duty D each end needs (1 without regulation; under PWM
// the largest any output needs there). With a choke-input filter each output
// draws its load current I flat: a winding carries ±I while the primary is
// driven and nothing while it idles, I·√D RMS; a centre tap's half carries I
// while its diode leads and I/2 while both share the choke's current,
// I·√(D/2 + (1 − D)/4). The primary carries the ampere-turns of the
// secondaries, ΣN2·I/N1, while driven: ΣN2·I/N1·√D RMS; F_R works on that
// balanced profile. The peak flux density at an end is B·(U1·D)/U1,max, B
// that of the whole turns at the top with D = 1; the core loses the
// square wave's Pv there times idle_loss_factor(D) (core_loss.h). The steady
// state is worked out at each end and the hotter one is told; the copper,
// without one, at the end of the larger duty. A winding's wire is the
// calculator's, thickened by √(I_RMS/I) where the current it really carries
// at the largest duty is above the calculator's I.
//
// Whole turns: the primary count N1 is searched from ⌈w1⌉ (w1 the calculator's
// exact count; the flux density B = Bmax·w1/N1 never exceeds Bmax) up to 4·w1,
// or until the windings no longer fit. Each secondary gets N2 = max(1,
// round-half-up(N1·w2/w1)) of its exact w2. A count is acceptable when every
// output is within the tolerance, the windings fit, B is below the saturation
// limit, and with loss data the ring settles within the allowed rise. Among the
// acceptable counts the one with the least total loss at its steady state wins,
// without loss data the smallest. Without an acceptable count the ring keeps
// the count that came nearest (see RingAdvice::search) and cannot be recommended.
//
// The copper loss of each winding is I²·F_R·R_dc: R_dc of its wire at the
// copper's temperature, F_R the skin and proximity factor of its layers by
// Dowell (proximity.h), an upper estimate for a ring.

//
// The flux density goes as 1/r across the ring: the calculator's B, over the
// geometric section (D − d)/2·h, is its mean, and at the hole it is
// B·(D − d)/(d·ln(D/d)) (hole_flux_ratio), which is what must stay below the
// saturation limit.
//
// The saturation limit is kSaturationShare of the material's Bsat at 100 °C,
// or without a material (or without its Bsat) of the lowest Bsat at 100 °C of
// the materials known, a general limit for power ferrites.
//
// With a material, each ring also gets its effective dimensions and, where the
// material has loss data for the frequency, the steady temperature of core and
// copper together (thermal.h): the core loss at the flux density of the whole
// turns and at the core's own temperature, the copper's at that temperature,
// the rise over the surface of the real build, warnings, and where the loss
// density or saturation warns at the count kept, a lower flux density with the
// primary count it needs. A ring whose temperature leaves the data's range or
// does not settle is a thermal runaway and is not recommended. Only rings made
// in that material count. With the material's initial permeability, the
// primary's inductance and magnetizing current (magnetizing.h).
//
// Without a steady state the copper is taken at Options::winding_temp_c.
// Without core loss data (no material, or none for this frequency or
// ambient) the copper's own heating is still worked out: its steady rise over
// the surface of the real build, the copper at the temperature it causes, a
// ring whose copper alone runs hotter than the allowed rise being too hot.
//
// Example (the worked example, default options):
//   advise({0.2, 310, 50, {{{12, 2}, {5, 1}, {24, 0.5}}}}, {}, standard_rings())
//     -> recommended TX 25×15×10: w1 76.70 exact, N1 90 (77…90 searched),
//        B 0.1705 T; secondaries 7, 3, 14 turns giving 11.93 V (−0.6 %),
//        5.11 V (+2.3 %), 23.86 V (−0.6 %); with tolerance_pct 20 it keeps 77
//   The same on К16×10×4.5 alone -> too_small, no windings, no recommendation.
//   The same, bridge rectifier with Vf 0.8 V, 90 turns on TX 25×15×10 -> secondaries
//        8, 4, 15 turns for 13.6, 6.6 and 25.6 V
//   B 5 T without a material -> every count above the general limit 0.2775 T:
//        no recommendation, shortfall saturates.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "advice/catalogue.h"
#include "advice/ferrite.h"
#include "advice/options/range.h"
#include "advice/physics/converter.h"
#include "advice/physics/core_loss.h"
#include "advice/physics/insulation.h"
#include "advice/physics/magnetizing.h"
#include "advice/physics/steps.h"
#include "advice/physics/thermal.h"
#include "advice/ring_materials.h"
#include "engine/errors.h"
#include "engine/sizing.h"

namespace advice {

inline constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();

struct Load {
  double voltage_v = 0;
  double current_a = 0;

  // A load of 0 V and 0 A is an unused secondary and gets no winding.
  bool used() const { return voltage_v != 0 || current_a != 0; }
};

// The calculator's inputs less the ring, in the units the user types. The
// supply is the top of its range, where the calculator runs; the bottom of a
// range is Converter::supply_min_v.
struct Inputs {
  double b_max_t = 0;
  double u_supply_v = 0;
  double f_khz = 0;
  std::array<Load, 3> loads{};
};

inline constexpr Range kKuRange = {0.05, 0.7};
inline constexpr Range kWindingTempRange = {-60, 250};  // °C, what enamelled wire survives
inline constexpr Range kCoatRange = {0, 5};             // mm per side
inline constexpr Range kAmbientRange = {-60, 150};      // °C
inline constexpr Range kMaxRiseRange = {1, 200};        // K
inline constexpr Range kToleranceRange = {0.1, 20};     // % of each output's voltage
// The frequencies the advice sizes for, kHz: 1 Hz to 10 MHz.
inline constexpr Range kFrequencyRange = {0.001, 10000};
inline constexpr Range kLeadsRange = {0, 1000};  // mm a lead

// How the secondaries are kept apart from the primary, which the mains feed.
enum class Insulation {
  triple_insulated,  // the secondaries in triple-insulated wire
  tape,              // the primary first, then tape over the whole ring, then the secondaries
  none,              // enamel only: not for a supply above the ES1 limit
};

// Each member within its range above; grade 1 or 2.
struct Options {
  double ku = 0.3;  // share of the hole the bare copper may fill
  int grade = 2;    // enamel grade of the wire
  // The copper's temperature for the skin depth, the choice of strands, and the
  // resistance where no steady state gives the copper its own.
  double winding_temp_c = 20;
  double coat_mm = 0.1;  // the ring's coating, per side
  // The core's ferrite, of ferrites() or the user's, its data held here;
  // none: no loss, temperature or inductance.
  std::optional<Ferrite> material;
  double ambient_c = 40;     // around the ring, inside an enclosure
  double max_rise_k = 40;    // the temperature rise allowed
  double tolerance_pct = 3;  // how far an output may be from its voltage, ±%
  // None given: triple-insulated wire where reinforced insulation is needed
  // (a supply above kEs1LimitV), else none.
  std::optional<Insulation> insulation;
  Tape tape;             // for Insulation::tape; layers and thickness within their ranges
  double leads_mm = 50;  // each winding's two leads, added to the wire to cut
  Converter converter;   // its duty and drop within their ranges (converter.h)
};

// What makes the inputs no design at all, whatever the ring.
enum class InputProblem {
  none,
  supply_too_low,         // the primary voltage Usupply/2 − 1.6 V is not above zero at the bottom
  supply_range_reversed,  // the bottom of the supply's range above its top
  no_load_power,          // every load's current is zero
  frequency_out_of_range,
};
InputProblem input_problem(const Inputs& inputs, const Converter& converter = {});
// The lowest supply that gives a primary voltage, V.
double lowest_supply_v();

// What became of the core loss estimate for the whole design.
enum class LossEstimate {
  no_material,
  no_data_for_material,
  no_data_for_frequency,
  no_data_for_ambient,  // the ambient is outside the temperatures of the data
  estimated,
};

// Loss density limits: above kPvWarn a power ferrite runs too hot; the
// suggested flux density gives kPvSuggested.
inline constexpr double kPvWarnMwCm3 = 200;
inline constexpr double kPvSuggestedMwCm3 = 150;
// The share of Bsat at 100 °C above which the core risks saturation.
inline constexpr double kSaturationShare = 0.75;
// Where the saturation limit comes from.
enum class SaturationSource { material, general };

enum class Verdict { adequate, too_small, error };

// The two ends of the supply's range.
enum class SupplyEnd { top, bottom };

// Where the converter works at one end of the supply's range.
struct OperatingPoint {
  double u1_v = kNotComputed;         // across the primary while driven
  double duty = kNotComputed;         // D, the total duty
  double b_t = kNotComputed;          // the peak flux density
  double idle_factor = kNotComputed;  // idle_loss_factor(D)
};

struct Winding {
  int number = 0;  // 0 for the primary, 1…3 for the secondary of that load
  // The calculator's numbers.
  double turns_exact = kNotComputed;
  double wire_exact_mm = kNotComputed;
  double current_a = kNotComputed;  // I1 for the primary, the load's for a secondary
  // What the converter asks of it: the voltage to reach, U1 for the primary,
  // the load's plus the rectifier's drop for a secondary; the exact turns that
  // reach it for a primary of the calculator's w1 (turns_exact when there is
  // no drop and no regulation); its halves, 2 for a centre tap, and the RMS
  // current of each.
  double u_target_v = kNotComputed;
  double drop_v = 0;
  double turns_needed = kNotComputed;
  int halves = 1;
  // The current a half carries while it conducts: the load's for a secondary,
  // ΣN2·I/N1 for the primary; the RMS current of each half at the end whose
  // copper is told (RingAdvice::told_end).
  double conducting_a = kNotComputed;
  double rms_a = kNotComputed;
  // The advice, when the ring is wound. Turns are those of each half. The
  // voltages are the winding's across a whole half-period, at the top and the
  // bottom of the supply's range.
  int turns = 0;
  double u_actual_v = kNotComputed;
  double u_actual_min_v = kNotComputed;
  // Of the output, u_actual less the drop, from the load's voltage; not
  // computed for 0 V or under PWM, which regulates it.
  double deviation_pct = kNotComputed;
  double deviation_min_pct = kNotComputed;  // the same at the bottom of the range
  // Under PWM, the duty that regulates the output at the bottom and the top of the range.
  double duty_at_min = kNotComputed;
  double duty_at_max = kNotComputed;
  WireChoice wire;
  int layers = 0;
  double porosity = kNotComputed;  // of its first layer: the copper's share of its length
  double length_m = kNotComputed;  // one strand of one half as wound
  // One strand of one half with its two leads; cut halves·strands pieces.
  double cut_m = kNotComputed;
  double resistance_ohm = kNotComputed;  // R_dc of one half's strands together, at copper_temp_c
  double fr = kNotComputed;              // F_R; not computed for a winding without current
  double r_ac_ohm = kNotComputed;        // F_R·R_dc
  double loss_w = kNotComputed;          // halves·rms²·F_R·R_dc; 0 without current
  double copper_temp_c = kNotComputed;
};

struct Fit {
  double copper_mm2 = kNotComputed;      // bare copper of every turn of every strand
  double insulation_mm2 = kNotComputed;  // the tape and the triple insulation in the hole
  double hole_mm = kNotComputed;         // d less twice the coating
  // Copper over the area of that hole less the insulation's: what is left to
  // windings, the insulation being no copper.
  double fill_ratio = kNotComputed;
  double tape_mm = 0;  // the tape's build on each face, between primary and secondaries
  double hole_left_mm = kNotComputed;
  double build_mm = kNotComputed;  // the layers and the tape at the hole, on each face
  bool within_ku = false;
  bool all_placed = false;  // every layer found room on the inner circumference
};

// Core loss and temperature of a ring, with a material.
struct Thermal {
  EffectiveDimensions core;  // all zero for a ring that is not a proper ring
  // The rest when the ring is wound and the material has loss data here.
  // The build over the coated ring, coating included: at the hole, where the
  // turns pile up, and on the outer edge, where they spread; the surface of
  // the wound ring they give.
  double build_in_mm = kNotComputed;
  double build_out_mm = kNotComputed;
  double surface_cm2 = kNotComputed;
  // The steady state: core and copper at core_temp_c, the losses there.
  double core_temp_c = kNotComputed;
  double delta_t_k = kNotComputed;
  int iterations = 0;
  SteadyEnd steady = SteadyEnd::settled;
  double pv_mw_cm3 = kNotComputed;  // square-wave loss density at core_temp_c
  double core_loss_w = kNotComputed;
  double total_loss_w = kNotComputed;  // core and copper
  bool loss_too_high = false;          // Pv above kPvWarnMwCm3
  bool rise_too_high = false;          // ΔT above the allowed rise, or a runaway
  // With a warning: a flux density that gives kPvSuggestedMwCm3 and stays below
  // the saturation limit, and the primary turns it needs.
  double suggested_b_t = kNotComputed;
  int suggested_turns = 0;

  bool warned() const { return loss_too_high || rise_too_high; }
  bool runaway() const { return steady != SteadyEnd::settled; }
};

// What a meter should show across the primary at low flux, and the current
// that magnetizes the core; with the ferrite's initial permeability.
struct Magnetizing {
  double al_nh = kNotComputed;  // per turn²
  double lm_mh = kNotComputed;
  InductanceRange lm_range;  // ±kAlTolerancePct
  double im_peak_a = kNotComputed;
  double im_share = kNotComputed;  // of I1
  // The same at the core's steady temperature, with μi there (mu_i_at); not
  // computed without a steady temperature or where the ferrite's μi(T) ends.
  double warm_temp_c = kNotComputed;
  double warm_mu_i = kNotComputed;
  double warm_lm_mh = kNotComputed;
  double warm_im_peak_a = kNotComputed;
};

// The flux density at the hole of a ring D > d > 0 over the mean over its
// section: with B ∝ 1/r, (D − d)/(d·ln(D/d)); 1.305 for 40×24.
double hole_flux_ratio(double outer_d_mm, double inner_d_mm);

// The primary counts the search looked at.
struct TurnsSearch {
  int n1_min = 0;  // ⌈w1⌉
  int n1_max = 0;  // 4·w1, or the last count whose windings fit
};

struct RingAdvice {
  Ring ring;
  Verdict verdict = Verdict::error;
  std::string error;  // the calculator's message, for Verdict::error
  engine::ErrorKind fault = engine::ErrorKind::overflow;  // its kind, for Verdict::error
  engine::DesignResults calculator;                       // members it did not write are NaN
  std::vector<Winding> windings;  // when adequate: the primary, then each used secondary
  bool wound = false;             // whole turns, wire, fit and lengths worked out
  bool made_in_material = true;   // a standard ring not made in the chosen material: false
  // With a material: whether the ring's maker lists it in that material, and the part number.
  MakerPart maker_part;
  TurnsSearch search;
  double b_actual_t = kNotComputed;  // Bmax·w1_exact/N1
  // The operating points at the top and the bottom of the supply's range, and
  // the end whose losses and temperature are told: the hotter, or without a
  // steady state the one of the larger duty.
  std::array<OperatingPoint, 2> ends{};
  SupplyEnd told_end = SupplyEnd::top;
  double b_hole_t = kNotComputed;  // at the hole: b_actual_t·hole_flux_ratio
  bool saturates = false;          // b_hole_t at or above the saturation limit
  // The output furthest from its voltage: its deviation in % and its winding.
  double worst_deviation_pct = kNotComputed;
  int worst_output = 0;
  bool within_tolerance = false;  // every output within Options::tolerance_pct, or under PWM
  // Without regulation, over a supply range: some output beyond the tolerance
  // at the bottom of the range. A flag, not a failure: no count helps it.
  bool range_off_tolerance = false;
  Fit fit;
  double copper_loss_w = kNotComputed;  // every winding's, at its copper's temperature
  // Without core loss data, the copper's own steady rise, and whether it alone
  // exceeds the allowed rise or does not settle below kWindingTempRange's top.
  double copper_rise_k = kNotComputed;
  bool copper_too_hot = false;
  std::optional<Thermal> thermal;          // with a material
  std::optional<Magnetizing> magnetizing;  // wound, with a material of known μi

  bool fits() const { return wound && fit.within_ku && fit.all_placed; }
  // Not known to run hotter than allowed: true when there is no estimate.
  bool within_rise() const { return (!thermal || !thermal->rise_too_high) && !copper_too_hot; }
  // The count kept passed every test of the search. A count that is not keeps
  // the nearest one, and the first test here it fails is why.
  bool acceptable() const { return fits() && within_tolerance && !saturates && within_rise(); }
  // Whether it can be wound as advised.
  bool usable() const { return verdict == Verdict::adequate && made_in_material && acceptable(); }
};

// Why no ring is recommended: the first test that every ring failed, in the
// order they are applied.
enum class Shortfall {
  none,                   // a ring is recommended
  no_rings,               // there was no ring to consider
  calculator_failed,      // the calculator faulted on every ring
  no_adequate_ring,       // the calculator found every core too small (or faulted)
  not_made_in_material,   // adequate rings, none made in the chosen material
  windings_do_not_fit,    // the windings fit none of those
  outputs_off_tolerance,  // they fit, but no count puts every output within the tolerance
  saturates,              // within the tolerance only above the saturation limit
  too_hot,                // every count that passed the rest runs hotter than allowed
};

struct Advice {
  // What the advice was asked.
  Inputs inputs;
  Options options;
  // The insulation applied, whether the supply asks for reinforced insulation,
  // and what that asks of the winder at this supply (none above the tables).
  Insulation insulation = Insulation::none;
  bool reinforced_required = false;
  std::optional<ReinforcedInsulation> reinforced;
  double skin_depth_mm = kNotComputed;
  LossEstimate loss_estimate = LossEstimate::no_material;
  double saturation_limit_t = kNotComputed;
  SaturationSource saturation_source = SaturationSource::general;
  // From the smallest overall power up; rings where the calculator faulted last.
  std::vector<RingAdvice> rings;
  // The first usable ring not missing from its maker's list for the chosen
  // material (Listing::not_listed); the first usable ring when all are.
  std::optional<std::size_t> recommended;
  Shortfall shortfall = Shortfall::no_rings;
  // Without a recommendation, the ring that came nearest: the first that
  // passed every test before the one that failed them all (none when that
  // was the calculator's verdict). With one, the recommended ring.
  std::optional<std::size_t> closest;
};

Advice advise(const Inputs& inputs, const Options& options, std::span<const Ring> rings);

// The advice on one ring wound with a primary of n1 ≥ 1 turns, as the search
// tries each count: the same record, with no search.
Advice wind_ring(const Inputs& inputs, const Options& options, const Ring& ring, int n1);

// The calculator's inputs for these inputs on this ring.
engine::DesignInputs design_inputs(const Inputs& inputs, const Ring& ring);

}  // namespace advice
