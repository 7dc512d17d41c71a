#pragma once

namespace game {

/// The channels on which sounds play.
enum class AudioSourceType { SFX, MUSIC, AMBIENT, UI, DIALOG };

}  // namespace game
