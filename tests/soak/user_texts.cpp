#include "tests/soak/user_texts.h"

#include <QStringList>

namespace soak {

namespace {

QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Exponents around the limits of double (about 1.8e308 and 4.9e-324) and of
// the extended format (about 1.19e4932 and 3.6e-4951), and malformed ones.
constexpr std::array<const char*, 26> kExponents = {
    // near double's largest and smallest values
    "1e400", "1,8e308", "1,7976931348623157e308", "1,7976931348623158e308", "1E308", "-1e309",
    "1e-400", "4,9e-324", "2e-324",
    // near the extended format's
    "1e4932", "1,18e4932", "1,19e4932", "1e4933", "-1e4933", "1e4951", "1e99999999999", "1e-4933",
    "1e-4951", "1e-4952",
    // an exponent without digits, or without a number before it
    "1e", "1e+", "1e-", "e5", "E", "1e+0", "+1E-0"};
constexpr std::array<int, 22> kExponentValues = {0,    1,    2,    9,    38,    100,  307,  308,
                                                 309,  323,  324,  325,  400,   4931, 4932, 4933,
                                                 4950, 4951, 4952, 5000, 65536, 99999};
constexpr std::array<const char*, 12> kZeros = {
    "0",  "00", "-0", "+0",  "0,0",      "0,",
    "-,", ",0", ",",  "0e0", "0e999999", "000000000000000000000000000,0"};
constexpr std::array<const char*, 11> kSpaced = {" ",   "   ", " 12 ", "  0,5", "1 000", "12 ",
                                                 " -1", "- 1", "1 ,5", "1, 5",  "1e 5"};
constexpr std::array<const char*, 12> kCyrillic = {
    "один", "е5", "1,5е3", "Зеловит", "З", "ноль", "пять", "0,2В", "12 В", "Ы", "ё", "1е400"};
// Among them a no-break space, a zero-width space and a right-to-left override,
// which a keyboard layout or an input method types.
constexpr std::array<const char*, 16> kEmoji = {
    "😀", "1😀", "👍🏽", "🇷🇺", "5️⃣", "🔥12",     "１２", "٣",
    "²", "½",  "∞",        "−5", "1٫5",     "\u00a01", "𝟏",    "1\u200b5"};
constexpr std::array<const char*, 22> kGarbage = {
    "<b>5</b>", "%s%n%d", "'",    "''",        "\"",      "\\",   "&amp;", "${HOME}",
    "nan",      "inf",    "-inf", "Infinity",  "0x1p3",   "1.5",  "1,2,3", "--1",
    "+-1",      "1-",     "1+",   "\u202e1,5", "$(true)", "'; --"};
// Characters a field may receive other than by typing.
constexpr std::array<char16_t, 11> kControls = {u'\t', u'\n', u'\r', 0x01, 0x1b,  0x7f,
                                                0x00,  u'\v', u'\f', 0x85, 0x2028};
const QStringList& garbageAlphabet() {
  static const QStringList alphabet =
      QStringList{u("0"), u("1"), u("5"), u("9"), u(","),  u("."), u("+"), u("-"), u("e"),
                  u("E"), u(" "), u("a"), u("x"), u("ж"),  u("Я"), u("ё"), u("'"), u("\""),
                  u("<"), u(">"), u("%"), u("&"), u("\\"), u("😀"), u("∞")};
  return alphabet;
}

}  // namespace

int Random::below(int n) {
  Q_ASSERT(n > 0);
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

const char* kindName(TextKind kind) {
  static constexpr std::array<const char*, kTextKinds> kNames = {
      "empty",   "zero",     "number", "point number", "exponent", "spaced",
      "control", "cyrillic", "emoji",  "garbage",      "huge"};
  return kNames[static_cast<std::size_t>(kind)];
}

UserText UserTexts::next() {
  const auto kind = static_cast<TextKind>(random_.below(kTextKinds - 1));
  switch (kind) {
    case TextKind::empty:
      return {kind, QString()};
    case TextKind::zero:
      return {kind, zero()};
    case TextKind::number:
      return {kind, number(',')};
    case TextKind::point_number:
      return {kind, number('.')};
    case TextKind::exponent:
      return {kind, exponent()};
    case TextKind::spaced:
      return {kind, spaced()};
    case TextKind::control:
      return {kind, control()};
    case TextKind::cyrillic:
      return {kind, u(random_.pick(kCyrillic))};
    case TextKind::emoji:
      return {kind, u(random_.pick(kEmoji))};
    case TextKind::garbage:
    case TextKind::huge:
      break;
  }
  return {TextKind::garbage, garbage()};
}

QString UserTexts::zero() {
  return u(random_.pick(kZeros));
}

QString UserTexts::digits(int count) {
  QString text(count, Qt::Uninitialized);
  for (QChar& c : text) c = QChar(u'0' + random_.below(10));
  return text;
}

QString UserTexts::number(char separator) {
  static constexpr std::array<const char*, 5> kSigns = {"", "", "", "-", "+"};
  // Mostly a few digits, now and then more than any double holds.
  const int roll = random_.below(20);
  const int whole = roll < 16   ? random_.below(5)
                    : roll < 19 ? random_.below(26)
                                : 100 + random_.below(300);
  QString text = u(random_.pick(kSigns)) + digits(whole);
  if (whole == 0 || random_.chance(50)) {
    text += QLatin1Char(separator) + digits(random_.below(7));
  }
  return text;
}

QString UserTexts::exponent() {
  if (random_.chance(40)) return u(random_.pick(kExponents));
  static constexpr std::array<const char*, 3> kSigns = {"", "+", "-"};
  return number(',') + (random_.chance(50) ? u("e") : u("E")) + u(random_.pick(kSigns)) +
         QString::number(random_.pick(kExponentValues));
}

QString UserTexts::spaced() {
  if (random_.chance(50)) return u(random_.pick(kSpaced));
  const QString blanks(1 + random_.below(3), QLatin1Char(' '));
  switch (random_.below(3)) {
    case 0:
      return blanks + number(',');
    case 1:
      return number(',') + blanks;
    default:
      return blanks + number(',') + blanks;
  }
}

QString UserTexts::control() {
  QString text = number(',');
  const QChar control(random_.pick(kControls));
  text.insert(random_.below(static_cast<int>(text.size()) + 1), control);
  return text;
}

QString UserTexts::garbage() {
  if (random_.chance(40)) return u(random_.pick(kGarbage));
  const QStringList& alphabet = garbageAlphabet();
  QString text;
  for (int length = 1 + random_.below(40); length > 0; --length) {
    text += alphabet.at(random_.below(static_cast<int>(alphabet.size())));
  }
  return text;
}

UserText UserTexts::huge() {
  const int size = 100'000 + random_.below(900'001);
  switch (random_.below(5)) {
    case 0:  // a number far beyond any range
      return {TextKind::huge, QString(size, QLatin1Char('9'))};
    case 1:  // a valid number that rounds to zero
      return {TextKind::huge, u("0,") + QString(size, QLatin1Char('0')) + u("1")};
    case 2:  // a valid number with a million digits after the comma
      return {TextKind::huge, u("1,") + digits(size)};
    case 3:  // a valid 5 between blanks
      return {TextKind::huge,
              QString(size / 2, QLatin1Char(' ')) + u("5") + QString(size / 2, QLatin1Char(' '))};
    default:  // no number at all: the error box must quote all of it
      return {TextKind::huge, u("ж😀,e ").repeated(size / 6)};
  }
}

}  // namespace soak
