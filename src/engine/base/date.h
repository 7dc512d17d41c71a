// Dates and numbers in the one text form that every machine writes and reads, and the wall clock.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/strings.h"

namespace engine {

/// What a calendar and a clock on the player's wall show. It carries no time zone, so every day has 24 hours.
class DateTime {
 public:
  /// The first moment of the year 1: earlier than any date that the game meets.
  DateTime() : DateTime(1, 1, 1) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  /// Reads "MM/dd/yyyy HH:mm:ss". None for any other text and for a date that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);
  /// As Parse, but a text that is no date counts as long ago.
  static DateTime ParseOrEarliest(std::string_view text) { return Parse(text).value_or(DateTime()); }

  /// "MM/dd/yyyy HH:mm:ss"
  std::string ToText() const;
  /// "yyyy-MM-ddTHH:mm:ssZ", for a moment taken from UtcNow.
  std::string ToIsoText() const;

  int Year() const;
  int Month() const;
  /// The day of the month, from 1.
  int Day() const;
  /// The midnight with which this day began.
  DateTime Date() const;
  DateTime NextMidnight() const { return Date().AddDays(1); }

  /// These stop at the ends of the years 1 to 9999.
  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }

  /// Negative when `earlier` is in fact later.
  double SecondsSince(DateTime earlier) const;
  double DaysSince(DateTime earlier) const { return SecondsSince(earlier) / (24 * 3600); }
  double SecondsUntil(DateTime later) const { return later.SecondsSince(*this); }

  auto operator<=>(const DateTime&) const = default;

 private:
  using Moment = std::chrono::sys_time<std::chrono::microseconds>;
  explicit DateTime(Moment moment) : moment(moment) {}

  Moment moment;
};

/// The source of DateTime::Now: the machine's clock, until it is set.
class WallClock {
 public:
  /// From now on the clock shows this time, in UTC too, and moves only through Advance.
  static void Set(DateTime now);
  /// Moves a clock that was set; every frame adds its real duration. The machine's clock is not affected.
  static void Advance(double seconds);
  static void FollowMachine();
};

/// At most seven significant digits, with "." as the decimal mark: "0.5", "-12", "1E-05". ParseFloat reads it.
std::string NumberText(float value);

}  // namespace engine
