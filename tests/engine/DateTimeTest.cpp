/*
 * Checks DateTime's calendar, limits, binary form and time zones. Most tests use the fixture's
 * memory clock, while the last builds its own device around a clock whose offset depends on the
 * moment.
 */
#include <cmath>

#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

using DateTimeTest = EngineTest;

/// An hour ahead of UTC, and two from 2024-03-31 01:00 UTC.
class SummerTimeClock : public MemoryClock {
    std::chrono::seconds UtcOffsetAt(TimePoint moment) const override {
        return moment < TimePoint(1711846800s) ? 1h : 2h;
    }
};

TEST_F(DateTimeTest, FollowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.ToString(), "2024-02-29 13:05:09");
    // Days count from Sunday as 0, so this Thursday is 4.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(leapDay.AddSeconds(86400), DateTime(2024, 3, 1, 13, 5, 9));
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
}

TEST_F(DateTimeTest, RefusesDatesOutsideTheCalendar) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    // In years these are about 3,200 back, before year 1, and 9,500 on, past 9999. NaN needs care,
    // as every ordered comparison with it is false.
    for (const double seconds : {-1e11, 3e11, 1e300, std::nan("")}) {
        EXPECT_THROW(DateTime::UnixEpoch().AddSeconds(seconds), std::out_of_range) << seconds;
    }
}

TEST_F(DateTimeTest, ReadsTheDeviceClockAndCarriesItsKindInTheBinaryForm) {
    Hardware.Clock.UtcOffset = -5h;
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2023-11-14 22:13:20");
    EXPECT_EQ(DateTime::Now().ToString(), "2023-11-14 17:13:20");
    // The lowest date stays put, though a local time here gains five hours on its way to UTC.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());

    for (const DateTime date : {DateTime::Now(), DateTime::UtcNow(), DateTime(2001, 2, 3)}) {
        const DateTime restored = DateTime::FromBinary(date.ToBinary());
        EXPECT_EQ(restored, date);
        EXPECT_EQ(restored.Kind(), date.Kind());
    }
    // The ticks of the epoch plus 2 to the power of 62, so the kind sits above the ticks.
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 5'233'041'986'427'387'904);
}

TEST(DateTime, ConvertsBothWaysAcrossAChangeOfTheClocks) {
    MemoryDevice memory;
    SummerTimeClock clock;
    Device device{memory.Screen, memory.Facts, memory.Controls, clock,
                  memory.Audio,  memory.Web,   memory.Fonts,    memory.Log};
    const Engine engine(device);
    // Local time jumps from 02:00 to 03:00. Going back, 01:30 must lose one hour: taken for UTC,
    // it would seem past the change and lose two.
    for (const auto& [utcHour, localHour] : {std::pair(0, 1), std::pair(1, 3)}) {
        const DateTime utc(2024, 3, 31, utcHour, 30);
        const DateTime local(2024, 3, 31, localHour, 30);
        EXPECT_EQ(utc.ToLocalTime(), local);
        EXPECT_EQ(local.ToUniversalTime(), utc);
    }
}

}  // namespace
