/*
 * Converts between a count of microseconds since the epoch, calendar fields and text. UTC
 * conversions use the integer calendar arithmetic below, while local ones go through the C library
 * and its time zone state. Arithmetic on instants saturates at the ends of the 64-bit range
 * instead of wrapping.
 */
#include "engine/core/DateTime.h"

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "engine/core/Clock.h"

namespace engine {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Division in C++ truncates towards zero, which would put instants before the epoch in the wrong
// second or day. Here -1 / 1000000 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}

// Proleptic Gregorian calendar on plain integers (H. Hinnant's algorithms), so that any
// instant in range formats without relying on the platform's time_t range.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // For 1 January the month index is 10, giving day 306 of the March-based year. 1970-01-01 then
  // has era 4, yoe 369 and doe 135080, and the result is 0.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

// The inverse of DaysFromCivil. Day 0 becomes 719468, which gives era 4, doe 135080, yoe 369 and
// doy 306; mp is then 10, so the date is 1 January, and the year 1969 goes up by one to 1970.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

std::int64_t SaturatingMicros(double seconds) {
  const double micros = std::round(seconds * 1e6);
  // 2^63 is exact as a double; anything at or beyond it does not fit.
  if (micros >= 9223372036854775808.0) return kMax;
  if (micros <= -9223372036854775808.0) return kMin;
  return static_cast<std::int64_t>(micros);
}

DateTime FromTimeT(std::time_t t) {
  return DateTime::FromUnixMicros(static_cast<std::int64_t>(t) * kMicrosPerSecond);
}

// Tells whether t falls on the local calendar date held in day; a failed conversion counts as no.
bool SameLocalDay(std::time_t t, const std::tm& day) {
  std::tm local{};
  if (!localtime_r(&t, &local)) return false;
  return local.tm_year == day.tm_year && local.tm_mon == day.tm_mon && local.tm_mday == day.tm_mday;
}

}  // namespace

DateTime DateTime::Now() {
  return Clock::Now();
}

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, double second) {
  assert(month >= 1 && month <= 12);
  // The day is added as an offset from the first of the month, which is what lets it roll over: 32
  // January becomes 1 February.
  const std::int64_t days = DaysFromCivil(year, month, 1) + (day - 1);
  const std::int64_t seconds = days * kSecondsPerDay + hour * 3600LL + minute * 60LL;
  return DateTime(seconds * kMicrosPerSecond).AddSeconds(second);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, double second) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  // mktime takes whole seconds only, so the fraction is added afterwards. Flooring keeps it
  // non-negative: -0.5 splits into -1 and 0.5.
  const double wholeSeconds = std::floor(second);
  fields.tm_sec = static_cast<int>(wholeSeconds);
  // A negative value lets mktime work out whether daylight saving time applies.
  fields.tm_isdst = -1;
  tzset();
  // Cleared first because a successful call need not reset errno, and an old error would make a
  // valid -1 look like a failure.
  errno = 0;
  const std::time_t t = std::mktime(&fields);
  // -1 is also a valid instant (one second before the epoch); only errno tells them apart.
  if (t == static_cast<std::time_t>(-1) && errno != 0)
    throw std::out_of_range("DateTime::FromLocal: the local time is outside the C library's range");
  return FromTimeT(t).AddSeconds(second - wholeSeconds);
}

DateTime DateTime::AddSeconds(double seconds) const {
  assert(!std::isnan(seconds));
  if (std::isnan(seconds)) return *this;
  std::int64_t out = 0;
  const std::int64_t delta = SaturatingMicros(seconds);
  // A sum can overflow only when both parts have the same sign, so the sign of delta tells which
  // end was passed.
  if (__builtin_add_overflow(micros_, delta, &out)) out = delta > 0 ? kMax : kMin;
  return DateTime(out);
}

double DateTime::SecondsSince(DateTime earlier) const {
  std::int64_t diff = 0;
  // When the difference does not fit in 64 bits it is taken in doubles, which gives up some
  // precision but keeps sign and size.
  if (__builtin_sub_overflow(micros_, earlier.micros_, &diff))
    return (static_cast<double>(micros_) - static_cast<double>(earlier.micros_)) / 1e6;
  return static_cast<double>(diff) / 1e6;
}

DateTime DateTime::LocalMidnight() const {
  // The zone may have changed since the last call (travel, a settings change).
  tzset();
  const std::time_t t = static_cast<std::time_t>(FloorDiv(micros_, kMicrosPerSecond));
  std::tm day{};
  if (!localtime_r(&t, &day))
    throw std::out_of_range("DateTime::LocalMidnight: " + ToString() +
                            " is outside the C library's range");
  std::tm fields = day;
  fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
  // The offset at midnight may differ from the one at this instant, so the flag filled in by
  // localtime_r must not be reused.
  fields.tm_isdst = -1;
  std::time_t best = std::mktime(&fields);
  if (SameLocalDay(best, day)) return FromTimeT(best);
  // Midnight fell into a daylight-saving gap and this C library resolved it into the day
  // before (glibc does not, Bionic may): read 00:00 with each offset and keep the first
  // instant that lies in the day.
  bool found = false;
  for (int isdst : {0, 1}) {
    // Each try starts from a fresh copy because mktime rewrites the fields it is given.
    std::tm attempt = day;
    attempt.tm_hour = attempt.tm_min = attempt.tm_sec = 0;
    attempt.tm_isdst = isdst;
    const std::time_t candidate = std::mktime(&attempt);
    if (SameLocalDay(candidate, day) && (!found || candidate < best)) {
      best = candidate;
      found = true;
    }
  }
  return FromTimeT(best);
}

std::string DateTime::ToString() const {
  const std::int64_t seconds = FloorDiv(micros_, kMicrosPerSecond);
  // Flooring keeps the fraction between 0 and 999999 even before the epoch: -1 microsecond is
  // second -1 plus 999999, printed as 1969-12-31T23:59:59.999999Z.
  const std::int64_t fraction = micros_ - seconds * kMicrosPerSecond;
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const std::int64_t ofDay = seconds - days * kSecondsPerDay;
  const Civil date = CivilFromDays(days);
  char text[64];
  int n = std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d",
                        static_cast<long long>(date.year), date.month, date.day,
                        static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60),
                        static_cast<int>(ofDay % 60));
  if (fraction != 0)
    n += std::snprintf(text + n, sizeof text - n, ".%06lld", static_cast<long long>(fraction));
  std::snprintf(text + n, sizeof text - n, "Z");
  return text;
}

}  // namespace engine
