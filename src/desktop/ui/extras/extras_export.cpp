/*
 * Holds the lock, the message and the saving that the music list and the concept-art viewer share.
 */
#include "desktop/ui/extras/extras_export.h"

#include "desktop/progress/game_manager.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/host/machine.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/storage/files.h"

namespace game {
namespace {

constexpr std::string_view kStudioFolder = "Tarquell";

}  // namespace

bool IsStoryFinished() {
  const Ref<GameManager> manager = GameManager::Instance();
  // Without a game manager the story counts as unfinished, so the extras stay locked.
  return manager && manager->finishedGame;
}

void ShowExtrasMessage(std::string_view message) {
  const Ref<MainMenu_UI> menu = MainMenu_UI::Instance();
  if (menu) menu->ShowMessage(std::string(message));
}

Path ExtrasExportFolder(std::string_view kind) {
  return Path::Documents() / "My Games" / kStudioFolder / Machine::ApplicationName() / kind;
}

bool ExportPicture(const Path& folder, const Sprite& sprite) {
  SaveSystem::CreateDocumentsSaveDirectory(folder);
  const Path file = folder / (sprite.Name() + ".png");
  // An existing file counts as success, so callers still report the picture as saved.
  if (FileExists(file)) return true;
  const std::shared_ptr<const Bitmap> pixels = sprite.GetTexture()->Pixels();
  // A texture that yields no pixels fails here, before a file is written.
  return pixels && !pixels->pixels.empty() && WriteFile(file, EncodePng(*pixels));
}

}  // namespace game
