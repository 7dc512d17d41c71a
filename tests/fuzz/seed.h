#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

/// Writes a well-formed input to the file that FUZZ_SEED names, so that no stored sample can go out of date.
inline int PlantSeed(const std::string& input) {
  if (const char* file = std::getenv("FUZZ_SEED")) std::ofstream(file, std::ios::binary) << input;
  return 0;
}
