/*
 * Fetches one wallpaper in three sizes from the bundle when the entry starts, shows the smallest
 * and ties the three buttons to saving. Each button's click passes its size's sprite to one common
 * path, which checks that the story is finished before it exports.
 */
#include "desktop/ui/extras/wallpaper_image_control.h"

#include "desktop/progress/launch/load_asset_bundle.h"
#include "desktop/ui/extras/extras_export.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

constexpr std::string_view kBundle = "wallpaper";

/// A sprite of the whole picture, centred and named like it; none when the bundle lacks it.
std::shared_ptr<Sprite> WallpaperNamed(const std::vector<std::string>& names, int index) {
  // An index outside the list throws here, so each size's id must fit its own list.
  const std::string& name = names.at(index);
  const Bundle::Asset asset = LoadAssetBundle::Instance()->GetObjectFromBundle(std::string(kBundle), name);
  // Null when the asset holds anything but a texture; the caller then keeps an empty sprite for
  // that size.
  const auto* texture = std::get_if<std::shared_ptr<Texture>>(&asset);
  if (!texture) {
    LogWarning("The bundle \"{}\" has no picture \"{}\"", kBundle, name);
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(*texture);
  sprite->SetAddress(name);
  return sprite;
}

}  // namespace

DESCRIBE(WallpaperImageControl, Component,
         FIELDS(wallpaper1024Id, wallpaper1366Id, wallpaper1920Id, wallpaper1024, wallpaper1366, wallpaper1920),
         ACTIONS(SaveHighQuality, SaveMediumQuality, SaveLowQuality));

void WallpaperImageControl::OnStart() {
  wallpaperImage1024 = WallpaperNamed(wallpaper1024, wallpaper1024Id);
  wallpaperImage1366 = WallpaperNamed(wallpaper1366, wallpaper1366Id);
  wallpaperImage1920 = WallpaperNamed(wallpaper1920, wallpaper1920Id);
  savedGamesPath = ExtrasExportFolder("Wallpapers");
  Owner().Child(0)->Get<Image>()->SetSprite(wallpaperImage1024);
  const Object& buttons = *Owner().Child(1);
  // The order of the buttons under the second child matters: largest, middle, smallest.
  ComponentOf<Button>(buttons.Child(0))->onClick.AddListener(this, [this] { SaveHighQuality(); });
  ComponentOf<Button>(buttons.Child(1))->onClick.AddListener(this, [this] { SaveMediumQuality(); });
  ComponentOf<Button>(buttons.Child(2))->onClick.AddListener(this, [this] { SaveLowQuality(); });
}

void WallpaperImageControl::SaveSize(const std::shared_ptr<Sprite>& sprite) {
  // The lock is checked here alone; SaveImage, which is public, exports without asking.
  if (!IsStoryFinished()) {
    ShowExtrasMessage(kLockedContentMessage);
    return;
  }
  if (SaveImage(sprite)) ShowExtrasMessage(kContentSavedMessage);
}

bool WallpaperImageControl::SaveImage(const std::shared_ptr<Sprite>& sprite) {
  // A size whose picture was missing gives false before any export is tried.
  return sprite && ExportPicture(savedGamesPath, *sprite);
}

}  // namespace game
