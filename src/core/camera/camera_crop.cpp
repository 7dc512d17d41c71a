/*
 * Narrows the camera's viewport to the target shape and puts a second camera, which draws only
 * black, behind the bars; the viewport is made whole before the screen's shape is judged, so that
 * an earlier crop does not count.
 */
#include "core/camera/camera_crop.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {
namespace {

constexpr float kWidestCropped = 2;
constexpr float kSameShape = 1e-6f;

}  // namespace

DESCRIBE(CameraCrop, Component, FIELDS(targetAspect), ACTIONS(UpdateCrop));

void CameraCrop::OnUpdate() {
  if (fittedScreen != Screen::Size()) FitToScreen();
}

void CameraCrop::FitToScreen() {
  fittedScreen = Screen::Size();
  const Ref<Camera> camera = Get<Camera>();
  if (!camera) return;
  if (isCropping) camera->viewport = {{0, 0}, {1, 1}};
  isCropping = camera->Aspect() < kWidestCropped;
  if (!isCropping) return;
  UpdateCrop();
  if (!*backgroundCamera) MakeBackground();
}

void CameraCrop::UpdateCrop() const {
  const Ref<Camera> camera = Get<Camera>();
  if (!camera) return;
  // On a 4:3 screen with a 16:9 target the excess is 0.75, so the picture takes the full width and
  // 0.75 of the height. Above 1 the width shrinks instead.
  const float excess = (Screen::Size().x / Screen::Size().y) / (targetAspect.x / targetAspect.y);
  const Vec2 used = std::abs(excess - 1) < kSameShape ? Vec2(1) : glm::min(Vec2(1 / excess, excess), 1.f);
  camera->viewport = Rect::Around(Vec2(0.5f), used);
}

void CameraCrop::MakeBackground() const {
  backgroundCamera = Object::Create("backgroundCamera", &Owner())->Add<Camera>();
  backgroundCamera->background = Color::kBlack;
  backgroundCamera->cullingMask = ~LayerMask::All();
  backgroundCamera->depth = -1;
}

}  // namespace game
