#include "engine/extended.h"

#include <cfenv>

#include "engine/errors.h"

namespace engine::ext {

void clear_fault_flags() {
  std::feclearexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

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
