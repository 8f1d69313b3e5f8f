/*
 * Tests the long time format three ways: format_long_time writes an hour, minute and second under
 * a LongTimeFormat; time_format_from_langinfo turns a locale's T_FMT, T_FMT_AMPM and designators
 * into such a format; and read_user_time_format reads the format of the locale that LC_ALL names.
 * The tests on installed locales set LC_ALL through ScopedLcAll, which restores the environment
 * when it goes out of scope. Each installed locale's result is also checked against strftime_l
 * with "%X" in that locale. A locale that is not installed fails its case rather than skipping it.
 */
#include "ui/about_window/time_format.h"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>
#include <time.h>

#include <ostream>
#include <string>

namespace about_window {

// Prints a format in a failure message.
void PrintTo(const LongTimeFormat& f, std::ostream* out) {
  *out << "{leading_zero_hour=" << f.leading_zero_hour << " separator=\"" << f.separator
       << "\" twelve_hour=" << f.twelve_hour << " am=\"" << f.am << "\" pm=\"" << f.pm
       << "\" designator_first=" << f.designator_first << "}";
}

namespace {

// Builds a LongTimeFormat in the order of its fields. The defaults give a 24-hour format with
// "am"/"pm" after the time, so most cases pass only the first two arguments. The designators are
// still compared by EXPECT_EQ when twelve_hour is false.
LongTimeFormat make(bool leading_zero, std::string separator, bool twelve_hour = false,
                    std::string am = "am", std::string pm = "pm", bool first = false) {
  return {leading_zero, std::move(separator), twelve_hour, std::move(am), std::move(pm), first};
}

// Shared formats: plain 24-hour, 24-hour with a leading zero, and 12-hour with the designator
// after the time, before it, or after a zero-padded hour.
const LongTimeFormat k24 = make(false, ":");
const LongTimeFormat k24Zero = make(true, ":");
const LongTimeFormat k12After = make(false, ":", true, "AM", "PM");
const LongTimeFormat k12Before = make(false, ":", true, "AM", "PM", true);
const LongTimeFormat k12ZeroAfter = make(true, ":", true, "AM", "PM");

// One rendering case; name labels a failure through SCOPED_TRACE.
struct TimeCase {
  const char* name;
  LongTimeFormat format;
  int hour, minute, second;
  const char* expected;
};

TEST(FormatLongTime, WritesTheTimeOfDayUnderEachSetting) {
  // The 12-hour cases cover each hour boundary: 0 gives "12 AM", 11 stays in the morning, 12 gives
  // "12 PM", 13 gives "1 PM" and 23 gives "11 PM". The separator cases include a two-byte
  // character and an empty separator, which joins the fields as "210507".
  const TimeCase cases[] = {
      {"24-hour, no leading zero", k24, 9, 5, 7, "9:05:07"},
      {"24-hour, evening", k24, 21, 5, 7, "21:05:07"},
      {"24-hour, midnight", k24, 0, 0, 0, "0:00:00"},
      {"24-hour, leading zero", k24Zero, 9, 5, 7, "09:05:07"},
      {"24-hour, leading zero, two-digit hour", k24Zero, 23, 59, 59, "23:59:59"},
      {"12-hour, morning", k12After, 9, 5, 7, "9:05:07 AM"},
      {"12-hour, evening", k12After, 21, 5, 7, "9:05:07 PM"},
      {"12-hour, hour 0 shows as 12", k12After, 0, 0, 0, "12:00:00 AM"},
      {"12-hour, last morning second", k12After, 11, 59, 59, "11:59:59 AM"},
      {"12-hour, noon is afternoon", k12After, 12, 0, 0, "12:00:00 PM"},
      {"12-hour, hour 13 shows as 1", k12After, 13, 0, 0, "1:00:00 PM"},
      {"12-hour, hour 23", k12After, 23, 1, 2, "11:01:02 PM"},
      {"12-hour, leading zero", k12ZeroAfter, 21, 5, 7, "09:05:07 PM"},
      {"12-hour, designator first", k12Before, 21, 5, 7, "PM 9:05:07"},
      {"12-hour, designator first, midnight", k12Before, 0, 0, 0, "AM 12:00:00"},
      {"12-hour, designator first, half past midnight", k12Before, 0, 30, 0, "AM 12:30:00"},
      {"one-character separator", make(false, "."), 9, 5, 7, "9.05.07"},
      {"two-byte one-character separator", make(true, "ч"), 9, 5, 7, "09ч05ч07"},
      {"empty separator", make(false, ""), 21, 5, 7, "210507"},
      {"Cyrillic designators", make(false, ":", true, "дп", "пп"), 15, 0, 9, "3:00:09 пп"},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(format_long_time(c.format, c.hour, c.minute, c.second), c.expected);
  }
}

// The four langinfo strings a locale supplies, and the format expected from them.
struct LocaleCase {
  const char* t_fmt;
  const char* t_fmt_ampm;
  const char* am;
  const char* pm;
  LongTimeFormat expected;
};

TEST(TimeFormatFromLanginfo, FollowsTheLocaleTimeFormat) {
  // "%r" with an empty T_FMT_AMPM is read as "%I:%M:%S %p". A separator of spaces, an unreadable
  // separator, or no minute right after the hour ("%H.%S") all expect ':'. An unreadable
  // designator falls back to "am" or "pm" on its own side only. "%P" lowercases the designators.
  const LocaleCase cases[] = {
      // the hour field decides the clock and the leading zero
      {"%H:%M:%S", "", "", "", make(true, ":")},
      {"%k:%M:%S", "", "", "", make(false, ":")},
      {"%k.%M.%S", "", "", "", make(false, ".")},
      {"%-H:%M:%S", "", "", "", make(false, ":")},
      {"%_H:%M:%S", "", "", "", make(false, ":")},
      {"%0k:%M:%S", "", "", "", make(true, ":")},
      {"%OH:%M:%S", "", "", "", make(true, ":")},
      {"%I:%M:%S %p", "", "AM", "PM", make(true, ":", true, "AM", "PM")},
      {"%l:%M:%S %p", "", "AM", "PM", make(false, ":", true, "AM", "PM")},
      {"%-I:%M:%S %p", "", "AM", "PM", make(false, ":", true, "AM", "PM")},
      // composite conversions
      {"%T", "", "", "", make(true, ":")},
      {"%X", "", "", "", make(true, ":")},
      {"%R", "", "", "", make(true, ":")},
      {"%r", "%I:%M:%S %p", "AM", "PM", make(true, ":", true, "AM", "PM")},
      {"%r", "%p %l.%M.%S", "AM", "PM", make(false, ".", true, "AM", "PM", true)},
      {"%r", "", "AM", "PM", make(true, ":", true, "AM", "PM")},
      // where the designator stands
      {"%p %I:%M:%S", "", "오전", "오후", make(true, ":", true, "오전", "오후", true)},
      {"%p %l:%M:%S", "", "AM", "PM", make(false, ":", true, "AM", "PM", true)},
      {"%p%l:%M:%S", "", "AM", "PM", make(false, ":", true, "AM", "PM", true)},
      {"%I:%M:%S %P", "", "AM", "PM", make(true, ":", true, "am", "pm")},
      // the separator between hours and minutes
      {"%H.%M.%S", "", "", "", make(true, ".")},
      {"%Hh%M", "", "", "", make(true, "h")},
      {"%Hч%Mм", "", "", "", make(true, "ч")},
      {"%H h %M", "", "", "", make(true, ":")},
      {"%H%M%S", "", "", "", make(true, "")},
      {"%H%%%M", "", "", "", make(true, "%")},
      {"%H\xFF%M", "", "", "", make(true, ":")},
      {"%H.%S", "", "", "", make(true, ":")},
      // designators that cannot be read
      {"%I:%M:%S %p", "", "", "", make(true, ":", true, "am", "pm")},
      {"%I:%M:%S %p", "", "\xC0", "PM", make(true, ":", true, "am", "PM")},
      // no hour at all: the "C" locale's format
      {"", "", "", "", make(true, ":")},
      {"%M:%S", "", "", "", make(true, ":")},
      {"%", "", "", "", make(true, ":")},
  };
  for (const LocaleCase& c : cases) {
    // The trace shows both format strings, so a failing case can be found among similar ones.
    SCOPED_TRACE(std::string("T_FMT \"") + c.t_fmt + "\", T_FMT_AMPM \"" + c.t_fmt_ampm + "\"");
    EXPECT_EQ(time_format_from_langinfo(c.t_fmt, c.t_fmt_ampm, c.am, c.pm), c.expected);
  }
}

// Sets LC_ALL for the life of the object, so that the "" locale is the one named.
class ScopedLcAll {
 public:
  // had_ tells an unset LC_ALL apart from one set to an empty string, so the destructor can
  // restore either state.
  explicit ScopedLcAll(const char* name) {
    if (const char* old = getenv("LC_ALL")) saved_ = old, had_ = true;
    setenv("LC_ALL", name, 1);
  }
  ~ScopedLcAll() {
    if (had_)
      setenv("LC_ALL", saved_.c_str(), 1);
    else
      unsetenv("LC_ALL");
  }

