/*
 * Sets the camera up, keeps its view inside a box and runs its frame. OnStart settles place, size
 * and limits in a fixed order; after that OnUpdate refits to a changed screen, refreshes the
 * chunks in view, takes the player's input and puts the camera back on its fixed axis, leaving out
 * the later steps while the game is held or a cutscene plays. Moves that must respect the box go
 * through GetPosInBounds, and PlaceAt writes the camera's place and currentPosition together, so
 * that an older drag does not pull the view back.
 */
#include "core/camera/camera_controller.h"

#include "core/camera/camera_crop.h"
#include "core/launch/game_manager_mobile.h"
#include "core/profile/profile_texts.h"
#include "core/profile/xml_loader.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "meta/days/days_controller.h"
#include "minigames/framework/minigame.h"
#include "story/cutscenes/cutscene_player.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace game {
namespace {

constexpr Vec2 kBlockerSize{40, 30};
constexpr float kBlockerDistance = 0.5f;
constexpr int kBlockerOrder = 5000;

bool IsCutscenePlaying() { return DaysController::Instance() && CutscenePlayer::IsRunning(); }

bool IsGameHeld() {
  const Ref<Minigame> minigame = Minigame::CurrentMinigame();
  return GameManagerMobile::IsPaused() || !GameManagerMobile::menues->empty() || (minigame && minigame->Finished());
}

// While a tutorial is active the collider still switches, but the hint and skip buttons are left
// as they are.
void SwitchBlocker(const Ref<Collider>& blocker, bool up) {
  blocker->SetEnabled(up);
  const auto hub = UIManagerMobile::Instance();
  if (hub && !*TutorialManager::isActive) hub->EnableHintAndSkip(!up);
}

}  // namespace

DESCRIBE_RECORD(CameraController::Box, FIELDS(center, extents));
DESCRIBE(CameraController, Component,
         FIELDS(isMinigame, bounds, zOffset, motion, smoothMovementDelay, glideFriction, zoom, zoomConstraint,
                zoomTouchModifierSpeed, followTarget, targetToFollow, smoothFollow, smoothFollowSpeed, chunkParent,
                dontUseChunk, amountToLoad),
         ACTIONS(ActivateBlocker, ActivateSceneBlocker, SetPermissionToDefault, SetPosition, ResetOffset, ZoomIn,
                 MoveCameraHorizontal, MoveCameraVertical, StopCutsceneMoves, SaveCameraPosition),
         ACTION_AS("ZoomOut", [](Self& self, float time) { self.ZoomOut(time); }));

void CameraController::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  GatherChunks();
  cameraBlocker = MakeBlocker("Blocker");
  sceneBlocker = MakeBlocker("Scene Blocker");
  twoTapBlocker = MakeBlocker("Tap block");
  orthoCamera = Get<Camera>();
  SetPermissionToDefault();
  // Kept because pinches and ZoomOut overwrite motion later; TakeInput restores it from here once
  // a minigame is back at its largest size.
  minigameMotion = motion;
  SetEnabled(true);
}

// The order matters. The saved place is loaded before startY takes the height from it, and the
// saved size before a fixed zoom makes it both limits: a saved 6 gives limits of 6 and 6.
// FitToScreen may move the camera, so currentPosition is read after it.
void CameraController::OnStart() {
  zoomConstraintDif = zoomConstraint.y - zoomConstraint.x;
  StartRoutine(ChunkCo());
  if (isMinigame) {
    bounds.center = Position();
    orthoCamera->size = zoomConstraint.y;
  } else if (!IsCutscenePlaying()) {
    LoadCameraPosition();
  }

  offset = {0, 0, -CalculateZOffset()};
  startY = Position().y;
  if (!zoom) zoomConstraint = Vec2(orthoCamera->size);
  FitToScreen();
  currentPosition = Position();
  orthoCamera->size = Clamp(orthoCamera->size, zoomConstraint.x, zoomConstraint.y);
  MakePlaneCamera();
}

void CameraController::OnUpdate() {
  if (fittedScreen != Screen::Size()) FitToScreen();
  if (IsGameHeld()) return;
  if (!isMinigame && !dontUseChunk) CheckIfChunkIsVisible();
  if (IsCutscenePlaying() || GameManagerMobile::IsLoadingScene()) return;

  // A scripted zoom may have ended closer than the player can go; the size is brought back up to
  // the limit as soon as the player has the camera again.
  if (zoom) orthoCamera->size = std::max(orthoCamera->size, zoomConstraint.x);
  TakeInput();
  SetOnFixedAxis(bounds.center[FixedAxis()]);
}

// The plane camera was detached from this object, so it would outlive it.
void CameraController::OnDestroy() { Destroy(ObjectOf(planeCamera)); }

void CameraController::MakePlaneCamera() {
  const Ref<Object> stand = Object::Create("Plane camera", &Owner());
  stand->SetParent(nullptr);
  planeCamera = stand->Add<Camera>();
  planeCamera->cullingMask = ~LayerMask::All();
}

// The crop comes first, since it decides how wide the view is.
void CameraController::FitToScreen() {
  fittedScreen = Screen::Size();
  Owner().GetOrAdd<CameraCrop>()->FitToScreen();
  // With a largest size of 5.4 at 16:9 the half size is 9.6 by 5.4. At that size the view fills
  // the box and cannot pan; at size 2.7 it can go 4.8 to either side.
  if (isMinigame) bounds.extents = Vec3(orthoCamera->Aspect(), 1, 0) * zoomConstraint.y;
  if (motion) SetCameraInBounds();
}

