/*
 * Registers the listed changes to other scenes with the current DesktopGame on a tap, then starts
 * a video or else a clip. The registration comes first and does not depend on whether anything
 * plays. The video is an object that PlayVideo switches on for a fixed time, with other objects
 * hidden meanwhile.
 */
#include "core/edition/desktop_game.h"
#include "engine/animation/clip_player.h"
#include "interaction/hand/hand_control.h"

namespace game {

/// A tap plays a video or a clip and, on the desktop, changes other scenes.
class ItemSpecialBehaviour : public Component {
 public:
  // Register skips an entry unless both strings are filled.
  struct GMDataEntry {
    std::string name, sceneName;
  };

  bool playVideo = false;
  /// Shows the video for as long as it is active.
  Ref<Object> video;
  // In seconds. This wait alone decides when the video is hidden.
  float videoDuration = 0;
  std::vector<Ref<Object>> videoObjectsToDisable;
  bool playAnimation = false;
  std::shared_ptr<AnimationClip> animationToPlay;
  std::vector<GMDataEntry> activateTriggersList, destroyTriggersList, destroyObjectsList;

  /// Afterwards this object's first two children are shown, and then the video is hidden.
  Routine PlayVideo(float duration);

 private:
  using Change = void (DesktopGame::*)(const std::string&, const std::string&);

  void OnPointerDown() override;
  static void Register(const std::vector<GMDataEntry>& entries, Change change);
  void HideBehindVideo(bool hidden) const;
};

DESCRIBE_RECORD(ItemSpecialBehaviour::GMDataEntry, FIELDS(name, sceneName));
DESCRIBE(ItemSpecialBehaviour, Component,
         FIELDS(playVideo, video, videoDuration, videoObjectsToDisable, playAnimation, animationToPlay,
                activateTriggersList, destroyTriggersList, destroyObjectsList),
         ACTIONS(PlayVideo));

void ItemSpecialBehaviour::OnPointerDown() {
  Register(activateTriggersList, &DesktopGame::AddTriggerToActivate);
  Register(destroyTriggersList, &DesktopGame::AddTriggerToDestroy);
  Register(destroyObjectsList, &DesktopGame::AddObjectToDestroy);

  // An active video is not started twice. A tap during it, or with something in the hand, falls
  // through to the clip if one is set up.
  if (playVideo && video && !HandControl::IsHolding() && !video->IsActive()) {
    StartRoutine(PlayVideo(videoDuration));
  } else if (const auto player = Get<ClipPlayer>(); playAnimation && player && animationToPlay) {
    player->PlayClip(animationToPlay);
  }
}

// The member pointer chooses the DesktopGame method, so the three lists share one loop. Without a
// current DesktopGame the entries are dropped.
void ItemSpecialBehaviour::Register(const std::vector<GMDataEntry>& entries, Change change) {
  const auto desktop = DesktopGame::Current();
  if (!desktop) return;
  for (const auto& [name, sceneName] : entries) {
    if (!name.empty() && !sceneName.empty()) std::invoke(change, *desktop, name, sceneName);
  }
}

// As an action this can run without the checks in OnPointerDown, so video must be set.
Routine ItemSpecialBehaviour::PlayVideo(float duration) {
  video->SetActive(true);
  HideBehindVideo(true);
  co_await Seconds(duration);
  HideBehindVideo(false);
  // The bound copes with fewer children: one child gives min(2, 1) = 1 pass, and none gives no
  // pass.
  for (int i = 0; i < std::min(2, Owner().ChildCount()); ++i) Owner().Child(i)->SetActive(true);
  video->SetActive(false);
}

void ItemSpecialBehaviour::HideBehindVideo(bool hidden) const {
  // Showing them again activates every listed object that is set, even one that was inactive
  // before the video.
  for (const Ref<Object>& object : videoObjectsToDisable) SetActiveIfSet(object, !hidden);
}

}  // namespace game
