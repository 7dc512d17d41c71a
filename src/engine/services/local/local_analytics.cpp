#include "engine/services/local/local_analytics.h"

#include <sstream>

#include "engine/base/date.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr uintmax_t kMaxJournalSize = 1 << 20;

Path Journal() { return Path::Data() / "analytics.log"; }

}  // namespace

std::vector<std::string> LocalAnalytics::Events() {
  std::vector<std::string> names;
  std::istringstream lines(ReadFile(Journal()).value_or(""));
  for (std::string line; std::getline(lines, line);) names.push_back(line.substr(line.find('\t') + 1));
  return names;
}

LocalAnalytics::LocalAnalytics() {
  // Nobody collects the journal, so a long one starts afresh.
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(Journal().Native(), missing);
  if (!missing && size > kMaxJournalSize) DeleteFile(Journal());
}

void LocalAnalytics::LogEvent(const std::string& name) {
  if (!conduct.fails) AppendLine(Journal(), DateTime::Now().ToText() + '\t' + name);
}

}  // namespace engine
