// What a user may put into an input field, drawn at random from a fixed seed.
//
// Every kind of text a field can receive: nothing, numbers with the decimal
// comma, with a point, with signs and exponents at and beyond the limits of
// double and of the extended format, spaces, control characters (only a paste
// brings those in), Cyrillic letters, emoji and other non-ASCII characters,
// markup and format directives, and huge texts of 100 KB to 1 MB.
//
// The repertoire of characters is fixed, so that the glyphs Qt caches for
// them are all drawn during a run's first steps.
//
// Example:
//   Random random(seed);
//   UserTexts texts(random);
//   texts.next()  -> a text of any kind but huge, e.g. {TextKind::exponent, "-3,25E309"}
//   texts.huge()  -> {TextKind::huge, a text of 100 000 to 1 000 000 characters}
//   the same seed -> the same texts in the same order
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace soak {

// The run's one source of randomness: every choice of a run follows from its seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // A whole number from 0 to n − 1; n > 0.
  int below(int n);
  // True with the chance of `percent` in 100.
  bool chance(int percent) { return below(100) < percent; }
  template <typename T, std::size_t N>
  const T& pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

 private:
  std::mt19937_64 engine_;
};

enum class TextKind {
  empty,
  zero,
  number,        // digits with an optional sign and decimal comma, up to hundreds of digits
  point_number,  // a number written with a point
  exponent,      // E or e, at and beyond the limits of double and of the extended format
  spaced,        // blanks around or inside a number, or blanks alone
  control,       // a control character somewhere in a number
  cyrillic,      // Cyrillic letters, among them the е and З that look like e and 3
  emoji,         // characters beyond the 16-bit range, and other non-ASCII signs
  garbage,       // a random mix of all of the above, markup and format directives
  huge,          // 100 KB to 1 MB
};
inline constexpr int kTextKinds = static_cast<int>(TextKind::huge) + 1;

const char* kindName(TextKind kind);

struct UserText {
  TextKind kind;
  QString text;
};

class UserTexts {
 public:
  explicit UserTexts(Random& random) : random_(random) {}

  // A text of any kind but huge.
  UserText next();
  UserText huge();

 private:
  QString zero();
  QString number(char separator);
  QString exponent();
  QString spaced();
  QString control();
  QString garbage();
  QString digits(int count);

  Random& random_;
};

}  // namespace soak
