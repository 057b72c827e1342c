#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/store/Database.h"
#include "engine/store/SaveFile.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::DateTime;
using storetest::ZoneOverride;

// POSIX zone strings need no tz database. New York style: daylight time from the second
// Sunday of March to the first Sunday of November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
// A zone whose daylight time starts at 00:00, so that midnight of that day does not exist
// (as in Brazil until 2018).
constexpr const char* kMidnightGap = "<-03>3<-02>,M11.1.0/0,M2.3.0/0";

TEST(DateTime, FormatsIsoUtc) {
  struct Case {
    DateTime when;
    const char* text;
  };
  const Case cases[] = {
      {DateTime::FromUnixMicros(0), "1970-01-01T00:00:00Z"},
      {DateTime::FromUnixMicros(1), "1970-01-01T00:00:00.000001Z"},
      {DateTime::FromUnixMicros(-1), "1969-12-31T23:59:59.999999Z"},
      {DateTime::FromUnixMicros(951782400LL * 1'000'000), "2000-02-29T00:00:00Z"},
      {DateTime::FromUnixMicros(1709287872LL * 1'000'000), "2024-03-01T10:11:12Z"},
      {DateTime::FromUtc(2024, 2, 29, 23, 59, 59.5), "2024-02-29T23:59:59.500000Z"},
      {DateTime::FromUtc(1900, 3, 1), "1900-03-01T00:00:00Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.when.ToString(), c.text);
  EXPECT_EQ(DateTime::FromUtc(2024, 3, 1, 10, 11, 12).ToUnixMicros(), 1709287872LL * 1'000'000);
}

TEST(DateTime, ArithmeticWorksOnMicrosecondsAndSaturates) {
  const DateTime t = DateTime::FromUtc(2024, 3, 1, 12);
  EXPECT_EQ(t.AddSeconds(1.5).ToUnixMicros() - t.ToUnixMicros(), 1'500'000);
  EXPECT_EQ(t.AddHours(-36), DateTime::FromUtc(2024, 2, 29, 0));
  EXPECT_EQ((t + 0.25) - t, 0.25);
  EXPECT_EQ(t - (t + 90.0), -90.0);
  EXPECT_EQ((t - 1e-7), t) << "below a microsecond rounds away";
  EXPECT_LT(t, t + 1e-6);

  const auto top = DateTime::FromUnixMicros(std::numeric_limits<std::int64_t>::max());
  const auto bottom = DateTime::FromUnixMicros(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(top + 10.0, top);
  EXPECT_EQ(bottom - 1e300, bottom);
  EXPECT_NEAR(top - bottom, 18446744073709.551615, 1e-2) << "no overflow in the difference";
}

TEST(DateTime, LocalMidnightFollowsTheZone) {
  struct Case {
    const char* zone;
    DateTime when;
    DateTime midnight;
  };
  const Case cases[] = {
      {"UTC0", DateTime::FromUtc(2024, 3, 1, 15, 30), DateTime::FromUtc(2024, 3, 1)},
      {"UTC0", DateTime::FromUtc(1969, 12, 31, 23), DateTime::FromUtc(1969, 12, 31)},
      // Tokyo: 20:00 UTC is already 05:00 of the next day; 14:59 UTC still 23:59 of the same.
      {"JST-9", DateTime::FromUtc(2024, 3, 1, 20), DateTime::FromUtc(2024, 3, 1, 15)},
      {"JST-9", DateTime::FromUtc(2024, 3, 1, 14, 59), DateTime::FromUtc(2024, 2, 29, 15)},
      {"IST-5:30", DateTime::FromUtc(2024, 3, 1, 18, 45), DateTime::FromUtc(2024, 3, 1, 18, 30)},
      // The days on which New York changes clocks: midnight has the offset of before the change.
      {kNewYork, DateTime::FromUtc(2024, 3, 10, 16), DateTime::FromUtc(2024, 3, 10, 5)},
      {kNewYork, DateTime::FromUtc(2024, 11, 3, 17), DateTime::FromUtc(2024, 11, 3, 4)},
      // 00:00 is skipped, so the day starts at 01:00 local, 03:00 UTC.
      {kMidnightGap, DateTime::FromUtc(2018, 11, 4, 15), DateTime::FromUtc(2018, 11, 4, 3)},
  };
  ZoneOverride zone("UTC0");
  for (const auto& c : cases) {
    zone.Set(c.zone);
    EXPECT_EQ(c.when.LocalMidnight(), c.midnight)
        << c.zone << " " << c.when.ToString() << " gave " << c.when.LocalMidnight().ToString();
  }
}

TEST(DateTime, LocalMidnightPicksUpAZoneChangedWhileRunning) {
  ZoneOverride zone("UTC0");
  const DateTime when = DateTime::FromUtc(2024, 3, 1, 20);
  EXPECT_EQ(when.LocalMidnight(), DateTime::FromUtc(2024, 3, 1));
  setenv("TZ", "JST-9", 1);  // no tzset: the game does not know the zone changed
  EXPECT_EQ(when.LocalMidnight(), DateTime::FromUtc(2024, 3, 1, 15));
}

TEST(DateTime, FromLocalResolvesWallTimeInTheZone) {
  ZoneOverride zone(kNewYork);
  EXPECT_EQ(DateTime::FromLocal(2024, 3, 10, 12, 0, 30.25),
            DateTime::FromUtc(2024, 3, 10, 16, 0, 30.25));
  // The wall clock shows 12 hours, but the clocks went forward at 02:00.
  EXPECT_EQ(DateTime::FromLocal(2024, 3, 10, 12) - DateTime::FromLocal(2024, 3, 10), 11 * 3600.0);
  zone.Set("JST-9");
  EXPECT_EQ(DateTime::FromLocal(2024, 3, 2, 5), DateTime::FromUtc(2024, 3, 1, 20));
}

// A cooldown saved in one zone and read after the player changed zone (and the clocks changed
// for daylight saving) still runs on real seconds.
TEST(DateTime, StoredInstantsGiveTheSameDurationInAnyZone) {
  storetest::TempDir dir;
  const auto file = dir / "save.db";
  ZoneOverride zone("JST-9");
  storetest::FakeClock clock(DateTime::FromUtc(2024, 3, 10, 6, 59));  // 01:59 EST, 15:59 JST
  {
    engine::Database db(file);
    engine::SaveFile save(db);
    save.Save("HeartTime", DateTime::Now());
  }
  zone.Set(kNewYork);
  clock.Advance(100);  // across New York's jump from 02:00 to 03:00
  engine::Database db(file);
  engine::SaveFile save(db);
  const DateTime last = save.Load("HeartTime", DateTime::Now());
  EXPECT_EQ(DateTime::Now() - last, 100.0);
  EXPECT_EQ(last, DateTime::FromUtc(2024, 3, 10, 6, 59));
}

TEST(Clock, SourceCanBeFakedAndReset) {
  {
    storetest::FakeClock clock(DateTime::FromUtc(2030, 1, 1));
    EXPECT_EQ(DateTime::Now(), DateTime::FromUtc(2030, 1, 1));
    clock.Advance(5);
    EXPECT_EQ(engine::Clock::Now(), DateTime::FromUtc(2030, 1, 1, 0, 0, 5));
  }
  const double drift =
      DateTime::Now().ToUnixMicros() / 1e6 - static_cast<double>(std::time(nullptr));
  EXPECT_LT(std::abs(drift), 2.0);
}

}  // namespace
