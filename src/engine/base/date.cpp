/*
 * Keeps a moment as a count of microseconds and turns it into calendar fields and text, and back,
 * through std::chrono. Both ways of asking the time look first at one shared value, which
 * WallClock sets, moves and clears; only when it is empty do they read the machine's clock. Local
 * time is the UTC moment shifted by the zone's offset, so the rest of the arithmetic needs no
 * zone.
 */
#include "engine/base/date.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;

std::optional<DateTime> fixedNow;

chrono::year_month_day CalendarDay(int year, int month, int day) {
  return {chrono::year(year), chrono::month(month), chrono::day(day)};
}

template <class Moment>
chrono::year_month_day CalendarDay(Moment moment) {
  return chrono::floor<chrono::days>(moment);
}

template <class Moment>
std::string TimeOfDayText(Moment moment) {
  // Floored, not truncated, since moments before 1970 count negatively: one hour before 1970 falls
  // in day -1 and leaves 23:00:00.
  const chrono::hh_mm_ss time(chrono::floor<chrono::seconds>(moment - chrono::floor<chrono::days>(moment)));
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : moment(chrono::sys_days(CalendarDay(year, month, day)) + chrono::hours(hour) + chrono::minutes(minute) +
             chrono::seconds(second)) {}

DateTime DateTime::UtcNow() {
  if (fixedNow) return *fixedNow;
  return DateTime(chrono::floor<chrono::microseconds>(chrono::system_clock::now()));
}

DateTime DateTime::Now() {
  if (fixedNow) return *fixedNow;
  const DateTime utc = UtcNow();
  const std::time_t time = chrono::system_clock::to_time_t(utc.moment);
  std::tm local{};
  localtime_r(&time, &local);
  // tm_gmtoff is in seconds east of UTC: at 7200, 22:30 UTC reads as 00:30 on the next day.
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "00/00/0000 00:00:00";
  const auto fits = [](char shape, char c) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  // The lengths must match as well, so the fixed positions below exist and hold digits only.
  if (!std::ranges::equal(kShape, text, fits)) return std::nullopt;

  const auto digits = [&](size_t at, size_t count) { return ParseInt(text.substr(at, count)).value_or(0); };
  const int month = digits(0, 2), day = digits(3, 2), year = digits(6, 4);
  const int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
  // The calendar has a year 0, so that is refused apart; ok() refuses 02/30, and 02/29 outside
  // leap years.
  if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToText() const {
  return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), TimeOfDayText(moment));
}

std::string DateTime::ToIsoText() const {
  return fmt::format("{:04}-{:02}-{:02}T{}Z", Year(), Month(), Day(), TimeOfDayText(moment));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(moment).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(moment).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(moment).day())); }
DateTime DateTime::Date() const { return DateTime(chrono::floor<chrono::days>(moment)); }

DateTime DateTime::AddSeconds(double seconds) const {
  const DateTime earliest;
  const DateTime latest(9999, 12, 31, 23, 59, 59);
  // NaN fails both comparisons below and would reach the conversion. The limits are tested in
  // seconds, before a huge number could overflow the count of microseconds.
  if (std::isnan(seconds)) return *this;
  if (seconds <= SecondsUntil(earliest)) return earliest;
  if (seconds >= SecondsUntil(latest)) return latest;
  return DateTime(moment + chrono::round<chrono::microseconds>(chrono::duration<double>(seconds)));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return chrono::duration<double>(moment - earlier.moment).count();
}

void WallClock::Set(DateTime now) { fixedNow = now; }

void WallClock::Advance(double seconds) {
  if (fixedNow) fixedNow = fixedNow->AddSeconds(seconds);
}

void WallClock::FollowMachine() { fixedNow.reset(); }

// Negative zero equals 0 too, and so loses its sign. 12345678 becomes "1.234568E+07".
std::string NumberText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

}  // namespace engine
