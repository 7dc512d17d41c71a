/*
 * Drives a run of the game frame by frame on a headless host. Input goes in as host events, each
 * sent one followed by a frame, and waits are made of further frames, so time passes for the game
 * only through Step. The suite's pace, read from the command line before the tests, gives the
 * frame lengths unless a Setup names its own. The host and its data folder outlast each run, which
 * is how Restart and Relaunch find what an earlier run saved.
 */
#include "support/player.h"

#include <charconv>
#include <fstream>
#include <numeric>

#include "engine/edition.h"
#include "engine/render/frame.h"

namespace support {

using namespace engine;

namespace {

constexpr float kUsualFrame = 1.f / 60;
/// As on a machine that is busy with other work: from 120 frames a second to hitches of 18.
constexpr std::array kUnevenFrames{1.f / 60, 1.f / 100, 1.f / 25, 1.f / 80, 1.f / 40, 1.f / 120, 1.f / 18, 1.f / 50};

struct SuitePace {
  std::vector<float> frames{kUsualFrame};
};

SuitePace suitePace;

}  // namespace

bool Pace::Take(std::string_view argument) {
  // Accepts "--pace=30" but not "--pace=30fps", where the number ends before the text does, nor
  // "--pace=0". A refused argument leaves the pace as it was.
  constexpr std::string_view kOption = "--pace=";
  if (!argument.starts_with(kOption)) return false;
  argument.remove_prefix(kOption.size());
  if (argument == "uneven") {
    suitePace.frames.assign(kUnevenFrames.begin(), kUnevenFrames.end());
    return true;
  }
  int perSecond = 0;
  const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), perSecond);
  if (error != std::errc() || end != argument.data() + argument.size() || perSecond <= 0) return false;
  suitePace.frames = {1.f / static_cast<float>(perSecond)};
  return true;
}

std::span<const float> Pace::Frames() { return suitePace.frames; }

// The mean length: for the uneven frames about 0.188 / 8 = 0.0235 seconds.
float Pace::FrameSeconds() {
  const std::span<const float> frames = Frames();
  return std::accumulate(frames.begin(), frames.end(), 0.f) / static_cast<float>(frames.size());
}

Player Player::InYaml(const std::string& objects, Setup setup) {
  // Having a file of its own also gives this player its own Content instead of the shared sample.
  setup.files["scenes/test.yaml"] = "objects:\n" + objects;
  return In("test", std::move(setup));
}

// `host` is declared before `setup`, so it reads the data folder from `wanted` before `setup`
// takes that over.
Player::Player(Setup wanted, const std::string& scene)
    : host(wanted.dataFolder.empty() ? data.path : wanted.dataFolder), setup(std::move(wanted)) {
  // The plain sample is loaded once for the whole test program and shared, which its being const
  // allows.
  static const auto sample = std::make_shared<const Content>(Content::FindFolder());
  content = setup.files.empty() ? sample : std::make_shared<const Content>(Content::FindFolder(), setup.files);
  host.window.size = setup.window;
  host.applicationName = "Larkhollow";
  if (setup.frameSeconds) {
    frames = {*setup.frameSeconds};
  } else {
    frames.assign(Pace::Frames().begin(), Pace::Frames().end());
  }
  host.frameSeconds = setup.frameSeconds.value_or(Pace::FrameSeconds());
  WallClock::Set(setup.clock);
  Restart(scene);
}

Player::~Player() {
  // The run ends while the test's clock still holds; only then does the wall clock follow the
  // machine again for whoever comes next.
  Quit();
  WallClock::FollowMachine();
}

void Player::Restart(const std::string& scene) {
  Relaunch(scene);
  // Without a scene name there is nothing to wait for, and the player returns after the one frame
  // that Relaunch steps.
  if (!scene.empty()) WaitUntil([&] { return Scenes::Find(scene) && !Edition::IsTakingShortcut(); });
}

void Player::Relaunch(const std::string& scene) {
  Edition edition = Edition::Named(*content, setup.edition);
  if (setup.bare) edition.shortcut.clear();
  // The old run has to be gone before Launch starts the edition anew. `prepare` then runs between
  // the two, with the new run in place but no frame played.
  Quit();
  run.emplace(Run::Options{content, setup.seed, true, RootsOf(host), &host, edition.handheld});
  if (setup.prepare) setup.prepare();
  edition.Launch(scene);
  Step();
}

