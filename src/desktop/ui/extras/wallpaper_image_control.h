#pragma once

#include "core/game.h"
#include "engine/storage/path.h"

namespace game {

/// A wallpaper among the extras, in three sizes taken from the "wallpaper" bundle. Its first child shows the smallest;
/// the three buttons of its second child save the largest, the middle and the smallest size among the player's
/// documents, once the story is finished.
class WallpaperImageControl : public Component {
 public:
  /// Made when the entry starts, each from the whole of its picture in the bundle.
  std::shared_ptr<Sprite> wallpaperImage1024, wallpaperImage1366, wallpaperImage1920;
  /// Which name of each size's list is this wallpaper's.
  int wallpaper1024Id = 0, wallpaper1366Id = 0, wallpaper1920Id = 0;
  /// The names of the pictures of each size in the bundle. A picture's name names its file, so it must tell wallpaper
  /// and size apart.
  std::vector<std::string> wallpaper1024, wallpaper1366, wallpaper1920;
  /// Where the wallpapers are saved.
  Path savedGamesPath;

  void SaveHighQuality() { SaveSize(wallpaperImage1920); }
  void SaveMediumQuality() { SaveSize(wallpaperImage1366); }
  void SaveLowQuality() { SaveSize(wallpaperImage1024); }
  /// Saves the picture, unless a file of its name is there already. False when it could not be saved.
  bool SaveImage(const std::shared_ptr<Sprite>& sprite);

 private:
  void OnStart() override;

  void SaveSize(const std::shared_ptr<Sprite>& sprite);
};

}  // namespace game
