#pragma once

#include "minigames/framework/minigame.h"

namespace game {

/// A memory game that stands in for the search of a hidden-object scene, in a scene of its own on top of it. Coins lie
/// face down on a table; each pair that the player turns up finds one hidden thing, and the last pair ends the search.
///
/// Two coins pair when their names agree in the two characters before the last "_" and differ after it, as coin07_a and
/// coin07_b do. A coin that another covers shows a dull back and cannot be turned.
class SkipMinigame : public Minigame {
 public:
  /// Set by the pairs button: one pair for each thing still hidden.
  static inline PerRun<int> NumberOfPairs;
  /// Taps are refused while a pair is looked at.
  static inline PerRun<bool> locked;
  /// The first coin of the two being turned.
  static inline PerRun<Ref<Object>> previousItemClicked;
  /// Odd after the first coin of two, even after the second; during a shuffle, the coins that have come to rest.
  static inline PerRun<int> counter;

  /// The face of every coin is a picture in this folder.
  static constexpr std::string_view kFacesFolder = "Memory";

  /// The backs of a coin that can be turned and of one that is covered.
  std::shared_ptr<Sprite> coinBackImg, coinBackImgDisabled;
  /// A sprite renderer, a collider and a MinigameItem.
  Ref<Object> coinObj;
  /// Where the coins lie; it tells whether one is covered.
  Ref<Object> Items;
  std::vector<Ref<Object>> FirstPairs, SecondPairs;
  std::shared_ptr<Sprite> disabledCoin, enabledCoin;
  /// Half the width of a coin, in the world.
  float coinSize = 0.5f;
  /// The faces, by name.
  std::vector<std::shared_ptr<Sprite>> textures;
  /// The game may be left before it is won; its object's second child is the way out.
  bool ExitWithoutFinish = false;

  void CheckPair(Ref<Object> item, Ref<Object> previousItem);
  /// The search ends when the last two coins are being turned.
  void CheckIfFinished(Ref<Object> item);
  void FlipCoin(Ref<Object> coin, bool front);
  static bool Pair(const std::string& coin1, const std::string& coin2);
  /// The order of the faces: as people read names, small and capital letters alike, signs before digits before
  /// letters, and a small letter first where that is all that differs.
  static bool ReadsBefore(std::string_view a, std::string_view b);
  /// Of the face named like the coin, or -1.
  int GetIndex(const Ref<Object>& coin) const;
  /// Deals `numOfImgs` coins face up, as far as there are faces.
  void GetCoinImages(int numOfImgs);
  /// Turns every coin face down, with the back that says whether it can be turned.
  void CheckVisibility();
  void TurnOffButtons();
  /// Sends the coins to new places.
  void Randomize();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine Fade();
  Routine LookAtPair(Ref<Object> item, Ref<Object> previousItem);
  Routine Remove(Ref<Object> item, Ref<Object> previousItem);
  Routine Move(Ref<Object> piece, Vec3 target);
  Routine Visibility();

  bool IsClear(const Object& coin) const;
  /// The face or back that a coin shows now.
  static std::string ShownName(const Ref<Object>& coin);
  std::vector<Ref<Object>> Coins() const;
};

}  // namespace game
