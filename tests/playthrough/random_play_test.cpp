#include "core/camera/camera_controller.h"
#include "core/launch/game_manager_mobile.h"
#include "engine/edition.h"
#include "engine/input/event_trigger.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/widgets/control.h"
#include "playthrough/random_player.h"
#include "story/cutscenes/cutscene_player.h"
#include "support/minigames.h"
#include "ui/hub/ui_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"

namespace support {
namespace {

using namespace engine;

/// A scene and the edition that plays it.
struct Round {
  std::string edition, scene;
  /// The edition starts in it, and goes on from it by itself.
  bool isFirst = false;
};

std::vector<Round> EveryScene() {
  const Content content(Content::FindFolder());
  std::vector<Round> rounds;
  for (const std::string& scene : content.SceneNames()) {
    const std::string edition = Edition::Owning(content, scene);
    rounds.push_back({edition, scene, Edition::Named(content, edition).firstScene == scene});
  }
  return rounds;
}

void PrintTo(const Round& round, std::ostream* out) { *out << round.edition << " " << round.scene; }

std::string NameOf(const testing::TestParamInfo<Round>& round) {
  std::string name = round.param.edition + "_" + round.param.scene;
  std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : fallback;
}

/// The same in every build, so that a seed names one game.
uint64_t Hash(std::string_view text) {
  uint64_t hash = 14695981039346656037u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

/// How long the game may take to calm down once the player stops.
constexpr float kCalmSeconds = 20;

/// The puzzle's description is up, with nothing over it, and goes at the first touch anywhere.
bool IsAtDescription() {
  return TheMinigame() && TheMinigame()->pause && !TheMinigame()->uiPause && IsShown("Description") &&
         !game::UIManagerMobile::IsPauseMenuShown();
}

/// A puzzle that is being played, with nothing of the interface over it, must let the player at its pieces.
std::string WorldBlocker() {
  using namespace game;
  const Ref<Minigame> game = TheMinigame();
  const Ref<CameraController> camera = CameraController::Instance();
  if (!game || !camera || !camera->IsBlockerActive()) return "";
  const bool inPlay = !game->pause && !game->uiPause && !game->initLevelWonDone && !game->Finished() &&
                      !*TutorialManager::isActive && !CutscenePlayer::IsRunning() && !GameManagerMobile::IsPaused() &&
                      !GameManagerMobile::IsLoadingScene();
  const Pick middle = PickAt(Screen::Size() / 2.f);
  const bool interfaceOver = middle && middle.isWidget;
  return inPlay && !interfaceOver ? "the camera's blocker is up in the middle of the puzzle" : "";
}

/// Something that answers a tap: a button, a toggle or a trigger that listens for a press or a click.
struct Answerer {
  Ref<Object> object;
  /// What it runs when it is tapped.
  std::function<void(std::function<void()>)> listen;
};

std::vector<Answerer> Answerers() {
  std::vector<Answerer> found;
  for (const Ref<Control>& control : FindAll<Control>()) {
    if (!control->interactable || !control->IsActiveAndEnabled()) continue;
    if (const auto button = control.As<Button>()) {
      found.push_back({&button->Owner(), [button](auto heard) { button->onClick.AddListener(button, heard); }});
    } else if (const auto toggle = control.As<Toggle>()) {
      found.push_back({&toggle->Owner(), [toggle](auto heard) { toggle->onValueChanged.AddListener(toggle, heard); }});
    }
  }
  for (const Ref<EventTrigger>& trigger : FindAll<EventTrigger>()) {
    const PointerEvent event = trigger->Handles(PointerEvent::Click) ? PointerEvent::Click : PointerEvent::Down;
    if (!trigger->IsActiveAndEnabled() || !trigger->Handles(event)) continue;
    found.push_back({&trigger->Owner(),
                     [trigger, event](auto heard) { AddPointerEntry(&trigger->Owner(), event, trigger, heard); }});
  }
  return found;
}

std::optional<Answerer> FirstReachable(const Player& player, const std::vector<Answerer>& answerers) {
  const auto reachable = std::ranges::find_if(answerers, [&](const Answerer& a) { return player.CanTap(a.object); });
  return reachable == answerers.end() ? std::nullopt : std::optional(*reachable);
}

/// Once the game has calmed down, something that answers a tap can be reached, unless there is none in the scene at
/// all, and a tap on it does reach it. The puzzle's pieces are not held behind the camera's blocker.
void ExpectInputOpen(Player& player, RandomPlayer& monkey) {
  const std::string blocker = monkey.Settle(
      [&]() -> std::string {
        if (IsAtDescription()) return "";
        const std::vector<Answerer> answerers = Answerers();
        const bool inSight =
            std::ranges::any_of(answerers, [](const Answerer& a) { return Target(a.object).IsInSight(); });
        if (inSight && !FirstReachable(player, answerers)) return "whatever answers a tap is covered";
        return WorldBlocker();
      },
      kCalmSeconds);
  if (!blocker.empty()) {
    player.Screenshot("random_play_blocked");
    std::string obstacles;
    for (const Answerer& answerer : Answerers()) {
      if (Target(answerer.object).IsInSight()) obstacles += "\n  " + Target(answerer.object).Obstacle();
    }
    ADD_FAILURE() << "Input is left blocked in \"" << Scenes::ActiveName() << "\": " << blocker << obstacles;
    return;
  }
  if (IsAtDescription()) {
    player.Tap(Target::AtPixel(Screen::Size() / 2.f));
    EXPECT_NO_THROW(player.WaitUntil([] { return !TheMinigame() || !TheMinigame()->pause; }, 2))
        << "a tap does not take the description away";
    return;
  }
  // Something new, such as a lesson, may come up over the target just as it is tapped: then the next one is tried.
  constexpr int kTries = 3;
  std::string tapped;
  for (int i = 0; i < kTries; ++i) {
    const std::optional<Answerer> answerer = FirstReachable(player, Answerers());
    if (!answerer) return;
    const auto heard = std::make_shared<bool>(false);
    answerer->listen([heard] { *heard = true; });
    tapped += " " + answerer->object->Path();
    player.Tap(answerer->object);
    if (*heard) return;
    player.Wait(1);
  }
  ADD_FAILURE() << "a tap did nothing on" << tapped;
}

class RandomPlay : public testing::TestWithParam<Round> {};

// A short round by default; LARKHOLLOW_RANDOM_INPUTS and LARKHOLLOW_RANDOM_SEED make a longer or another one.
TEST_P(RandomPlay, LeavesTheGameWhole) {
  const Round& round = GetParam();
  const int inputs = Setting("LARKHOLLOW_RANDOM_INPUTS", 100);
  const uint64_t seed = Hash(round.scene) + Setting("LARKHOLLOW_RANDOM_SEED", 0);
  const support::Setup setup{.edition = round.edition};
  Player player = round.isFirst ? Player::Launch(setup) : Player::In(round.scene, setup);
  RandomPlayer monkey(player, round.isFirst ? "" : round.scene, seed);
  monkey.Play(inputs);
  ExpectInputOpen(player, monkey);
  for (const std::string& fault : monkey.Faults()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RandomPlay, testing::ValuesIn(EveryScene()), NameOf);

class OpenedAlone : public testing::TestWithParam<Round> {};

// Going straight to a scene shows it through a camera, also one that the story lays over another: else all but its
// interface is black.
TEST_P(OpenedAlone, ShowsAPlace) {
  const Round& round = GetParam();
  const support::Setup setup{.edition = round.edition};
  Player player = round.isFirst ? Player::Launch(setup) : Player::In(round.scene, setup);
  player.Wait(1);
  EXPECT_TRUE(Camera::Main()) << "nothing to see \"" << Scenes::ActiveName() << "\" through";
}

INSTANTIATE_TEST_SUITE_P(Scenes, OpenedAlone, testing::ValuesIn(EveryScene()), NameOf);

}  // namespace
}  // namespace support
