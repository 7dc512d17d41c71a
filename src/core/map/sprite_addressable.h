#pragma once

#include "core/game.h"
#include "engine/content/loads.h"

namespace engine {
class Atlas;
}

namespace game {

/// A picture that is loaded when it is needed and released afterwards. To show another: UnloadSprite, set the
/// references, LoadSprite(true).
class SpriteAddressable : public Component {
 public:
  enum class State { loaded, unloaded, loading, toUnload };

  AssetAddress<Sprite> spriteReference;
  /// A folder of pictures, and the name of one in it. It goes before `spriteReference`.
  std::string atlasReference;
  std::string atlasedSpriteName;

  /// The camera streams it, and counts its loads.
  bool isOnMap = true;
  /// With either of these, as on the map, the picture is released while the object is off.
  bool isBuilding = false;
  bool unloadOnDisable = false;
  /// A map sprite that was passed over for being inactive does not count as loaded.
  bool dontChangeStateOnSkipped = false;

  Ref<SpriteRenderer> renderer;
  /// When set, the picture goes here.
  Ref<Image> image;
  State state = State::unloaded;

  /// With `newLoad`, a picture that is loaded already is left alone.
  void LoadSprite(bool newLoad);
  /// With `keepLoaded`, the picture returns when the object is next switched on.
  void UnloadSprite(bool clearSprite, bool keepLoaded);
  /// Changes to another picture, on that image.
  void ShowFromAtlas(const std::string& atlas, const std::string& spriteName, Ref<Image> on);
  void UnloadHandle() { handle.reset(); }

  /// The room that the picture takes on the renderer, loaded or not.
  Rect LocalBounds();

 private:
  void OnStart() override { FindDisplay(); }
  void OnEnable() override;
  void OnDisable() override;

  /// Whether there is anything to show the picture on.
  bool FindDisplay();
  bool FollowsItsObject() const;
  template <class T>
  void Request(const std::string& address);
  void Show(const std::shared_ptr<Atlas>& atlas) const;
  void Show(const std::shared_ptr<Sprite>& sprite) const;
  void ShowOnImage(const std::shared_ptr<Sprite>& sprite) const;
  void LeaveTaskImages();

  /// The sprite or the atlas.
  std::shared_ptr<Asset> handle;
  std::optional<Rect> measured;
};

}  // namespace game
