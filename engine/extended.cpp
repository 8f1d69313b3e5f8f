/*
 * Throws the three arithmetic faults, each after clearing the unit's sticky flags; on the hardware
 * path the clearing goes through <cfenv>.
 */
#include "engine/extended.h"

#include "engine/errors.h"

#if ZELOVIT_HARDWARE_EXTENDED
#include <cfenv>
#endif

namespace engine::ext {

#if ZELOVIT_HARDWARE_EXTENDED
void clear_fault_flags() {
  // The underflow and inexact flags are left as they are, since those two pass silently here.
  std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}
#endif

void raise_invalid_op() {
  clear_fault_flags();
  throw EInvalidOp();
}

void raise_zero_divide() {
  clear_fault_flags();
  throw EZeroDivide();
}

void raise_overflow() {
  clear_fault_flags();
  throw EOverflow();
}

}  // namespace engine::ext
