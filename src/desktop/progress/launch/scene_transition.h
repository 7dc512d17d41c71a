#pragma once

#include "core/game.h"

namespace game {

class ZoneTriggerControl;

/// Placed on a zoom zone: while its close-up arrives on top, the scene beneath seems to lean in, and it leans back when
/// any scene is unloaded. The scene's root, tagged "ParentScene", is scaled between 1 and 1.2 over sixteen frames, and
/// the zoom clip of SceneTransitionInfo is played on it when the change begins and when it ends.
class SceneTransition : public Component {
 public:
  enum class ZoomDirection { CENTER, ATZONEPOSITION };
  enum class ZoomControl { ZOOM_IN, ZOOM_OUT };

  ZoomDirection whereToZoom = ZoomDirection::CENTER;

  void CallForZoom(ZoomControl zc);
  /// Starts the change afresh in the current direction.
  void ZoomBackgroundImage();
  void PlayLoadAnimation() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { changeScale = false; }
  void OnUpdate() override;

  bool LeadsTo(const std::string& scene) const;

  Ref<Object> parentScene;
  Ref<ZoneTriggerControl> trigger;
  bool canZoom = false;
  bool changeScale = false;
  ZoomControl zoom = ZoomControl::ZOOM_IN;
  float lerpStep = 0;
};

/// Holds the two clips of the zoom. Its first child carries a picture that the location map fades.
class SceneTransitionInfo : public Component, public Single<SceneTransitionInfo> {
 public:
  std::shared_ptr<AnimationClip> zoomInSceneAnimation;
  std::shared_ptr<AnimationClip> zoomOutSceneAnimation;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
};

}  // namespace game
