#include "engine/services/local/local_notifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/base/percent_encoding.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Entry = LocalNotifications::Entry;

Path File() { return Path::Data() / "notifications"; }

bool Store(const std::vector<Entry>& entries) {
  const auto column = [](const std::string& text) {
    return PercentEncode(text, [](unsigned char c) { return c >= ' ' && c != '%'; });
  };
  std::string lines;
  for (const Entry& entry : entries) {
    lines += fmt::format("{}\t{}\t{}\t{}\t{}\n", entry.id, entry.fireTime.ToText(), column(entry.channel),
                         column(entry.title), column(entry.text));
  }
  return WriteFile(File(), lines);
}

void Cancel(const std::function<bool(const Entry&)>& matches) {
  std::vector<Entry> entries = LocalNotifications::Entries();
  if (std::erase_if(entries, matches) > 0) Store(entries);
}

}  // namespace

std::vector<Entry> LocalNotifications::Entries() {
  std::vector<Entry> entries;
  std::istringstream lines(ReadFile(File()).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream columns(line);
    const auto next = [&] {
      std::string column;
      std::getline(columns, column, '\t');
      return PercentDecode(column);
    };
    Entry entry{ParseInt(next()).value_or(0), DateTime::ParseOrEarliest(next()), next(), next(), next()};
    if (entry.id > 0 && entry.id < std::numeric_limits<int>::max()) entries.push_back(std::move(entry));
  }
  return entries;
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
  if (conduct.fails || !channels.contains(channelId)) return 0;
  std::vector<Entry> entries = Entries();
  for (const Entry& entry : entries) lastId = std::max(lastId, entry.id);
  entries.push_back({++lastId, notification.fireTime, channelId, notification.title, notification.text});
  return Store(entries) ? lastId : 0;
}

void LocalNotifications::CancelScheduled(int id) {
  Cancel([&](const Entry& entry) { return entry.id == id && entry.fireTime > DateTime::Now(); });
}

void LocalNotifications::CancelDisplayed(int id) {
  Cancel([&](const Entry& entry) { return entry.id == id && entry.fireTime <= DateTime::Now(); });
}

void LocalNotifications::CancelAll() { DeleteFile(File()); }

}  // namespace engine
