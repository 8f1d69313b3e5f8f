// format_fixed on arbitrary finite doubles, precisions and decimals: a text of
// the fixed or exponent grammar, equal to the MPFR model's rounding.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/numeric_text.h"
#include "fuzz_support.h"
#include "mpfr_model.h"

namespace {

// This is true for an empty string too, so each caller tests emptiness on its own.
bool all_digits(const std::string& s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// -?(0|[1-9][0-9]*)(S[0-9]{D})?  or  -?[1-9](S[0-9]*[1-9])?E[0-9]+ with no leading zero.
bool has_grammar(std::string text, int decimals, char separator) {
  if (!text.empty() && text[0] == '-') text.erase(0, 1);
  if (const auto e = text.find('E'); e != std::string::npos) {
    const std::string mantissa = text.substr(0, e), exponent = text.substr(e + 1);
    // The exponent is one or more digits, with a leading zero only in "0" itself: "E0" and "E12"
    // pass, "E012" fails.
    if (exponent.empty() || !all_digits(exponent) || (exponent.size() > 1 && exponent[0] == '0'))
      return false;
    if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9') return false;
    if (mantissa.size() == 1) return true;
    // After the first digit come the separator, at least one digit and a nonzero last digit: with
    // ',' as separator "1,25E3" passes, "1,20E3" and "1,E3" fail.
    return mantissa[1] == separator && mantissa.size() > 2 && all_digits(mantissa.substr(2)) &&
           mantissa.back() != '0';
  }
  const auto point = text.find(separator);
  const std::string integer = text.substr(0, point);
  if (integer.empty() || !all_digits(integer) || (integer.size() > 1 && integer[0] == '0'))
    return false;
  // With decimals 0 no separator may appear; otherwise exactly that many digits follow it, so
  // decimals 2 accepts "3.14" and rejects "3.1" and "3".
  if (decimals == 0) return point == std::string::npos;
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  return point != std::string::npos && static_cast<int>(fraction.size()) == decimals &&
         all_digits(fraction);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Eight bytes of double come first, then one byte each for precision, decimals and the
  // separator's low bit.
  if (size < 11) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;
  // The byte is read as signed, so precision ranges over −128…127, negative values included.
  const int precision = static_cast<std::int8_t>(data[8]);
  const int decimals = data[9] % 19;  // the domain of decimals: 0…18
  const char separator = (data[10] & 1) ? ',' : '.';

  const std::string text = engine::format_fixed(value, precision, decimals, separator);
  fuzz::expect(has_grammar(text, decimals, separator), "grammar: " + text);
  const std::string expected = model::format_fixed(value, precision, decimals, separator);
  fuzz::expect(text == expected, "text " + text + ", model " + expected);
  return 0;
}
