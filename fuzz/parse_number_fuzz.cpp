// parse_number on arbitrary bytes with either separator: a finite double, or
// EConvertError quoting the whole text, or EOverflow; nothing else, and the
// unit left with no fault flag.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/errors.h"
#include "engine/numeric_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) ? ',' : '.';
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    const double value = engine::parse_number(text, separator);
    fuzz::expect(std::isfinite(value), "a non-finite value was returned");
  } catch (const engine::Exception& error) {
    switch (error.kind()) {
      case engine::ErrorKind::convert_error:
        fuzz::expect(
            error.message() == "'" + std::string(text) + "' is not a valid floating point value",
            "the rejection does not quote the whole text");
        break;
      case engine::ErrorKind::overflow:
        fuzz::expect(error.message() == "Floating point overflow", "overflow message");
        break;
      default:
        fuzz::fail("an unexpected kind of error");
    }
  } catch (...) {
    fuzz::fail("an unexpected exception");
  }
  fuzz::expect_clean_unit("parse_number");
  return 0;
}
