// The converter around the transformer: the range of the supply, how the
// outputs are regulated and rectified, and what that asks of each secondary.
//
// A half bridge puts U1 = U/2 − 1.6 V across the primary (the calculator's own
// relation, engine::primary_voltage) for the on-time of each switch. Each
// output is the average of its rectified winding less the diodes' drop:
//
//   Uout = U1·(N2/N1)·D − drop       D = f·(Ton1 + Ton2), the total duty, ≤ 1
//
// (the half bridge's output relation, e.g. A. I. Pressman, "Switching Power
// Supply Design", 3rd ed., the half-bridge topology: Vout = (Vin/2)·(Ns/Np)·
// f·(Ton1 + Ton2), the rectifier's drop taken off the secondary's voltage).
//
// - A rectifier bridge has two diodes in the current's path, a centre tap one:
//   the drop is 2·Vf or Vf. Ideal is the calculator's own convention: no drop.
// - Without regulation the bridge runs free at D = 1: the secondaries are
//   counted at the top of the supply range, where the calculator runs, and
//   every output moves with the supply, Uout ∝ U1.
// - With PWM the regulator narrows D as the supply rises: a secondary must
//   reach its load at the bottom of the range with the largest duty, so its
//   count is N1·(U + drop)/(U1,min·Dmax), rounded up; at any supply the duty
//   is then N1·(U + drop)/(N2·U1).
// - A centre-tapped secondary is two halves of N2 turns. With a choke-input
//   filter the load current I flows on through the idle intervals: a bridge's
//   winding carries ±I while the primary is driven and nothing while it
//   idles, I·√D RMS; a centre tap's half carries I while its diode leads
//   (D/2 of the period) and I/2 while both diodes share the choke's current
//   (1 − D of it), I·√(D/2 + (1 − D)/4), I·√(1/2) at D = 1. The primary, whose
//   current is the secondaries' ampere-turns while driven, goes as a bridge's.
// The flux swing is U1·Ton/N1 per half-period; Ton is longest at the top of the
// range without regulation, and with PWM U1·D is at most U1,max there too, so
// the primary sized at the top holds B within Bmax over the whole range.
//
// Examples (each a test):
//   rectifier_drop_v(Rectifier::bridge, 0.8)       -> 1.6
//   rectifier_drop_v(Rectifier::centre_tap, 1)     -> 1
//   rectifier_drop_v(Rectifier::ideal, 0.8)        -> 0
//   pwm_turns_exact(40, 23, 68.9, 0.98)            -> 13.626…  (⌈⌉ -> 14 with whole_pwm_turns)
//   whole_pwm_turns(13.0000000001)                 -> 13
//   duty_for(23, 40, 14, 153.9)                    -> 0.42699… (23·40/(14·153.9))
//   winding_rms_a(2, 1, 2)                         -> 1.414…  (a centre tap's half)
//   winding_rms_a(2, 0.81, 1)                      -> 1.8     (2·√0.81)
//   winding_rms_a(2, 0.6, 2)                       -> 1.265…  (2·√(0.3 + 0.1))
#pragma once

#include <optional>

#include "advice/options/range.h"

namespace advice {

enum class Regulation { none, pwm };
enum class Rectifier { ideal, bridge, centre_tap };

// The largest total duty a PWM half bridge may reach: below 0.5 it would waste
// half the transformer; above 0.98 no dead time is left between the switches.
inline constexpr Range kDutyMaxRange = {0.5, 0.98};
// A diode's forward drop, V: a bound on what is typed, from a synchronous
// rectifier's nothing to several diodes in series; no physical figure.
inline constexpr Range kDiodeDropRange = {0, 10};

struct Converter {
  // The bottom of the supply's range, V; none: the supply alone, MIN = MAX.
  std::optional<double> supply_min_v;
  Regulation regulation = Regulation::none;
  double duty_max = 0.9;  // with PWM, within kDutyMaxRange
  Rectifier rectifier = Rectifier::ideal;
  double diode_drop_v = 0.8;  // Vf of one diode, within kDiodeDropRange

  // The bottom of the range whose top is supply_max_v.
  double supply_min(double supply_max_v) const { return supply_min_v.value_or(supply_max_v); }
};

// The voltage the rectifier takes off a winding: 2·Vf, Vf or nothing.
double rectifier_drop_v(Rectifier rectifier, double diode_drop_v);

// Halves of a secondary: 2 for a centre tap, else 1.
int secondary_halves(Rectifier rectifier);

// With PWM, the exact secondary count for a primary of n1 > 0 turns that
// gives u_target_v ≥ 0 at the primary voltage u1_min_v > 0 and duty 0 < D ≤ 1.
double pwm_turns_exact(double n1, double u_target_v, double u1_min_v, double duty_max);

// The smallest whole count not below `exact` ≥ 0, at least one: rounding up
// always leaves the regulator room.
double whole_pwm_turns(double exact);

// The duty that regulates a winding of n2 ≥ 1 turns down to u_target_v at the
// primary voltage u1_v > 0.
double duty_for(double u_target_v, double n1, double n2, double u1_v);

// The RMS current of a winding, or of each of its 1 or 2 halves, that carries
// i_a ≥ 0 while it conducts, at the total duty 0 ≤ D ≤ 1.
double winding_rms_a(double i_a, double duty, int halves);

}  // namespace advice
