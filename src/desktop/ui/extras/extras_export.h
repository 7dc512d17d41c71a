// What the extras of the title menu share: when they are open to the player, their messages, and where their exports
// go among the player's documents.
#pragma once

#include "core/game.h"
#include "engine/storage/path.h"

namespace game {

inline constexpr std::string_view kLockedContentMessage = "Content will be unlocked after you finish main game story";
inline constexpr std::string_view kContentSavedMessage = "Content has been saved in your Documents folder";

/// The extras open once the story has been played to its end.
bool IsStoryFinished();

/// Writes the message into the title menu's message box and shows it, when there is a menu.
void ShowExtrasMessage(std::string_view message);

/// A folder of exports, as "Music", among the player's documents: under the studio's folder, in one named as the
/// system knows the running game.
Path ExtrasExportFolder(std::string_view kind);

/// Saves the sprite's picture as "NAME.png" in the folder, which is made if need be. A file that is there already is
/// kept as it is. False when the picture could not be saved.
bool ExportPicture(const Path& folder, const Sprite& sprite);

}  // namespace game
