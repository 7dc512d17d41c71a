#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// What the running test has logged so far. Set LARKHOLLOW_LOG to see it as it comes.
std::vector<std::string> LoggedLines();
/// How many lines hold `text`.
int TimesLogged(std::string_view text);
inline bool Logged(std::string_view text) { return TimesLogged(text) > 0; }
void ClearLog();

/// A test fails unless exactly the announced number of faults occurs during it.
void ExpectFaults(int count);

// For the test program's main.
void CaptureLog();
int TakeExpectedFaults();

}  // namespace support
