#include "core/edition/zone_trigger_file.h"

#include "engine/storage/records.h"

namespace game {
namespace {

Path Folder() { return Path::Application() / "Resources"; }
Path File() { return Folder() / "ZoneTriggers.svq"; }

}  // namespace

void ZoneTriggerFile::LoadZoneTrigger() {
  if (auto stored = LoadRecord<std::vector<std::string>>(File())) savedZoneTriggers = std::move(*stored);
}

void ZoneTriggerFile::SaveZoneTriggers(const std::string& trigger) {
  const auto isOfSameZone = [&](const std::string& record) { return KeyOf(record) == KeyOf(trigger); };
  std::ranges::replace_if(*savedZoneTriggers, isOfSameZone, trigger);
  if (!Contains(*savedZoneTriggers, trigger)) savedZoneTriggers->push_back(trigger);
  // Unlike the saves, whose folders the options make, nothing else makes this one: the first zone to be laid out does.
  CreateFolder(Folder());
  SaveRecord(File(), *savedZoneTriggers);
}

}  // namespace game
