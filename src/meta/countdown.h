#pragma once

#include <string>

namespace game {

/// "hh:mm:ss", with the hours not wrapped. What is over reads as zero.
std::string CountdownText(double seconds);
/// "mm:ss", with the minutes not wrapped.
std::string MinutesText(int seconds);

/// Rounded up, so that a wait of this length does not end just before it.
float SecondsToMidnight();

}  // namespace game
