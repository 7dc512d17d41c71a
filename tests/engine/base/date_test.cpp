/*
 * Checks the text forms of dates, the arithmetic that stops at the calendar's ends, the settable
 * clock and the seven-digit text of floats. Dates and numbers are plain values compared directly.
 * Only the clock test needs a stage, because its frames move the set time on.
 */
#include "engine/base/date.h"

#include "support/stage.h"

namespace engine {
namespace {

TEST(Date, HasOneTextForm) {
  const DateTime leapDay(2024, 2, 29, 7, 5, 9);
  EXPECT_EQ(leapDay.ToText(), "02/29/2024 07:05:09");
  EXPECT_EQ(leapDay.ToIsoText(), "2024-02-29T07:05:09Z");
  EXPECT_EQ(DateTime::Parse("02/29/2024 07:05:09"), leapDay);
  for (const char* text : {"", "empty", "02/29/2023 07:05:09", "29.02.2024 07:05:09", "13/01/2024 00:00:00",
                           "01/01/2024 24:00:00", "01/01/0000 00:00:00", "02/29/2024 07:05:09 "}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Date, CountsAcrossDaysAndStopsAtTheEndsOfTheCalendar) {
  const DateTime late(2023, 12, 31, 23, 0, 0);
  EXPECT_EQ(late.AddHours(2), DateTime(2024, 1, 1, 1));
  EXPECT_EQ(late.SecondsUntil(late.NextMidnight()), 3600);
  EXPECT_EQ(late.AddDays(1e12).ToText(), "12/31/9999 23:59:59");
  EXPECT_EQ(late.AddDays(-1e12).ToText(), "01/01/0001 00:00:00");
}

TEST(Date, ASetClockMovesWithTheFrames) {
  support::Stage stage;
  WallClock::Set({2024, 5, 1, 23, 59, 59});
  // Ninety frames must last at least one second but less than two: 23:59:59 turns into midnight
  // and not yet 00:00:01.
  stage.Step(90);
  EXPECT_EQ(DateTime::Now().ToText(), "05/02/2024 00:00:00");
  WallClock::FollowMachine();
  EXPECT_NE(DateTime::Today(), DateTime(2024, 5, 2));
}

TEST(NumberText, HasSevenDigitsAndReadsBack) {
  const std::pair<float, const char*> cases[] = {{0.5f, "0.5"}, {-12, "-12"},     {1.f / 3, "0.3333333"},
                                                 {-0.f, "0"},   {1e-5f, "1E-05"}, {123456789.f, "1.234568E+08"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberText(value), text);
    // The tolerance grows with the value: 1.234568E+08 may be off by about 123, while zero must
    // read back exactly.
    EXPECT_NEAR(ParseFloat(text).value(), value, std::abs(value) * 1e-6f);
  }
}

}  // namespace
}  // namespace engine
