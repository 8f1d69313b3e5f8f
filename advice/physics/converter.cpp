#include "advice/physics/converter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "advice/physics/steps.h"

namespace advice {

double rectifier_drop_v(Rectifier rectifier, double diode_drop_v) {
  assert(diode_drop_v >= 0);
  switch (rectifier) {
    case Rectifier::bridge:
      return 2 * diode_drop_v;  // two diodes conduct in each half-period
    case Rectifier::centre_tap:
      return diode_drop_v;
    case Rectifier::ideal:
      break;
  }
  return 0;
}

int secondary_halves(Rectifier rectifier) {
  return rectifier == Rectifier::centre_tap ? 2 : 1;
}

double pwm_turns_exact(double n1, double u_target_v, double u1_min_v, double duty_max) {
  assert(n1 > 0 && u_target_v >= 0 && u1_min_v > 0 && duty_max > 0 && duty_max <= 1);
  return n1 * u_target_v / (u1_min_v * duty_max);
}

double whole_pwm_turns(double exact) {
  assert(exact >= 0);
  // A count within kWholeTolerance of a whole number is that number.
  return std::max(1.0, std::ceil(exact - kWholeTolerance));
}

double duty_for(double u_target_v, double n1, double n2, double u1_v) {
  assert(n1 > 0 && n2 >= 1 && u1_v > 0);
  return u_target_v * n1 / (n2 * u1_v);
}

double winding_rms_a(double i_a, double duty, int halves) {
  assert(i_a >= 0 && duty >= 0 && duty <= 1 && (halves == 1 || halves == 2));
  if (halves == 1) return i_a * std::sqrt(duty);
  // I while its diode leads, I/2 while both share the choke's current.
  return i_a * std::sqrt(duty / 2 + (1 - duty) / 4);
}

}  // namespace advice
