#pragma once

#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/gravity/gravity_system.h"

namespace game {

class Minigame_Block;

/// A board of blocks that belong together two by two. When all are paired it ends the current minigame.
class Minigame_BlockController : public Component, public Single<Minigame_BlockController> {
 public:
  struct PairsPlate {
    Ref<Object> plate;
    std::string animatorTrigger;
  };

  /// Each child is a block.
  Ref<Object> blocksHolder;
  std::vector<PairsPlate> plates;
  /// The second is never played.
  std::shared_ptr<AudioClip> selectPairAudioClip, deselectPairAudioClip, correctPairFoundAudioClip,
      wrongPairFoundAudioClip;
  std::shared_ptr<AnimationClip> selectPairAnimationClip, deselectPairAnimationClip, correctPairFoundAnimationClip;
  std::vector<GravitySystem::TqPhysicsCompleteEvents> completeEvents;
  /// A right pair floats up.
  bool moveCorrectPairs = false;

  std::vector<Ref<Object>> unusedBlocks, usedBlocks;
  Ref<TqSound> bgSound;

  std::vector<Ref<Minigame_Block>> Selected() const;
  int NumberOfSelected() const { return Count(Selected()); }
  /// Moves a block over to the paired ones.
  void Retire(const Ref<Object>& block);
  /// With every block paired, each call runs the completion events that are left.
  void WinChecker();

  /// Not while two await their verdict.
  void DeselectAll();
  /// Half a second later it takes a selection back, or else animates the plate.
  void ClickOnPlate(Ref<Object> pl);

 private:
  void OnCreate() override;
  void OnDisable() override;

  /// Blocks that were paired on an earlier visit come back inactive.
  void PairedBlocksChecker();
  void AnswerPlate(const Ref<Object>& pl);
  void Deselect(float delay);
};

}  // namespace game
