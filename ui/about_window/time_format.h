// The clock's long time format: hours, separator, two-digit minutes, separator,
// two-digit seconds, and on a 12-hour clock the morning or afternoon designator.
// No GUI toolkit here, so that the rules can be tested on their own.
//
// format_long_time writes one time of day in a format:
//   24-hour, no leading zero, ":"               9, 5, 7  -> "9:05:07"
//   24-hour, leading zero, ":"                  9, 5, 7  -> "09:05:07"
//   12-hour, "AM"/"PM" after                   21, 5, 7  -> "9:05:07 PM"
//   12-hour, designator first                   0, 0, 0  -> "AM 12:00:00"
//   empty separator                            21, 5, 7  -> "210507"
//
// time_format_from_langinfo derives a format from a POSIX locale's LC_TIME
// strings (T_FMT, T_FMT_AMPM, AM_STR, PM_STR):
//   "%H:%M:%S"                  -> 24-hour, leading zero, ":"
//   "%k.%M.%S"                  -> 24-hour, no leading zero, "."
//   "%r" with "%I:%M:%S %p"     -> 12-hour, leading zero, designator after
//   "%p %l:%M:%S"               -> 12-hour, no leading zero, designator first
//   "%H h %M"                   -> separator " h " is longer than one character: ":"
//   "%Hh%M"                     -> "h" (one character, whatever it is)
//   "%T" with empty AM_STR      -> 24-hour; the designators fall back to "am", "pm"
#pragma once

#include <string>
#include <string_view>

namespace about_window {

struct LongTimeFormat {
  bool leading_zero_hour = true;  // "09" rather than "9"
  std::string separator = ":";    // between hours and minutes and between minutes and seconds
  bool twelve_hour = false;       // hour 0 shows as 12, hours 13…23 as 1…11
  std::string am = "am";          // the designator before noon (hours 0…11)
  std::string pm = "pm";          // from noon on (hours 12…23)
  bool designator_first = false;  // "PM 9:05:07" rather than "9:05:07 PM"

  friend bool operator==(const LongTimeFormat&, const LongTimeFormat&) = default;
};

// Requires 0 <= hour < 24, 0 <= minute < 60, 0 <= second < 60 (a leap second,
// 60, is written as it comes).
std::string format_long_time(const LongTimeFormat& format, int hour, int minute, int second);

// The rules applied to a locale's LC_TIME strings; texts are UTF-8.
LongTimeFormat time_format_from_langinfo(std::string_view t_fmt, std::string_view t_fmt_ampm,
                                         std::string_view am_str, std::string_view pm_str);

// The format of the user's LC_TIME locale as the environment names it now
// (LC_ALL, LC_TIME, LANG); the "C" locale's when that locale cannot be loaded.
LongTimeFormat read_user_time_format();

}  // namespace about_window
