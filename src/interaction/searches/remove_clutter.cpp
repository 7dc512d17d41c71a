#include "core/camera/camera_controller.h"
#include "engine/content/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hidden_objects/ho_behaviour.h"
#include "minigames/framework/minigame.h"

namespace game {

/// Strews pairs of things over a hidden-object scene. Two alike vanish when picked, and the last pair ends the scene.
/// It is never the current minigame. Its pieces find it by its object's name, which must be "RemoveClutter".
class RemoveClutter : public Minigame {
 public:
  static constexpr const char* kObjectName = "RemoveClutter";

  Color passive, selected;
  int NumberOfPairs = 0;
  /// One piece. The pieces go under the object tagged "Items".
  Ref<Object> prefab;

  /// Lays out a pair of each of the first pictures, by name, in the folder "Clutter".
  void GetImages(int numOfImgs);
  void Pick(Ref<Object> piece);

 private:
  static constexpr float kCheckSeconds = 0.6f;

  void OnCreate() override { Items = FindWithTag("Items"); }
  void OnStart() override { GetImages(NumberOfPairs); }

  void Strew(const std::string& name, const std::shared_ptr<Sprite>& picture);
  Routine CheckPair(Ref<Object> item, Ref<Object> previousItem);
  void SetLocked(bool on);

  Ref<Object> Items;
  /// The first of a pair, while the second is awaited.
  Ref<Object> previousItemClicked;
  bool locked = false;
};

class ClutterItem : public Component {
 public:
  Ref<RemoveClutter> game;

 private:
  void OnCreate() override { game = ComponentOf<RemoveClutter>(FindObject(RemoveClutter::kObjectName)); }
  void OnPointerDown() override {
    if (game) game->Pick(&Owner());
  }
};

DESCRIBE(RemoveClutter, Minigame, FIELDS(passive, selected, NumberOfPairs, prefab), ACTIONS(GetImages));
DESCRIBE(ClutterItem, Component, FIELDS(game));

namespace {

/// Alike when made from one picture.
const std::string& PictureOf(const Object& piece) { return piece.Get<SpriteRenderer>()->sprite->GetTexture()->Name(); }

}  // namespace

void RemoveClutter::GetImages(int numOfImgs) {
  std::vector<std::shared_ptr<Sprite>> textures = FindAssetsIn<Sprite>("Clutter");
  std::ranges::sort(textures, {}, &Sprite::Name);
  if (numOfImgs <= 0) return;
  for (int i = 0; i < std::min(numOfImgs, Count(textures)); ++i) {
    // The whole picture, whatever its entry in the folder says of its pivot and size.
    const auto picture = std::make_shared<Sprite>(textures[i]->GetTexture());
    picture->pivot = Vec2(0.5f);
    picture->pixelsPerUnit = Sprite::kPixelsPerUnit;
    Strew(textures[i]->Name(), picture);
    Strew(textures[i]->Name(), picture);
  }
  if (numOfImgs > Count(textures)) LogWarning("Not enough textures");
}

void RemoveClutter::Strew(const std::string& name, const std::shared_ptr<Sprite>& picture) {
  const Ref<Object> piece = Instantiate(prefab, Items);
  piece->SetName(name);
  piece->SetLocalPosition(Vec3{RandomInt(-250, 240), RandomInt(-90, 70), RandomInt(-20, 20)});
  piece->Get<SpriteRenderer>()->sprite = picture;
  piece->Get<SpriteRenderer>()->color = passive;
  piece->Add<ClutterItem>();
  // A new collider takes the outline of the new picture.
  DestroyNow(piece->Get<PolygonCollider>());
  piece->Add<PolygonCollider>();
}

void RemoveClutter::Pick(Ref<Object> piece) {
  if (locked) return;
  const Ref<Object> previous = std::exchange(previousItemClicked, nullptr);
  if (!previous) {
    piece->Get<SpriteRenderer>()->color = selected;
    previousItemClicked = piece;
  } else if (previous != piece) {
    StartRoutine(CheckPair(piece, previous));
    if (Items->ChildCount() == 2) HoBehaviour::finished = true;
  }
}

Routine RemoveClutter::CheckPair(Ref<Object> item, Ref<Object> previousItem) {
  SetLocked(true);
  co_await Seconds(kCheckSeconds);
  SetLocked(false);

  const bool alike = PictureOf(*item) == PictureOf(*previousItem);
  for (const Ref<Object>& piece : {item, previousItem}) {
    alike ? Destroy(piece) : piece->Get<SpriteRenderer>()->SetColor(passive);
  }
}

void RemoveClutter::SetLocked(bool on) {
  CameraController::BlockInput(on);
  locked = on;
}

}  // namespace game
