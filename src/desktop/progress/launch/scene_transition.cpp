/*
 * Zooms the parent scene in when the scene behind a zoom zone is loaded, and out again on an
 * unload. The scene events set the direction and start the change, OnUpdate then moves the scale a
 * step each frame, and a clip is played at both ends of the way. The direction lives in the field
 * zoom, which the scaling and the choice of clip both read.
 */
#include "desktop/progress/launch/scene_transition.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scenes.h"
#include "interaction/zones/zone_trigger_control.h"

namespace game {
namespace {

/// Of the way, each frame, whatever the frame's length.
constexpr float kStep = 0.066f;
constexpr Vec3 kLeanedIn{1.2f, 1.2f, 1}, kUpright{1, 1, 1};

}  // namespace

DESCRIBE_ENUM(SceneTransition::ZoomDirection, CENTER, ATZONEPOSITION);
DESCRIBE_ENUM(SceneTransition::ZoomControl, ZOOM_IN, ZOOM_OUT);
DESCRIBE(SceneTransition, Component, FIELDS(whereToZoom), ACTIONS(CallForZoom, ZoomBackgroundImage, PlayLoadAnimation));
DESCRIBE(SceneTransitionInfo, Component, FIELDS(zoomInSceneAnimation, zoomOutSceneAnimation));

void SceneTransition::OnCreate() {
  trigger = Get<ZoneTriggerControl>();
  parentScene = FindWithTag("ParentScene");
  // True only if there is a trigger, which is why LeadsTo may use it untested once canZoom has
  // been checked.
  canZoom = trigger && trigger->zoneType == ZoneType::zoomZone;
}

void SceneTransition::OnEnable() {
  Scenes::SceneLoaded().Connect(this, [this](const std::string& scene, LoadMode) {
    if (!canZoom || !LeadsTo(scene)) return;
    // The field must be set before the call: CallForZoom does not store its argument, and the
    // later steps read only the field.
    zoom = ZoomControl::ZOOM_IN;
    CallForZoom(zoom);
  });
  Scenes::SceneUnloaded().Connect(this, [this](const std::string&) {
    zoom = ZoomControl::ZOOM_OUT;
    CallForZoom(zoom);
  });
}

void SceneTransition::OnDisable() {
  Scenes::SceneLoaded().Disconnect(this);
  Scenes::SceneUnloaded().Disconnect(this);
}

// An ID without "*" leads nowhere.
bool SceneTransition::LeadsTo(const std::string& scene) const {
  // What follows the first star is the scene's name: "zone*attic" leads to "attic", and "a*b*c" to
  // "b*c".
  const size_t star = trigger->ID.find('*');
  return star != std::string::npos && trigger->ID.substr(star + 1) == scene;
}

void SceneTransition::CallForZoom(ZoomControl zc) {
  if (zc == ZoomControl::ZOOM_IN || zc == ZoomControl::ZOOM_OUT) ZoomBackgroundImage();
}

void SceneTransition::ZoomBackgroundImage() {
  if (whereToZoom != ZoomDirection::CENTER && whereToZoom != ZoomDirection::ATZONEPOSITION) return;
  // Starting over in mid-change begins at the full starting scale of the direction, not at the
  // scale reached so far.
  lerpStep = 0;
  changeScale = true;
  PlayLoadAnimation();
}

void SceneTransition::OnUpdate() {
  if (!changeScale) return;
  // Fifteen frames bring the step to about 0.99, and the sixteenth would pass 1. The clamp holds
  // it at 1, so the scale ends exactly on its target and the test below ends the change.
  lerpStep = Clamp01(lerpStep + kStep);
  const bool in = zoom == ZoomControl::ZOOM_IN;
  // Zooming in, the first frame gives 1 + 0.2 * 0.066, about 1.013; zooming out runs the same way
  // back from 1.2.
  parentScene->SetLocalScale(Lerp(in ? kUpright : kLeanedIn, in ? kLeanedIn : kUpright, lerpStep));
  if (lerpStep < 1) return;
  PlayLoadAnimation();
  changeScale = false;
}

// Played afresh each time, also when the change ends while the clip from its beginning still runs.
void SceneTransition::PlayLoadAnimation() const {
  const auto animation = ComponentOf<ClipPlayer>(parentScene);
  const auto info = SceneTransitionInfo::Instance();
  if (!animation || !info) return;
  animation->Stop();
  animation->SetClip(zoom == ZoomControl::ZOOM_IN ? info->zoomInSceneAnimation : info->zoomOutSceneAnimation);
  animation->Play();
}

}  // namespace game