// Bounds

void CameraController::PlaceAt(Vec3 position) { Owner().SetPosition(currentPosition = position); }

void CameraController::SetOnFixedAxis(float value) const {
  Vec3 position = Position();
  // Writes to the object and not through PlaceAt, so a drag or glide that is under way keeps its
  // goal.
  if (std::exchange(position[FixedAxis()], value) != value) Owner().SetPosition(position);
}

void CameraController::SetPosition(Vec3 pos) {
  // The move comes first because GetPosInBounds takes the fixed axis from where the camera is, not
  // from the position it is given.
  Owner().SetPosition(pos);
  SetCameraInBounds();
}

Vec3 CameraController::GetPosInBounds(Vec3 pos) const {
  Box boundsToCheck = bounds;
  if (!isMinigame) {
    // The depth grows as the view shrinks. With limits of 5 and 8 the difference is 3: at size 8
    // the fraction is 5 of 5 and nothing is added; at size 5 it is 2 of 5, and three fifths of
    // zOffset are added on both sides.
    boundsToCheck.extents.z += zOffset * (1 - Fraction(orthoCamera->size - zoomConstraintDif, zoomConstraint.x));
  }
  pos[FixedAxis()] = Position()[FixedAxis()];
  // Where the view is larger than the box, the bottom left corner has the last word.
  for (const Vec3 viewportCorner : {Vec3(1, 1, 0), Vec3(0)}) {
    // The corner is worked out as if the camera stood at pos, without moving it. In a box from -10
    // to 10, a view 8 wide at x = 8 has its right edge at 12, so pos goes back by 2 to 6.
    const Vec3 corner = orthoCamera->ViewportToWorld(viewportCorner) + (pos - Position());
    pos -= corner - boundsToCheck.ClosestPoint(corner);
  }
  return pos;
}

float CameraController::CalculateZOffset() const {
  // Similar triangles: at a tilt of 45 degrees and a height of 10 the middle of the view lies 10
  // ahead, at 30 degrees about 17.3. A level camera never meets the ground and gets 0 instead of a
  // division by zero.
  const Vec3 cameraOpositeDirection = Rotation::Euler({Owner().Angles().x, 0, 0}) * Vec3(0, 0, -1);
  if (cameraOpositeDirection.y == 0) return 0;
  return std::abs(cameraOpositeDirection.z * Position().y / cameraOpositeDirection.y);
}

float CameraController::ReturnToStartHeight() {
  // Has to be measured before the height changes. At 45 degrees, going from height 12 to 10
  // returns 12 - 10 = 2; the sign is dropped, so the caller picks the direction.
  const float before = CalculateZOffset();
  Owner().SetPosition({Position().x, startY, Position().z});
  return std::abs(before - CalculateZOffset());
}

void CameraController::ResetOffset() {
  if (isMinigame || Position().y == startY) return;
  const Vec3 shift(0, 0, ReturnToStartHeight());
  Owner().Move(shift);
  // The goal moves along with the camera, so a drag in progress keeps the way that it still has to
  // go.
  currentPosition += shift;
}

// Blockers

Ref<Collider> CameraController::MakeBlocker(const std::string& name) {
  const Ref<Object> screen = Object::Create(name, &Owner());
  screen->SetLocalPosition({0, 0, kBlockerDistance});
  const Ref<BoxCollider> collider = screen->Add<BoxCollider>();
  collider->size = kBlockerSize;
  collider->isTrigger = true;  // It stops taps, and must not push the scene's bodies out of the view.
  collider->SetEnabled(false);
  screen->Add<SpriteRenderer>()->order = kBlockerOrder;
  return collider;
}

void CameraController::ActivateBlocker(bool enable) { SwitchBlocker(cameraBlocker, enable); }
void CameraController::ActivateSceneBlocker(bool activate) { SwitchBlocker(sceneBlocker, activate); }
bool CameraController::IsBlockerActive() const { return cameraBlocker->Enabled(); }

// The place in the profile

void CameraController::SaveCameraPosition() const {
  if (isMinigame || !XmlLoader::profile) return;
  const Vec3 position = Position();
  LogInfo("Camera position saved: {}, {}, {}", position.x, position.y, position.z);
  XmlLoader::profile->CameraPos = records::CameraText({position, orthoCamera->size});
}

// Without a profile, or with a text that does not parse, the camera stays where the scene put it.
// The place is not checked here; FitToScreen brings it within the bounds if the camera can pan.
void CameraController::LoadCameraPosition() const {
  if (!XmlLoader::profile) return;
  const std::optional<records::SavedCamera> saved = records::ParseCamera(XmlLoader::profile->CameraPos);
  if (!saved) return;
  LogInfo("Camera position loaded: {}, {}, {}", saved->position.x, saved->position.y, saved->position.z);
  Owner().SetPosition(saved->position);
  // A size of 0 or less would show nothing, or the map mirrored, and a fixed zoom would keep it so.
  if (saved->size > 0) orthoCamera->size = saved->size;
}

}  // namespace game
