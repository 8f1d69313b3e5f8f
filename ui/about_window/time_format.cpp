#include "ui/about_window/time_format.h"

#include <langinfo.h>
#include <locale.h>

#include <cassert>
#include <optional>
#include <vector>

namespace about_window {

namespace {

// What the "C" locale says; used when a locale cannot be loaded or names no hour.
constexpr std::string_view kPosixTimeFormat = "%H:%M:%S";
// T_FMT_AMPM of the "C" locale, for a "%r" in a locale that leaves T_FMT_AMPM empty.
constexpr std::string_view kPosixTwelveHourFormat = "%I:%M:%S %p";
// Expansions nest at most this deep ("%r" inside "%X" …); deeper is a broken locale.
constexpr int kMaxExpansionDepth = 4;

// One piece of a strftime-style format: literal text, or a conversion such as
// "%-H" (conversion 'H', flag '-').
struct Piece {
  std::string literal;  // set when conversion == 0
  char conversion = 0;  // 'H', 'M', 'p', …
  char flag = 0;        // '-', '_', '0', '^', '#' or 0
};

void append_literal(std::vector<Piece>& pieces, std::string_view text) {
  if (text.empty()) return;
  if (pieces.empty() || pieces.back().conversion != 0) pieces.push_back(Piece{});
  pieces.back().literal += text;
}

// Splits a format into pieces, replacing the composite conversions by their parts:
// %T = %H:%M:%S, %R = %H:%M, %r = the locale's 12-hour format, %X = %H:%M:%S.
void split_format(std::string_view format, std::string_view t_fmt_ampm, int depth,
                  std::vector<Piece>& pieces) {
  if (depth > kMaxExpansionDepth) return;
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] != '%') {
      const std::size_t next = format.find('%', i);
      const std::size_t end = next == std::string_view::npos ? format.size() : next;
      append_literal(pieces, format.substr(i, end - i));
      i = end;
      continue;
    }
    ++i;  // past '%'
    char flag = 0;
    while (i < format.size() && std::string_view("-_0^#").find(format[i]) != std::string_view::npos)
      flag = format[i++];
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;  // a field width
    if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;   // alternative digits
    if (i >= format.size()) break;  // a lone '%' at the end means nothing
    const char conversion = format[i++];
    switch (conversion) {
      case '%':
        append_literal(pieces, "%");
        break;
      case 'T':
      case 'X':
        split_format(kPosixTimeFormat, t_fmt_ampm, depth + 1, pieces);
        break;
      case 'R':
        split_format("%H:%M", t_fmt_ampm, depth + 1, pieces);
        break;
      case 'r':
        split_format(t_fmt_ampm.empty() ? kPosixTwelveHourFormat : t_fmt_ampm, t_fmt_ampm,
                     depth + 1, pieces);
        break;
      case 'n':
        append_literal(pieces, "\n");
        break;
      case 't':
        append_literal(pieces, "\t");
        break;
      default:
        pieces.push_back(Piece{{}, conversion, flag});
        break;
    }
  }
}

// How many continuation bytes follow a UTF-8 lead byte; -1 for a byte that
// cannot start a character.
int utf8_trail_bytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead < 0xE0) return 1;
  if (lead >= 0xE0 && lead < 0xF0) return 2;
  if (lead >= 0xF0 && lead < 0xF5) return 3;
  return -1;
}

// The number of characters of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<int> utf8_length(std::string_view text) {
  int characters = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const int trail = utf8_trail_bytes(static_cast<unsigned char>(text[i]));
    if (trail < 0 || i + trail >= text.size()) return std::nullopt;
    for (int k = 1; k <= trail; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
    i += 1 + trail;
    ++characters;
  }
  return characters;
}

bool is_hour(const Piece& piece) {
  return piece.conversion == 'H' || piece.conversion == 'k' || piece.conversion == 'I' ||
         piece.conversion == 'l';
}

