// The fallback of engine/float_chars.h against the standard library's forms on
// arbitrary bytes: read as text in the general format (the same end, error
// and value), and their first eight bytes as a double, written in the
// shortest and the fixed forms (the same text).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/float_chars.h"
#include "fuzz_support.h"

namespace {

bool same_double(double a, double b) {
  if (std::isnan(a) || std::isnan(b))
    return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* first = reinterpret_cast<const char*>(data);
  const char* last = first + size;
  double expected = 42;
  double actual = 42;
  const auto want = std::from_chars(first, last, expected);
  const auto got = engine::float_chars_fallback::general(first, last, actual);
  fuzz::expect(want.ec == got.ec && want.ptr == got.ptr && same_double(expected, actual),
               "the fallback reads otherwise than std::from_chars");

  if (size < sizeof(double)) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  char standard[400];
  char fallback[400];
  const auto shortest_want = std::to_chars(standard, standard + sizeof standard, value);
  const auto shortest_got =
      engine::float_chars_fallback::shortest(fallback, fallback + sizeof fallback, value);
  fuzz::expect(std::string(standard, shortest_want.ptr) == std::string(fallback, shortest_got.ptr),
               "the fallback's shortest text differs from std::to_chars's");
  if (size > sizeof(double) && std::isfinite(value) && std::fabs(value) < 1e30) {
    const int decimals = data[sizeof(double)] % 18;
    const auto fixed_want = std::to_chars(standard, standard + sizeof standard, value,
                                          std::chars_format::fixed, decimals);
    const auto fixed_got =
        engine::float_chars_fallback::fixed(fallback, fallback + sizeof fallback, value, decimals);
    fuzz::expect(std::string(standard, fixed_want.ptr) == std::string(fallback, fixed_got.ptr),
                 "the fallback's fixed text differs from std::to_chars's");
  }
  return 0;
}
