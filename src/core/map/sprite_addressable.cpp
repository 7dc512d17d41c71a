#include "core/map/sprite_addressable.h"

#include "core/camera/camera_controller.h"
#include "core/launch/game_manager_mobile.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

/// One of the camera's loads in flight. It is given back however the load ends, even when nobody is left to want it.
class LoadTicket {
 public:
  explicit LoadTicket(Ref<CameraController> camera) : camera(camera) { Add(1); }
  LoadTicket(const LoadTicket&) = delete;
  LoadTicket& operator=(const LoadTicket&) = delete;
  ~LoadTicket() { Add(-1); }

 private:
  void Add(int loads) const noexcept {
    if (CameraController* counter = camera.Get()) counter->currentLoading += loads;
  }

  Ref<CameraController> camera;
};

}  // namespace

DESCRIBE(SpriteAddressable, Component,
         FIELDS(spriteReference, atlasReference, atlasedSpriteName, isOnMap, isBuilding, unloadOnDisable,
                dontChangeStateOnSkipped, renderer, image),
         ACTIONS(LoadSprite, UnloadHandle));

bool SpriteAddressable::FindDisplay() {
  if (!renderer) renderer = Get<SpriteRenderer>();
  return renderer || image;
}

bool SpriteAddressable::FollowsItsObject() const {
  return state == State::loaded && !GameManagerMobile::IsLoadingScene() && (isBuilding || unloadOnDisable || isOnMap);
}

void SpriteAddressable::OnEnable() {
  if (FollowsItsObject()) LoadSprite(false);
}

void SpriteAddressable::OnDisable() {
  if (FollowsItsObject()) UnloadSprite(true, true);
}

void SpriteAddressable::LoadSprite(bool newLoad) {
  if (!FindDisplay() || (state == State::loaded && newLoad)) return LeaveTaskImages();
  if (isOnMap && !Owner().IsActiveInHierarchy()) {
    if (!dontChangeStateOnSkipped) state = State::loaded;
    return LeaveTaskImages();
  }

  state = State::loading;
  if (!atlasReference.empty()) return Request<Atlas>(atlasReference);
  if (spriteReference.IsSet()) return Request<Sprite>(spriteReference.address);
  if (isOnMap) state = State::loaded;
  LogError("{}: There is no valid asset reference!", Name());
  LeaveTaskImages();
}

template <class T>
void SpriteAddressable::Request(const std::string& address) {
  const auto ticket = std::make_shared<LoadTicket>(isOnMap ? CameraController::Instance() : nullptr);
  // Every load that ends shows what it brought, also one that a later request has overtaken.
  LoadAsset<T>(address, this, [this, ticket](const std::shared_ptr<T>& asset) {
    LeaveTaskImages();
    if (!asset) {
      state = State::unloaded;
      return;
    }
    Show(asset);
    handle = asset;
    if (state == State::toUnload) {
      state = State::loaded;
      UnloadSprite(true, false);
    } else if (state == State::loading) {
      state = State::loaded;
    }
  });
}

void SpriteAddressable::Show(const std::shared_ptr<Atlas>& atlas) const {
  const std::shared_ptr<Sprite> sprite = atlas->Find(atlasedSpriteName);
  if (image) return ShowOnImage(sprite);
  if (renderer) renderer->sprite = sprite;
  if (!sprite) LogError("{}", Name());
}

void SpriteAddressable::Show(const std::shared_ptr<Sprite>& sprite) const {
  if (image) ShowOnImage(sprite);
  if (renderer) renderer->sprite = sprite;
}

void SpriteAddressable::ShowOnImage(const std::shared_ptr<Sprite>& sprite) const {
  image->sprite = sprite;
  image->SetEnabled(true);
}

void SpriteAddressable::ShowFromAtlas(const std::string& atlas, const std::string& spriteName, Ref<Image> on) {
  UnloadSprite(true, false);
  atlasReference = atlas;
  atlasedSpriteName = spriteName;
  image = on;
  LoadSprite(true);
}

void SpriteAddressable::UnloadSprite(bool clearSprite, bool keepLoaded) {
  if (!FindDisplay()) return;
  if (state == State::loading) state = State::toUnload;
  if (state != State::loaded) return;

  UnloadHandle();
  if (clearSprite && renderer) renderer->sprite = nullptr;
  if (clearSprite && image) {
    image->SetEnabled(false);
    image->sprite = nullptr;
  }
  if (!keepLoaded) state = State::unloaded;
}

void SpriteAddressable::LeaveTaskImages() {
  std::erase(*GameManagerMobile::currentlyLoadingTasksImages, Ref<SpriteAddressable>(this));
}

Rect SpriteAddressable::LocalBounds() {
  FindDisplay();
  if (!renderer) return {};
  if (renderer->sprite) return renderer->LocalBounds();
  if (!measured) {
    // Opening a picture tells its size without drawing it.
    renderer->sprite =
        FindAsset<Sprite>(atlasReference.empty() ? spriteReference.address : atlasReference + "/" + atlasedSpriteName);
    measured = renderer->LocalBounds();
    renderer->sprite = nullptr;
  }
  return *measured;
}

}  // namespace game
