#include "engine/content/describe.h"
#include "engine/render/camera.h"

namespace engine {

/// Keeps a flat figure turned to the main camera, however its parent turns on the ground.
class Billboard : public Component {
 public:
  /// The figure is drawn heading right, and is mirrored while its parent heads left.
  bool mirror = false;

 private:
  /// A heading nearly straight to or from the viewer keeps the side that is shown.
  static constexpr float kLeastSideways = 0.1f;

  void OnLateUpdate() override;
};

DESCRIBE(Billboard, Component, FIELDS(mirror));

void Billboard::OnLateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Rotation view = camera->Owner().WorldRotation();

  if (const Ref<Object> parent = Owner().Parent(); mirror && parent) {
    const float rightwards = glm::dot(parent->WorldRotation() * Vec3(0, 0, 1), view * Vec3(1, 0, 0));
    Vec3 scale = Owner().LocalScale();
    if (std::abs(rightwards) > kLeastSideways) scale.x = std::copysign(scale.x, rightwards);
    Owner().SetLocalScale(scale);
  }
  Owner().SetRotation(view);
}

}  // namespace engine
