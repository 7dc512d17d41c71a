/*
 * Drives the game with seeded random inputs and keeps a short record of them for reports. Play
 * makes one input at a time through PlayOne, and each is noted before it acts, so that one that
 * throws or hangs is itself in the record. That record goes into thrown errors, into the fault
 * entries and into what the watchdog thread prints before it aborts. Play and Settle move the
 * heartbeat on, and the watchdog measures how long it has stood still.
 */
#include "playthrough/random_player.h"

#include <iostream>
#include <mutex>

#include "engine/input/event_trigger.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/fault.h"
#include "engine/widgets/control.h"

namespace support {
namespace {

using namespace engine;

/// How many inputs a failure report shows.
constexpr size_t kRecentShown = 24;
/// A frame that takes longer than this, even under the sanitizers, never ends.
constexpr auto kStall = std::chrono::seconds(90);
constexpr float kSettleSeconds = 3;

// Guards `recent`, which the playing thread writes and the watchdog reads. It is not recursive, so
// Note must not call Recent while it holds the lock.
std::mutex recentMutex;

/// The objects that a tap or a drag could work, seen or not.
std::vector<Ref<Object>> Workable() {
  // An object with both a collider and a trigger is listed twice, and so is twice as likely to be
  // picked as one with a collider alone.
  std::vector<Ref<Object>> found;
  const auto add = [&](const Component& component) {
    if (component.IsActiveAndEnabled()) found.emplace_back(&component.Owner());
  };
  Collider::All().ForEach(add);
  for (const Ref<Control>& control : FindAll<Control>()) add(*control);
  for (const Ref<EventTrigger>& trigger : FindAll<EventTrigger>()) add(*trigger);
  return found;
}

}  // namespace

RandomPlayer::RandomPlayer(Player& player, std::string scene, uint64_t seed)
    : player(player), scene(std::move(scene)), random(seed) {
  watchdog = std::thread([this] {
    int last = -1;
    auto since = std::chrono::steady_clock::now();
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const auto now = std::chrono::steady_clock::now();
      if (heartbeat != last) {
        last = heartbeat;
        since = now;
      } else if (now - since > kStall) {
        std::cerr << "The game has stopped answering. The last inputs:\n" << Recent() << std::flush;
        std::abort();
      }
    }
  });
}

RandomPlayer::~RandomPlayer() {
  // The flag must be set before the join, which would otherwise never return; the thread may sleep
  // out its 200 ms before it sees it.
  done = true;
  watchdog.join();
}

void RandomPlayer::Play(int inputs) {
  for (int i = 0; i < inputs; ++i) {
    const int faultsBefore = FaultCount();
    try {
      PlayOne();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}\nafter these inputs:\n{}", error.what(), Recent()));
    }
    ++heartbeat;
    if (FaultCount() == faultsBefore) continue;
    // linesSeen stays where the last scan ended, so a line is reported once, even when one input
    // brings several faults.
    const std::vector<std::string> lines = LoggedLines();
    for (; linesSeen < lines.size(); ++linesSeen) {
      if (lines[linesSeen].starts_with("Fault"))
        faults.push_back(fmt::format("{}\nafter:\n{}", lines[linesSeen], Recent()));
    }
  }
}

void RandomPlayer::PlayOne() {
  // The bands add up to 100: 45 tap, 20 drag, 15 wait, 8 back, 3 type, 8 pause, 1 restart. A roll
  // of 79 waits, and 80 presses back.
  const int roll = Roll(100);
  if (roll < 45) return TapSomewhere();
  if (roll < 65) return DragSomewhere();
  if (roll < 80) {
    const int frames = 1 + Roll(90);
    Note(fmt::format("wait {} frames", frames));
    return player.Step(frames);
  }
  if (roll < 88) {
    Note("back");
    return player.PressKey(Key::escape);
  }
  if (roll < 91) return TypeAWord();
  if (roll < 99) return PauseAWhile();
  Note("restart");
  player.Relaunch(scene);
}

void RandomPlayer::TapSomewhere() {
  const Vec2 at = Somewhere();
  Note(fmt::format("tap at ({:.0f}, {:.0f})", at.x, at.y));
  player.Tap(Target::AtPixel(at));
}

void RandomPlayer::DragSomewhere() {
  const Vec2 from = Somewhere(), to = Roll(2) ? Somewhere() : AnyPixel();
  const int frames = 2 + Roll(30);
  Note(fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} frames", from.x, from.y, to.x, to.y, frames));
  player.Drag(Target::AtPixel(from), Target::AtPixel(to), frames);
}

void RandomPlayer::TypeAWord() {
  std::string word(1 + Roll(8), ' ');
  for (char& letter : word) letter = static_cast<char>('a' + Roll(26));
  Note(fmt::format("type \"{}\"", word));
  player.Type(word);
}

void RandomPlayer::PauseAWhile() {
  const int frames = 1 + Roll(60);
  Note(fmt::format("pause for {} frames", frames));
  player.Minimise(true);
  player.Step(frames);
  player.Minimise(false);
}

Vec2 RandomPlayer::Somewhere() {
  if (Roll(4) == 0) return AnyPixel();
  const std::vector<Ref<Object>> workable = Workable();
  // An object without a point to reach costs one of the three tries. The check for an empty list
  // keeps Roll from dividing by zero.
  for (int tries = 0; tries < 3 && !workable.empty(); ++tries) {
    const Ref<Object>& pick = workable[Roll(static_cast<int>(workable.size()))];
    if (const std::optional<Vec2> point = Target(pick).Reach()) return *point;
  }
  return AnyPixel();
}

Vec2 RandomPlayer::AnyPixel() {
  const Vec2 size = Screen::Size();
  // Braces are evaluated from left to right, so x takes the first draw with every compiler. A
  // width of 1920 gives 0 to 1919.
  return {Roll(static_cast<int>(size.x)), Roll(static_cast<int>(size.y))};
}

std::string RandomPlayer::Settle(const std::function<std::string()>& whatBlocks, float limitSeconds) {
  constexpr float kBetweenLooks = 0.25f;
  Note("settle");
  player.Wait(kSettleSeconds);
  std::string blocker = whatBlocks();
  // A limit of 20 seconds allows 80 more looks after the first, a quarter of a second apart.
  for (float waited = 0; !blocker.empty() && waited < limitSeconds; waited += kBetweenLooks) {
    player.Wait(kBetweenLooks);
    ++heartbeat;
    blocker = whatBlocks();
  }
  return blocker;
}

void RandomPlayer::Note(std::string input) {
  const std::scoped_lock lock(recentMutex);
  recent.push_back(fmt::format("{:6} {} in \"{}\"", made++, input, Scenes::ActiveName()));
  if (recent.size() > kRecentShown) recent.pop_front();
}

std::string RandomPlayer::Recent() const {
  const std::scoped_lock lock(recentMutex);
  std::string all;
  for (const std::string& line : recent) all += "  " + line + "\n";
  return all;
}

}  // namespace support