// The text that stands between the hour and the minutes: the separator.
// Nothing when the minutes do not follow the hour (the separator cannot be read).
std::optional<std::string> separator_after(const std::vector<Piece>& pieces, std::size_t hour) {
  std::string between;
  std::size_t i = hour + 1;
  if (i < pieces.size() && pieces[i].conversion == 0) between = pieces[i++].literal;
  if (i < pieces.size() && pieces[i].conversion == 'M') return between;
  return std::nullopt;
}

std::string readable_or(std::string_view text, std::string_view fallback) {
  return std::string(!text.empty() && utf8_length(text) ? text : fallback);
}

std::string ascii_lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string two_digits(int value) {
  assert(value >= 0 && value < 100);
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

std::string format_long_time(const LongTimeFormat& format, int hour, int minute, int second) {
  assert(hour >= 0 && hour < 24);
  assert(minute >= 0 && minute < 60);
  assert(second >= 0 && second <= 60);
  int shown_hour = hour;
  if (format.twelve_hour) {
    shown_hour = hour % 12;
    if (shown_hour == 0) shown_hour = 12;
  }
  std::string text = format.leading_zero_hour ? two_digits(shown_hour) : std::to_string(shown_hour);
  text += format.separator;
  text += two_digits(minute);
  text += format.separator;
  text += two_digits(second);
  if (!format.twelve_hour) return text;
  const std::string& designator = hour < 12 ? format.am : format.pm;
  return format.designator_first ? designator + ' ' + text : text + ' ' + designator;
}

LongTimeFormat time_format_from_langinfo(std::string_view t_fmt, std::string_view t_fmt_ampm,
                                         std::string_view am_str, std::string_view pm_str) {
  std::vector<Piece> pieces;
  split_format(t_fmt, t_fmt_ampm, 0, pieces);
  std::size_t hour = 0;
  while (hour < pieces.size() && !is_hour(pieces[hour])) ++hour;
  if (hour == pieces.size()) {
    pieces.clear();
    split_format(kPosixTimeFormat, t_fmt_ampm, 0, pieces);
    hour = 0;
  }
  const Piece& hour_piece = pieces[hour];

  LongTimeFormat format;
  // %H and %I pad with zeros, %k and %l with blanks; a flag overrides either.
  const bool zero_padded = hour_piece.conversion == 'H' || hour_piece.conversion == 'I';
  format.leading_zero_hour =
      hour_piece.flag == '0' || (zero_padded && hour_piece.flag != '-' && hour_piece.flag != '_');
  format.twelve_hour = hour_piece.conversion == 'I' || hour_piece.conversion == 'l';

  const std::optional<std::string> separator = separator_after(pieces, hour);
  const std::optional<int> length = separator ? utf8_length(*separator) : std::nullopt;
  format.separator = length && *length <= 1 ? *separator : std::string(":");

  format.am = readable_or(am_str, "am");
  format.pm = readable_or(pm_str, "pm");
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].conversion != 'p' && pieces[i].conversion != 'P') continue;
    format.designator_first = i < hour;
    if (pieces[i].conversion == 'P') {  // the locale's designators in lower case
      format.am = ascii_lower(format.am);
      format.pm = ascii_lower(format.pm);
    }
    break;
  }
  return format;
}

LongTimeFormat read_user_time_format() {
  locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    locale = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0))
    return time_format_from_langinfo(kPosixTimeFormat, {}, {}, {});
  // The strings belong to the locale object: copy them before it is freed.
  const std::string t_fmt = nl_langinfo_l(T_FMT, locale);
  const std::string t_fmt_ampm = nl_langinfo_l(T_FMT_AMPM, locale);
  const std::string am_str = nl_langinfo_l(AM_STR, locale);
  const std::string pm_str = nl_langinfo_l(PM_STR, locale);
  freelocale(locale);
  return time_format_from_langinfo(t_fmt, t_fmt_ampm, am_str, pm_str);
}

}  // namespace about_window
