/*
 * Goes through the levels one by one, checks that the entries of each hint list can be shown, and
 * then taps the hint button where an entry is ready.
 */
#include "core/profile/game_resources.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "meta/days/levels_controller.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;

std::vector<LevelsController::Level> AllLevels() {
  // The controller is there only while a game runs, so a small one is started and the list is
  // copied out before it ends.
  const Player player = Player::InYaml("  - use: kit/minigame");
  return LevelsController::Instance()->levelsList;
}

/// An entry is passed over in silence unless its object's own sprite is in sight.
TEST(ListedHints, InEveryLevelTheButtonShowsWhatTheSceneLists) {
  for (const LevelsController::Level& level : AllLevels()) {
    SCOPED_TRACE(level.levelName);
    Player player = Player::In(level.levelName, {.frameSeconds = 1.f / 20});
    Begin(player);
    bool hasHint = false;
    // A level without a hint list counts as one with an empty list.
    for (const HintObject& entry : HintList::GetList() ? HintList::GetList()->HintObjects : std::vector<HintObject>()) {
      ASSERT_TRUE(entry.obj);
      EXPECT_TRUE(entry.targeting || entry.dontCheckVisibility || entry.obj->Get<SpriteRenderer>())
          << entry.obj->Path() << " can never be hinted";
      hasHint |= entry.obj->IsActiveInHierarchy() && !entry.disabled && entry.playParticle;
    }
    if (!hasHint || !player.CanTap("HintButton")) continue;

    GameResources::Instance()->SetHint(5);
    player.Tap("HintButton");
    // Sixty frames of a twentieth of a second give the circle three seconds to appear.
    for (int frame = 0; frame < 60 && !IsShown("HintButton/Circle"); ++frame) player.Step();
    EXPECT_TRUE(IsShown("HintButton/Circle"));
  }
}

}  // namespace
}  // namespace game
