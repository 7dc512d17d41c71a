#pragma once

#include "core/game.h"

namespace game {

/// The camera of the map or of a minigame: the player's pan and pinch, scripted moves, and the blockers that swallow
/// taps. Sizes are half the view's height, in units. A scene may have none.
class CameraController : public Component, public Single<CameraController> {
 public:
  /// What the player may do. Scripted moves take no notice of it.
  struct CameraPermission {
    bool canZoom = true;
    bool canMove = true;
  };

  static inline PerRun<CameraPermission> cameraPermission;
  static void SetPermissionToDefault() { cameraPermission = CameraPermission(); }

  /// It looks straight at z = 0. Otherwise it looks down at the map's ground, y = 0.
  bool isMinigame = false;
  /// The player may pan.
  bool motion = false;
  /// The player may pinch.
  bool zoom = false;
  /// The smallest and the largest size.
  Vec2 zoomConstraint{0};
  bool followTarget = false;
  Ref<Object> targetToFollow;

  Ref<Camera> orthoCamera;
  /// How many of the map's sprites are on their way.
  int currentLoading = 0;

  /// ActivateBlocker on the scene's camera, when there is one.
  static void BlockInput(bool on) {
    if (Instance()) Instance()->ActivateBlocker(on);
  }
  /// A switch, not a counter. Outside tutorials the hint, skip and help buttons are off while it is up.
  void ActivateBlocker(bool enable);
  bool IsBlockerActive() const;
  /// The same for the blocker that is up while the player drags the view.
  void ActivateSceneBlocker(bool activate);

  /// The move ends early within `distanceOffset` of the goal. With `checkOffset`, `goToPos` is a point to look at.
  void FocusObject(Vec3 goToPos, float zoomFactor, float movementDuration, float zoomDuration, float distanceOffset,
                   bool checkOffset);
  /// Kept within the bounds.
  void SetPosition(Vec3 pos);
  /// Returns the map's camera to the height at which it started.
  void ResetOffset();

  // With `notifyCutscene` the cutscene goes on afterwards, provided that `skipToken` is still its own.
  void CutsceneMove(Vec3 startPos, Vec3 endPos, float duration, bool notifyCutscene, int skipToken);
  void CutsceneZoom(float startZoom, float endZoom, float duration, bool notifyCutscene, int skipToken);
  Routine StartZooming(float startZoom, float endZoom, float duration, bool notifyCutscene, int skipToken);
  void StopCutsceneMoves();

  void ZoomCamera(float startZoom, float endZoom, float duration);
  void ZoomIn(float endZoom);
  void MoveCameraHorizontal(float x);
  void MoveCameraVertical(float y);
  /// To the largest size. Unless allowed, `zoom` and `motion` are switched off.
  void ZoomOut(float time, bool allowZoomAndMove = false);
  bool IsZoomed() const;

  /// The map's camera only; into the profile in memory.
  void SaveCameraPosition() const;
  /// Every active sprite of the chunks in view is there.
  bool IsAllLoaded() const;
};

}  // namespace game
