#pragma once

#include <memory>

#include "engine/host/sound_device.h"

namespace engine {

/// The system's default device. Null, with a warning in the log, when there is none.
std::unique_ptr<SoundDevice> OpenSdlSoundDevice();

}  // namespace engine
