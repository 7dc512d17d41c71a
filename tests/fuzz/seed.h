#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

/// Writes well-formed inputs beside the file that FUZZ_SEED names, the first in it and the others in it with a number
/// added, so that no stored sample can go out of date.
inline int PlantSeeds(const std::vector<std::string>& inputs) {
  const char* file = std::getenv("FUZZ_SEED");
  for (size_t i = 0; file && i < inputs.size(); ++i) {
    std::ofstream(i == 0 ? std::string(file) : file + std::to_string(i + 1), std::ios::binary) << inputs[i];
  }
  return 0;
}

inline int PlantSeed(const std::string& input) { return PlantSeeds({input}); }
