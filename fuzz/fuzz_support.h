// Shared checks of the fuzz targets: a finding is an abort with a message.
#pragma once

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

inline void expect(bool condition, const std::string& what) {
  if (!condition) fail(what);
}

// No fault flag may be left standing after a conversion or a failed design.
inline void expect_clean_unit(const char* after) {
  if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0)
    fail(std::string("fault flag left standing after ") + after);
}

}  // namespace fuzz
