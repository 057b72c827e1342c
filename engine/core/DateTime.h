#pragma once
// An absolute instant: microseconds since the Unix epoch, UTC.
// Durations are differences of instants, so a change of time zone or daylight saving time
// never moves them; only LocalMidnight and FromLocal look at the local zone.
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class DateTime {
 public:
  constexpr DateTime() = default;

  // The current instant, through Clock (which tests may fake).
  static DateTime Now();
  static constexpr DateTime FromUnixMicros(std::int64_t micros) { return DateTime(micros); }
  // Calendar fields in UTC; month 1-12. Out-of-range days, hours and seconds roll over.
  static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0,
                          double second = 0.0);
  // Calendar fields in the current local zone (TZ), resolved by mktime. A wall time that
  // occurs twice or not at all on a change of daylight saving time is resolved as mktime does.
  static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0,
                            double second = 0.0);

  constexpr std::int64_t ToUnixMicros() const { return micros_; }

  // Rounded to the microsecond; saturates at the ends of the range.
  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  // Seconds from `earlier` to this instant (negative when `earlier` is later).
  double SecondsSince(DateTime earlier) const;

  DateTime operator+(double seconds) const { return AddSeconds(seconds); }
  DateTime operator-(double seconds) const { return AddSeconds(-seconds); }
  DateTime& operator+=(double seconds) { return *this = AddSeconds(seconds); }
  DateTime& operator-=(double seconds) { return *this = AddSeconds(-seconds); }
  double operator-(DateTime earlier) const { return SecondsSince(earlier); }

  constexpr auto operator<=>(const DateTime&) const = default;

  // 00:00:00 local time of this instant's local calendar day. Reads TZ afresh on every call,
  // so a zone change while the game runs is honoured. When midnight itself is skipped by a
  // daylight saving change, this is the first instant of that local day.
  DateTime LocalMidnight() const;

  // ISO-8601 in UTC: "2024-03-01T10:11:12Z", with ".ffffff" when there are microseconds.
  std::string ToString() const;

 private:
  constexpr explicit DateTime(std::int64_t micros) : micros_(micros) {}

  std::int64_t micros_ = 0;
};

}  // namespace engine
