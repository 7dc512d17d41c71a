#pragma once

#include <optional>

#include "engine/scene/scene.h"
#include "engine/scene/signal.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// A scene load or unload that was asked for. `co_await` it, or poll it.
class SceneRequest {
 public:
  /// Where progress stalls while activation is held.
  static constexpr float kHeldProgress = 0.9f;

  /// Whether this stands for a request at all.
  explicit operator bool() const { return state != nullptr; }
  /// Also when it failed, was replaced or had nothing to do.
  bool IsDone() const;
  float Progress() const;
  /// While held, the scene is read but the old one stays, and later requests wait their turn.
  void AllowActivation(bool allow) const;

  Pause operator co_await() const;

  struct State;

 private:
  friend class Scenes;
  std::shared_ptr<State> state;
};

/// Loads and unloads scenes. Requests are carried out at the start of a later frame, in the order asked. A scene with
/// mistakes is reported as a fault and does not load; the old one stays.
class Scenes {
 public:
  static bool Exists(std::string_view name);
  /// Is carried out on the next frame, however long reading takes.
  static void Load(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Reads in the background while the game goes on.
  static SceneRequest LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Reads the scene in the background, adds it to those loaded and makes it the active one.
  static Routine AddAndActivate(std::string name);
  /// Does nothing when no such scene is loaded.
  static SceneRequest Unload(const std::string& name);
  static bool IsBusy();

  /// The loaded scene of that name, or none.
  static Ref<Scene> Find(std::string_view name);
  /// The loaded scenes, oldest first.
  static std::vector<Ref<Scene>> Loaded();
  static const std::string& ActiveName() { return Scene::Active().Name(); }
  /// False when the scene is none.
  static bool SetActive(Ref<Scene> scene);

  /// After a scene's create and enable hooks and before its start hooks come these two, in this order.
  static Signal<const std::string& /*previous*/, const std::string& /*next*/>& ActiveChanged();
  static Signal<const std::string& /*name*/, LoadMode>& SceneLoaded();
  static Signal<const std::string& /*name*/>& SceneUnloaded();

 private:
  friend class Run;

  static SceneRequest Ask(const std::string& name, std::optional<LoadMode> mode, bool inBackground);
  static void CarryOutRequests();
  static void Activate(SceneRequest::State& request);
  static void Close(Ref<Scene> scene);
  static void CloseEverything();
};

}  // namespace engine