 private:
  std::string saved_;
  bool had_ = false;
};

// newlocale returns (locale_t)0 when the locale cannot be loaded; otherwise the handle is freed at
// once, because only its existence matters here.
bool locale_installed(const char* name) {
  locale_t locale = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  freelocale(locale);
  return true;
}

// The C library's own rendering of the locale's time format: an independent
// model for locales whose format is one our rules can express.
std::string strftime_in(const char* name, int hour, int minute, int second) {
  // "%X" is the locale's own time representation. The zeroed tm leaves the date fields at zero.
  // strftime_l returns 0 when the text does not fit in 64 bytes, which gives an empty string.
  locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  std::tm tm{};
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  char buffer[64];
  const std::size_t n = strftime_l(buffer, sizeof buffer, "%X", &tm, locale);
  freelocale(locale);
  return std::string(buffer, n);
}

// An installed locale, the format expected from it, and its rendering of 21:05:07.
struct RealLocaleCase {
  const char* name;
  LongTimeFormat expected;
  const char* at_21_05_07;
};

TEST(ReadUserTimeFormat, ReadsTheInstalledLocales) {
  const RealLocaleCase cases[] = {
      // glibc's Russian locale writes "%T": 24-hour with a leading zero
      {"ru_RU.UTF-8", make(true, ":"), "21:05:07"},
      // glibc's United States locale writes "%r" = "%I:%M:%S %p"
      {"en_US.UTF-8", make(true, ":", true, "AM", "PM"), "09:05:07 PM"},
      {"C", make(true, ":", false, "AM", "PM"), "21:05:07"},
  };
  for (const RealLocaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A missing locale records a failure and goes on to the next case, so one absent locale does
    // not hide the results of the others.
    if (!locale_installed(c.name)) {
      ADD_FAILURE() << c.name << " is not installed; scripts/deps generates it";
      continue;
    }
    // The scope is one iteration, so LC_ALL is restored before the next locale is set.
    const ScopedLcAll lc_all(c.name);
    const LongTimeFormat format = read_user_time_format();
    EXPECT_EQ(format, c.expected);
    EXPECT_EQ(format_long_time(format, 21, 5, 7), c.at_21_05_07);
    // Hours 0, 9, 12, 13 and 23 cover midnight, a one-digit hour, noon and the afternoon wrap
    // against the C library's own rendering.
    for (const int hour : {0, 9, 12, 13, 23}) {
      SCOPED_TRACE(hour);
      EXPECT_EQ(format_long_time(format, hour, 5, 7), strftime_in(c.name, hour, 5, 7));
    }
  }
}

// A locale name that cannot be loaded must give the "C" locale's format.
TEST(ReadUserTimeFormat, FallsBackToTheCLocaleWhenTheNamedOneIsMissing) {
  const ScopedLcAll lc_all("xx_NOWHERE.UTF-8");
  EXPECT_EQ(read_user_time_format(), make(true, ":", false, "AM", "PM"));
}

// Switching LC_ALL between reads must change the result, so a format remembered from an earlier
// call would fail this test.
TEST(ReadUserTimeFormat, ReadsTheEnvironmentAgainOnEveryCall) {
  if (!locale_installed("en_US.UTF-8") || !locale_installed("ru_RU.UTF-8"))
    GTEST_FAIL() << "ru_RU.UTF-8 and en_US.UTF-8 are needed; scripts/deps generates them";
  ScopedLcAll outer("en_US.UTF-8");
  EXPECT_TRUE(read_user_time_format().twelve_hour);
  {
    const ScopedLcAll inner("ru_RU.UTF-8");
    EXPECT_FALSE(read_user_time_format().twelve_hour);
  }
  EXPECT_TRUE(read_user_time_format().twelve_hour);
}

}  // namespace
}  // namespace about_window