void Player::Step(int count) {
  for (; count > 0; --count) {
    // The position in the list carries on between calls and across relaunches, so an uneven pace
    // comes round again after every eight frames, however they are split into steps.
    const float seconds = frames[nextFrame++ % frames.size()];
    run->Step(seconds);
    elapsed += seconds;
  }
}

void Player::Wait(float seconds) {
  // A little short of the end, so that sums of rounded frame lengths do not ask for one frame more.
  constexpr double kLeeway = 1e-4;
  // At 60 frames a second, Wait(0.3f) takes 18 steps.
  const double end = elapsed + seconds - kLeeway;
  while (elapsed < end) Step();
}

void Player::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The limit counts played seconds, not the machine's, so a slow machine does not make a wait
  // fail. A condition that already holds costs no frame.
  const double limit = elapsed + limitSeconds;
  while (!condition()) {
    if (elapsed > limit) throw std::runtime_error(fmt::format("waited in vain in \"{}\"", Scenes::ActiveName()));
    Step();
  }
}

void Player::WaitFor(const Target& target, float limitSeconds) {
  // A target is looked for only at every fourth frame, so at 60 frames a second it may be noticed
  // up to about 0.07 seconds late.
  constexpr int kFramesBetweenLooks = 4;
  const double limit = elapsed + limitSeconds;
  while (!CanTap(target)) {
    if (elapsed > limit) throw std::runtime_error(target.Obstacle());
    Step(kFramesBetweenLooks);
  }
}

void Player::WaitForScene(const std::string& name, float limitSeconds) {
  WaitUntil([&] { return Scenes::ActiveName() == name; }, limitSeconds);
}

void Player::Send(HostEvent event) {
  host.Post(std::move(event));
  Step();
}

void Player::Hover(const Target& target) {
  const std::optional<Vec2> point = target.Reach();
  if (!point) throw std::runtime_error(target.Obstacle());
  // The assignment keeps the pointer's place in `mouse`, which Press, Release and the next MoveTo
  // start from.
  Send(events::MouseMoved{mouse = *point});
}

void Player::Press(const Target& target, MouseButton button) {
  Hover(target);
  Send(events::MouseButtonChanged{button, true, mouse});
}

void Player::MoveTo(const Target& target, int frames) {
  const Vec2 from = mouse, to = target.Middle();
  for (int frame = 1; frame <= frames; ++frame)
    Send(events::MouseMoved{mouse = Lerp(from, to, Fraction(frame, frames))});
}

void Player::Release(MouseButton button) { Send(events::MouseButtonChanged{button, false, mouse}); }

void Player::Tap(const Target& target, MouseButton button) {
  Press(target, button);
  Release(button);
}

void Player::Drag(const Target& from, const Target& to, int frames) {
  // The goal is fixed as a pixel before the press, so it stays put even if picking the thing up
  // moves or hides the target.
  const Target end = Target::AtPixel(to.Middle());
  Press(from);
  MoveTo(end, frames);
  // The pointer rests on the goal for one frame before the button goes up.
  Step();
  Release();
}

void Player::Pinch(const Target& around, float factor, int frames) {
  using enum events::FingerChanged::Change;
  const Vec2 middle = around.Middle();
  const auto fingers = [&](events::FingerChanged::Change change, float t) {
    // Each finger starts 100 pixels from the middle: with a factor of 2 they go from 200 to 400
    // pixels apart.
    const Vec2 reach(100 * Lerp(1.f, factor, t), 0);
    // Only posted, not sent: the second finger's Send plays the frame, so that both fingers change
    // in the same one.
    host.Post(events::FingerChanged{change, 0, middle - reach});
    Send(events::FingerChanged{change, 1, middle + reach});
  };
  fingers(down, 0);
  for (int frame = 1; frame <= frames; ++frame) fingers(moved, Fraction(frame, frames));
  fingers(up, 1);
}

void Player::Wheel(float notches) { Send(events::WheelTurned{{0, notches}}); }
void Player::Type(const std::string& text) { Send(events::TextTyped{text}); }
void Player::Minimise(bool minimised) { Send(events::MinimisedChanged{minimised}); }

void Player::PressKey(Key key) {
  Send(events::KeyChanged{key, true});
  Send(events::KeyChanged{key, false});
}

Bitmap Player::Picture() { return host.window.Capture(ComposeFrame()); }

void Player::Screenshot(const std::string& name) {
  const char* folder = std::getenv("LARKHOLLOW_SHOTS");
  // The picture is composed only when a folder is named, so ordinary runs do not pay for it.
  if (folder) std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary) << EncodePng(Picture());
}

}  // namespace support
