#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bench {

void RegisterSceneBenchmarks();
/// Prints every sample scene's frame times, the busiest first.
int Survey();

/// Scenes to change between, through the manager that the edition changes scenes with.
const std::vector<std::string>& Round(const std::string& edition);

/// The measures that need a fresh process each, if the arguments ask for one.
std::optional<int> RunProcessMode(std::span<char*> arguments);

}  // namespace bench
