#pragma once

#include "interaction/hints/hint_list.h"
#include "support/minigames.h"

namespace game {

using Names = std::vector<std::string>;

/// Opens a turning puzzle and plays it: taps, swings about a pivot, and the hints.
class Turning : public testing::Test {
 protected:
  void Open(const std::string& scene, uint64_t seed = 1) {
    player.reset();
    player.reset(new support::Player(support::Player::In(scene, {.seed = seed})));
    support::Begin(*player);
    player->Step(2);
    if (seed == 1) player->Screenshot(scene);
  }

  /// Each tap gets the time for its move.
  void Tap(const Names& names, float seconds = 0.8f) {
    support::TapEach(*player, {names.begin(), names.end()}, seconds);
  }

  /// Around the object's own position, gripping it `radius` away at the bearing `from`.
  void Swing(const std::string& name, float radius, float from, float degrees) {
    const Vec3 pivot = FindObject(name)->Position();
    const auto at = [&](float bearing) {
      return support::Target::AtWorld(pivot + Rotation::AboutZ(bearing) * Vec3(radius, 0, 0));
    };
    player->Press(at(from));
    const int steps = CeilToInt(std::abs(degrees) / 2);
    for (int step = 1; step <= steps; ++step) player->MoveTo(at(from + degrees * Fraction(step, steps)), 1);
    player->Release();
    player->Step(3);
  }

  /// A drag begins only after some pixels, which the swing makes up for.
  void DragDiscTo(const std::string& disc, float angle) {
    const float radius = disc == "Outer" ? 2.3f : disc == "Middle" ? 1.4f : 0.8f;
    const float turn = DeltaAngle(AngleOf(disc), angle);
    Swing(disc, radius, 0, turn + std::copysign(Degrees(0.1f / radius), turn));
  }

  void FollowHints(int mostTaps) {
    for (int taps = 0; taps < mostTaps && !support::TheMinigame()->Finished(); ++taps)
      Tap({HintList::GetList()->HintObjects.at(0).obj->Name()});
  }

  void ExpectWin() {
    player->WaitUntil(support::MinigameWon, 5);
    player->WaitFor("Claim");
  }

  static float AngleOf(const std::string& name) { return FindObject(name)->Angles().z; }
  static Names TokensIn(const Names& slots) {
    Names tokens;
    for (const std::string& slot : slots) tokens.push_back(FindObject(slot)->Child(0)->Name());
    return tokens;
  }

  std::unique_ptr<support::Player> player;
};

}  // namespace game
