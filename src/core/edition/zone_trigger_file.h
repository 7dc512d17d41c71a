#pragma once

#include "core/game.h"

namespace game {

/// The installation's list of zone destinations, which overrules what the scenes say. A record reads
/// "DoorHall*Cellar": a zone's name and its scene's, then where it leads.
struct ZoneTriggerFile {
  static inline PerRun<std::vector<std::string>> savedZoneTriggers;

  /// What comes before the first "*".
  static std::string_view KeyOf(std::string_view record) { return record.substr(0, record.find('*')); }

  /// Without a usable file the list stays as it is.
  static void LoadZoneTrigger();
  /// Takes the place of every record of the same zone, or else goes last; then the list is written.
  static void SaveZoneTriggers(const std::string& trigger);
};

}  // namespace game
