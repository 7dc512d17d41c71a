#include "core/localization/localization_table.h"
#include "engine/base/log.h"
#include "fuzz/seed.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Bad lines are logged, and a fuzzer makes little else.
  engine::RedirectLog([](engine::Severity, std::string_view) {});
  return PlantSeed("a\t\"Hello\"\r\n// note\n\nb\tsays \"\"hi\"\"\nc\t\"two\nlines\"\nd\t\"never closed\n");
}

/// Whatever the text, each key read from it is one that a line of it begins with, followed by a tab.
extern "C" int LLVMFuzzerTestOneInput(const char* text, size_t size) {
  const std::string_view table(text, size);
  std::unordered_map<std::string, std::string> entries;
  game::ReadLocalizationTable(table, entries);
  for (const auto& [key, value] : entries) {
    if (key.find_first_of("\t\r\n") != std::string::npos || table.find(key + '\t') == table.npos) std::abort();
  }
  return 0;
}
