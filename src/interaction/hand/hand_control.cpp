/*
 * Keeps what the hand holds and which pointer is shown. HandCollisionDetection passes in tags, the
 * icon table turns them into a picture, a state and the isCursorVisible flag, and the update
 * applies that flag to the custom or the system cursor. Holding or dragging clears isEmpty, which
 * stops icon changes by tag and hides both cursors until the hand is empty again.
 */
#include "interaction/hand/hand_control.h"

#include "core/edition/desktop_profile.h"
#include "core/edition/either_edition.h"
#include "engine/host/machine.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "interaction/hand/hand_collision_detection.h"

namespace game {
namespace {

using enum HandControl::HandStates;

struct Icon {
  std::string_view tag;
  // A pointer to member lets the table be constant while the sprites belong to the hand and are
  // read at lookup. Entries that give a tag alone get the transparent picture and state.
  std::shared_ptr<Sprite> HandControl::* picture = &HandControl::transparent;
  HandControl::HandStates state = transparent;
};

/// The tags with no picture of their own leave the pointing to the cursor.
constexpr Icon kIcons[] = {
    {"DirectionLeft", &HandControl::directionLeft, directionLeft},
    {"DirectionRight", &HandControl::directionRight, directionRight},
    {"DirectionForward", &HandControl::directionForward, directioForward},
    {"DirectionBackward", &HandControl::directionBackward, directionBackward},
    {"ZoomZone", &HandControl::lookFor, lookFor},
    {"Pickable", &HandControl::pickUp, pickUp},
    {"Usable", &HandControl::useItem, useItem},
    {"TalkTo", &HandControl::talk, talk},
    {"Info", &HandControl::info, info},
    {""},
    {"MissClickZone"},
    {"Blocker"},
    {"Untagged"},
    {"HOItem"},
};

constexpr float kHandDepth = 10;

}  // namespace

DESCRIBE(HandControl, Component,
         FIELDS(transparent, pickUp, lookFor, useItem, talk, info, directionLeft, directionRight, directionForward,
                directionBackward, directionForwardLeft, directionForwardRight, directionBackwardLeft,
                directionBackwardRight, customCursorSprite),
         FIELDS(holdingObjectImage, iconImage, customCursor, hoverOverImage),
         ACTIONS(ClearHand, LoadCursorState, StartDrag, StopDrag));

void HandControl::OnStart() {
  LoadCursorState();
  if (holdingObjectImage) holdingObjectImage->sprite = transparent;
  SetHandIcon(transparent, HandStates::transparent, false);
  isEmpty = true;
}

void HandControl::OnUpdate() {
  if (Camera::Main()) Owner().SetPosition(MousePosition());
  if (edition::IsDesktop()) GateDetector();

  // At most one of the two cursors is on, and off the desktop neither is. As this runs on every
  // update, it overrides what other methods last passed to ShowCursor.
  const bool points = edition::IsDesktop() && isEmpty && isCursorVisible;
  SetActiveIfSet(customCursor, points && isCustomCursor);
  Machine::ShowCursor(points && !isCustomCursor);
}

/// A blocker is of no interest while the player is busy with the interface or with an item. Over nothing at all, the
/// detector stays as it was.
void HandControl::GateDetector() {
  const auto detector = HandCollisionDetection::Instance();
  if (!detector || !detector->hit) return;
  const bool isBusy = Pointer::IsOverWidget() || !isEmpty;

  const auto hits = [&](std::string_view tag) { return detector->hit->Owner().Tag() == tag; };
  // With an item in hand over a "Blocker", the detector stops taking up tags and keeps its last
  // one; over a "Pickable" it goes on.
  detector->interactable = !(isBusy && (hits("Blocker") || hits("MissClickZone")));
  if (!detector->interactable && isEmpty) isCursorVisible = false;
}

// The cursor stays hidden until SetHandIcon sets the flag again. A drag under way is ended by
// StopDrag, not here.
void HandControl::ClearHand() {
  isEmpty = true;
  isCursorVisible = false;
}

void HandControl::SetHandIcon(std::string_view collisionTag) {
  if (!edition::IsDesktop() || !isEmpty) return Machine::ShowCursor(false);
  const Icon* icon = std::ranges::find(kIcons, collisionTag, &Icon::tag);
  // "Usable" gives the useItem picture and turns the cursor off; "HOItem" gives the transparent
  // picture and leaves the cursor on.
  if (icon != std::end(kIcons)) SetHandIcon(this->*icon->picture, icon->state, icon->state != HandStates::transparent);
}

void HandControl::SetHandIcon(const std::shared_ptr<Sprite>& image, HandStates hs, bool turnOffCursor) {
  if (iconImage) iconImage->sprite = image;
  state = hs;
  isCursorVisible = !turnOffCursor;
}

// The sprite is merely tested: null empties the hand, and no image is changed here.
void HandControl::SetHandHoldingImage(const std::shared_ptr<Sprite>& spriteOfObject) {
  Machine::ShowCursor(true);
  isEmpty = !spriteOfObject;
}

void HandControl::ShowHoverBox(const std::string& label) { SetHoverBox(true, label); }
void HandControl::HideHoverBox() { SetHoverBox(false, ""); }

void HandControl::SetHoverBox(bool shown, const std::string& label) const {
  if (!hoverOverImage) return;
  hoverOverImage->SetActive(shown);
  SetTextOf(hoverOverImage->Child(0), label);
}

void HandControl::LoadCursorState() {
  const auto options = DesktopOptions::Current();
  // Without options the system's cursor is used.
  isCustomCursor = options && options->isCustomCursor;
}

// Needs a main camera, which is used unchecked here.
Vec3 HandControl::MousePosition() { return Camera::Main()->ScreenToWorld(Pointer::Position(), kHandDepth); }

void HandControl::StartDrag(Ref<Object> item) {
  if (!isEmpty) return;
  isEmpty = false;
  // Set before the routine starts, because Drag ends as soon as it finds the flag false.
  drag = true;
  StartRoutine(Drag(item));
}

Routine HandControl::Drag(Ref<Object> item) {
  while (drag) {
    // Tested on each frame, as the item may vanish during the drag; the loop itself runs until
    // StopDrag.
    if (item) item->SetPosition(MousePosition());
    co_await NextFrame();
  }
}

void HandControl::StopDrag() {
  isEmpty = true;
  // The loop sees this when its wait for the next frame is over, and the item stays where it was
  // last put.
  drag = false;
}

}  // namespace game
