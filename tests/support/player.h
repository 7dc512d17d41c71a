#pragma once

#include <gmock/gmock.h>

#include "engine/base/date.h"
#include "engine/essentials.h"
#include "engine/host/headless/headless_host.h"
#include "engine/run.h"
#include "engine/scene/scenes.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace engine {
class Widget;
}

namespace support {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

/// Something to point at: an active object by its name or path, an object, a component, or a bare place.
class Target {
 public:
  Target(const char* name) : what(name) {}
  Target(std::string name) : what(std::move(name)) {}
  Target(Ref<Object> object) : what(object) {}
  template <std::derived_from<engine::Component> T>
  Target(Ref<T> component) : what(engine::ObjectOf(component)) {}
  static Target AtPixel(Vec2 screenPoint) { return Target(screenPoint); }
  /// As the main camera sees it.
  static Target AtWorld(Vec3 point);

  /// A screen point at which the pointer hits it or something in it; none when it is missing, off screen or covered.
  std::optional<Vec2> Reach() const;
  /// Its middle on the screen, covered or not.
  Vec2 Middle() const;
  /// Whether it has a size and its middle lies within the screen, covered or not.
  bool IsInSight() const;
  /// Why it cannot be reached.
  std::string Obstacle() const;

 private:
  explicit Target(Vec2 screenPoint) : what(screenPoint) {}
  Ref<Object> Find() const;

  std::variant<std::string, Ref<Object>, Vec2> what;
};

/// How long the frames of a test last when its Setup names no length. The test programs take it from `--pace=FPS` or
/// `--pace=uneven`, so that a suite can be played again as on a slower or a busy machine.
struct Pace {
  /// Reads one argument; false if it is not about the pace or names none that is known.
  static bool Take(std::string_view argument);
  static float FrameSeconds();
  /// Each frame's length in turn: one length, or lengths that vary, a few of them hitches.
  static std::span<const float> Frames();
};

struct Setup {
  std::string edition = "mobile";
  /// Laid over the sample content: the text of each file by its path.
  std::map<std::string, std::string> files;
  uint64_t seed = 1;
  engine::Resolution window{1280, 720};
  /// Every frame lasts this long; otherwise they follow the suite's Pace.
  std::optional<float> frameSeconds;
  engine::DateTime clock{2030, 3, 4, 12, 0, 0};
  /// Loads the scene by itself, without the edition's managers.
  bool bare = false;
  /// Runs before the first frame of each run, when the services and the data folder can be prepared.
  std::function<void()> prepare;
  /// Plays on this folder, which outlives the player, instead of an empty one of its own.
  std::filesystem::path dataFolder;
};

/// Plays the real game on the headless host, with an empty data folder of its own. Whatever cannot be done (a covered
/// target, a wait that never ends) throws, which fails the test.
class Player {
 public:
  /// From the edition's first scene.
  static Player Launch(Setup setup = {}) { return {std::move(setup), ""}; }
  /// Straight into a scene, as `--scene` does, once it can be played.
  static Player In(const std::string& scene, Setup setup = {}) { return {std::move(setup), scene}; }
  /// The same for a scene written in the test: `objects` is the YAML list of its roots.
  static Player InYaml(const std::string& objects, Setup setup = {});
  ~Player();

  void Step(int frames = 1);
  /// Real seconds.
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, float limitSeconds = 30);
  void WaitFor(const Target& target, float limitSeconds = 30);
  void WaitForScene(const std::string& name, float limitSeconds = 30);

  bool CanTap(const Target& target) const { return target.Reach().has_value(); }
  void Hover(const Target& target);
  void Press(const Target& target, engine::MouseButton button = engine::MouseButton::left);
  /// Glides to the target's middle, whatever covers it.
  void MoveTo(const Target& target, int frames = 8);
  void Release(engine::MouseButton button = engine::MouseButton::left);
  void Tap(const Target& target, engine::MouseButton button = engine::MouseButton::left);
  void Drag(const Target& from, const Target& to, int frames = 8);
  /// Two fingers around the target end up `factor` times as far apart.
  void Pinch(const Target& around, float factor, int frames = 10);
  void Wheel(float notches);
  void PressKey(engine::Key key);
  void Type(const std::string& text);
  void Minimise(bool minimised);

  /// Quits, and launches again on the same data folder and clock: at the first scene, or else straight into `scene`.
  void Restart(const std::string& scene = "");
  /// The same, without waiting for the scene: the game may first ask the player something.
  void Relaunch(const std::string& scene = "");
  void Quit() { run.reset(); }
  bool WantsToQuit() const { return run->WantsToQuit(); }

  engine::Bitmap Picture();
  /// Writes NAME.png into the folder that LARKHOLLOW_SHOTS names, if it names one.
  void Screenshot(const std::string& name);

  /// The data folder, unless the setup names one.
  TemporaryFolder data;
  engine::HeadlessHost host;

 private:
  Player(Setup setup, const std::string& scene);
  void Send(engine::HostEvent event);

  Setup setup;
  std::vector<float> frames;
  size_t nextFrame = 0;
  /// Real seconds since the player began.
  double elapsed = 0;
  std::shared_ptr<const engine::Content> content;
  std::optional<engine::Run> run;
  Vec2 mouse{0};
};

/// The component of an object, active or not, by the object's name or path. Throws when there is none.
template <class T>
Ref<T> Find(std::string_view name) {
  const Ref<Object> active = engine::FindObject(name);
  const Ref<T> found = engine::ComponentOf<T>(active ? active : engine::FindObject(name, engine::Inactive::Include));
  if (!found) throw std::runtime_error(fmt::format("no {} on \"{}\"", engine::TypeOf<T>().name, name));
  return found;
}

/// Whether an object of that name or path is active.
inline bool IsShown(std::string_view name) { return static_cast<bool>(engine::FindObject(name)); }

/// Where a widget lies on the screen, in pixels.
engine::Rect OnScreen(const engine::Widget& widget);

}  // namespace support
