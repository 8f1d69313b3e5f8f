// How hot the wound ring runs in still air, core and copper together.
//
// The rise ΔT = 450·(P/At)^0.826 K (temperature_rise_k in core_loss.h) holds
// for a wound toroid seen as a cylinder of surface At = (π/2)·Dw² + π·Dw·hw.
// Here Dw and hw are those of the real build: Dw = D + 2·b_out with the build
// on the outer edge, hw = h + 2·b_in with the build at the hole, where the
// turns pile up (copper, enamel, insulation and coating, in mm).
//
// The loss depends on the temperature it causes: the ferrite's through its
// temperature parabola, the copper's through its resistance. The steady state
// is T = ambient + ΔT(P(T)), found by iterating from the ambient until T moves
// by less than kSteadyStepK. It is a thermal runaway when T leaves the range
// in which the loss data hold, or when it does not settle in kMaxSteadySteps.
//
// Examples:
//   build_surface_cm2(32, 9, 1.8, 2.2)  -> Dw 3.56 cm, hw 1.34 cm: 34.89 cm²
//   steady_state({40, 34.89, {-∞, 210}}, constant 0.5 W)
//     -> 40 + 450·(0.5/34.89)^0.826 = 53.50 °C after 2 steps, settled
//   steady_state({40, 34.89, {-∞, 210}}, 0.5 W·e^((T−40)/10))
//     -> leaves the range above 210 °C: a runaway
#pragma once

#include "advice/ferrite.h"

namespace advice {

// The surface in cm² of a wound ring of outer diameter D and height h with
// b_out of build on its outer edge and b_in at its hole, all in mm:
// (π/2)·Dw² + π·Dw·hw, Dw = D + 2·b_out, hw = h + 2·b_in.
double build_surface_cm2(double outer_d_mm, double height_mm, double build_out_mm,
                         double build_in_mm);

inline constexpr double kSteadyStepK = 0.05;  // settled: the last step moved T by less
inline constexpr int kMaxSteadySteps = 200;   // a map this slow to settle is not trusted

// A non-owning reference to "the loss in W with the core and copper at T °C",
// valid while the callable it was made from lives.
class LossAtTemperature {
 public:
  template <class F>
  LossAtTemperature(const F& loss_w_at)  // NOLINT: made implicitly from a lambda
      : object_(&loss_w_at), call_([](const void* object, double temp_c) {
          return (*static_cast<const F*>(object))(temp_c);
        }) {}

  double operator()(double temp_c) const { return call_(object_, temp_c); }

 private:
  const void* object_;
  double (*call_)(const void*, double);
};

struct SteadyInputs {
  double ambient_c = 0;
  double surface_cm2 = 0;         // > 0
  TemperatureRange temperatures;  // where the loss data hold
};

enum class SteadyEnd {
  settled,         // the last step moved T by less than kSteadyStepK
  left_range,      // T went outside the range of the loss data: runaway
  did_not_settle,  // kMaxSteadySteps without settling: runaway
};

struct SteadyState {
  double temp_c = 0;     // the last T worked out
  double delta_t_k = 0;  // its rise above the ambient
  int iterations = 0;    // losses worked out
  SteadyEnd end = SteadyEnd::settled;

  bool runaway() const { return end != SteadyEnd::settled; }
};

// The steady temperature of core and copper; loss_w_at(T) ≥ 0 and finite
// wherever the range holds T.
SteadyState steady_state(const SteadyInputs& inputs, LossAtTemperature loss_w_at);

}  // namespace advice
