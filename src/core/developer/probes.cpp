// Small components for trying things out in a scene. No code calls them, and the player never meets them.
#include "core/game.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/outline.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// The space bar drops a short-lived copy of `testObject` at a random place.
class Test : public Component {
 public:
  Ref<Object> testObject;

 private:
  static constexpr float kLifetime = 5;

  void OnUpdate() override {
    if (!Input::WentDown(Key::space)) return;
    const Vec3 place{RandomInt(-20, 20), RandomInt(-15, 15), RandomInt(0, 30)};
    DestroyAfter(Instantiate(testObject, place, Rotation()), kLifetime);
  }
};

/// A sprite that shows that a wired call has come through.
class TestImage : public Component, public Single<TestImage> {
 public:
  void ChangeColor() { Get<SpriteRenderer>()->color = {RandomFloat(), RandomFloat(), RandomFloat()}; }

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
};

/// When pressed, logs how far it is to the first collider between it and the viewer.
class RayFromItem : public Component {
 public:
  Ray ray;

 private:
  void OnPointerDown() override {
    ray = {Owner().Position(), {0, 0, -1}};
    const ColliderHit hit = CastRay(ray);
    if (!hit) return;
    LogInfo("pogodio sam nesto");
    LogInfo("{}", hit.distance);
  }
};

class OutlineTests : public Component {
 public:
  std::vector<Ref<Object>> ObjectsToApply;

 private:
  void OnStart() override {
    for (const Ref<Object>& object : ObjectsToApply) AddOutline(*object);
  }
};

DESCRIBE(Test, Component, FIELDS(testObject));
DESCRIBE(TestImage, Component, ACTIONS(ChangeColor));
DESCRIBE(RayFromItem, Component);
DESCRIBE(OutlineTests, Component, FIELDS(ObjectsToApply));

}  // namespace game
