#pragma once

#include <memory>

#include "engine/host/host.h"

namespace engine {

struct SdlHostSettings {
  std::string title;  ///< The program's name, which its window shows.
  std::filesystem::path dataFolder;
  Resolution size{1280, 720};
  bool paced = true;  ///< Off, frames follow each other as fast as they can be drawn.
};

/// Opens a window on a desktop machine. Throws, saying why, if that cannot be done.
std::unique_ptr<Host> MakeSdlHost(const SdlHostSettings& settings);

/// The folder that the system sets aside for a program's data; it is made if need be.
std::filesystem::path UserDataFolder(const std::string& program);

}  // namespace engine
