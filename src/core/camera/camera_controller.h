#pragma once

#include "core/game.h"
#include "engine/input/input.h"

namespace game {

class ChunkController;
class SpriteAddressable;
struct CutsceneStep;

/// The camera of the map or of a minigame: the player's pan and pinch, scripted moves, and the blockers that swallow
/// taps. Sizes are half the view's height, in units. A scene may have none.
class CameraController : public Component, public Single<CameraController> {
 public:
  /// What the player may do. Scripted moves take no notice of it.
  struct CameraPermission {
    bool canZoom = true;
    bool canMove = true;
  };

  struct Box {
    Vec3 center{0};
    /// Half the size.
    Vec3 extents{0};

    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, center - extents, center + extents); }
  };

  static inline PerRun<CameraPermission> cameraPermission;
  static void SetPermissionToDefault() { cameraPermission = CameraPermission(); }

  /// It looks straight at z = 0. Otherwise it looks down at the map's ground, y = 0.
  bool isMinigame = false;
  /// On the map, the box in which the corners of the view stay, at the camera's own depth. The camera keeps to the
  /// height of its center. A minigame's is its view at the largest size.
  Box bounds;
  /// The depth that the box gains when the map is zoomed in.
  float zOffset = 9.12f;

  /// The player may pan.
  bool motion = false;
  /// Seconds in which the view catches up with the finger.
  float smoothMovementDelay = 0.25f;
  /// The part of its speed that a glide loses in a frame.
  float glideFriction = 0.4f;

  /// The player may pinch.
  bool zoom = false;
  /// The smallest and the largest size. Without `zoom`, both become the size at the start.
  Vec2 zoomConstraint{0};
  /// Size per pixel of a pinch.
  float zoomTouchModifierSpeed = 0.02f;

  /// Until the player drags or pinches.
  bool followTarget = false;
  Ref<Object> targetToFollow;
  bool smoothFollow = false;
  /// The part of the remaining way that it goes in a frame.
  float smoothFollowSpeed = 0.125f;

  /// Its children are the map's chunks.
  Ref<Object> chunkParent;
  bool dontUseChunk = false;
  /// How many of the map's sprites may be on their way at once, and how many are.
  int amountToLoad = 10;
  int currentLoading = 0;

  Ref<Camera> orthoCamera;

  /// ActivateBlocker on the scene's camera, when there is one.
  static void BlockInput(bool on) {
    if (Instance()) Instance()->ActivateBlocker(on);
  }
  /// A switch, not a counter. Outside tutorials the hint, skip and help buttons are off while it is up.
  void ActivateBlocker(bool enable);
  bool IsBlockerActive() const;
  /// The same for the blocker that is up while the player drags the view.
  void ActivateSceneBlocker(bool activate);

  /// `goToPos` is a place for the camera; the move ends early within `distanceOffset` of it. With `checkOffset` the
  /// camera returns to its first height, whatever that of `goToPos`.
  void FocusObject(Vec3 goToPos, float zoomFactor, float movementDuration, float zoomDuration, float distanceOffset,
                   bool checkOffset);
  /// Kept within the bounds.
  void SetPosition(Vec3 pos);
  /// Returns the map's camera to the height at which it started.
  void ResetOffset();
  /// The nearest place to `pos` from which the view lies within the bounds.
  Vec3 GetPosInBounds(Vec3 pos) const;
  void SetCameraInBounds() { PlaceAt(GetPosInBounds(Position())); }
  /// How far ahead of the map's camera, along the ground, the middle of its view lies.
  float CalculateZOffset() const;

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
  /// A scripted zoom may have come closer than the player can.
  void ZoomBackWithinLimits(float duration);

  /// The map's camera only; into the profile in memory.
  void SaveCameraPosition() const;
  /// Every active sprite of the chunks in view is there.
  bool IsAllLoaded() const;
  /// Whether a chunk in view has a picture or an atlas of that address.
  bool IsSpriteVisible(const std::string& address) const;

 private:
  struct Chunk {
    Ref<SpriteRenderer> renderer;
    Ref<ChunkController> controller;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Vec3 Position() const { return Owner().Position(); }
  /// Puts the camera there, and ends its wish to be anywhere else.
  void PlaceAt(Vec3 position);
  /// Of a position, the axis that a pan does not move along.
  int FixedAxis() const { return isMinigame ? 2 : 1; }
  void SetOnFixedAxis(float value) const;
  Ref<Collider> MakeBlocker(const std::string& name);
  void MakePlaneCamera();
  void FitToScreen();
  void LoadCameraPosition() const;

  // The player's hands: camera_gestures.cpp
  void TakeInput();
  void TrackTouches();
  void Follow();
  void Pan();
  void Pinch();
  void ZoomWithPinch();
  void PanWithPinch(Vec3 shift);
  void BlockSceneInMinigame(bool on);
  /// Where a screen point lies on the ground or the board. Only differences between such points mean anything.
  Vec3 GetPlaneMousePos(Vec2 screenPoint) const;
  /// The way from there to the point that the finger holds.
  Vec3 GetDragPos(Vec3 planePoint) const;
  Routine SmoothMoveToPosition();
  Routine AndroidZoomPosCo(Vec3 endpos);

  // Scripted moves: camera_moves.cpp
  Routine ZoomWithinBounds(float endZoom, float duration, Pace pace);
  Routine MoveToFocusedObject(Vec3 goToPos, float movementDuration, float distanceOffset);
  Routine StartMovement(Vec3 startPos, Vec3 endPos, float duration, CutsceneStep step);
  /// Returns to the first height; the view's middle moves that far along the ground.
  float ReturnToStartHeight();

  // Streaming: camera_chunks.cpp
  void GatherChunks();
  void CheckIfChunkIsVisible();
  Routine ChunkCo();

  Ref<Collider> cameraBlocker, sceneBlocker, twoTapBlocker;
  /// Stands still, so that moving the view does not move the points under the fingers.
  Ref<Camera> planeCamera;
  Vec2 fittedScreen{0};
  float zoomConstraintDif = 3.85f;
  float startY = 0;
  /// From a followed target to the camera.
  Vec3 offset{0};
  /// `motion` as the scene set it. A minigame that is zoomed in can always be panned.
  bool minigameMotion = false;

  /// Where the camera is going.
  Vec3 currentPosition{0};
  /// A drag has moved `currentPosition` since the camera last set out for it.
  bool change = false;
  std::optional<Touch> firstTouch, secondTouch;
  Vec3 finger1WorldPos{0};
  Vec3 zoomStartMiddlePoint{0}, zoomStartPos{0};
  RoutineHandle smoothMove, androidZoom, androidZoomPos, cutsceneMove, cutsceneZoom;

  std::vector<Chunk> chunk;
  /// The indices of the chunks in view, in the order in which they came into it.
  std::vector<size_t> chunkToShow;
  /// The sprites of the chunks in view, each once.
  std::vector<Ref<SpriteAddressable>> addressables;
};

}  // namespace game
