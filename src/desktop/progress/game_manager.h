#pragma once

#include "core/edition/desktop_game.h"
#include "engine/scene/scenes.h"

namespace game {

class MenuOptions;

/// Orders that one scene leaves for named objects of another. Each maps a name to its scene; a later order for the
/// same name takes the place of the earlier one.
struct GameManagerData {
  using Orders = std::map<std::string, std::string>;

  Orders triggersToActivate;
  Orders triggersToDestroy;
  Orders objectsToDestroy;
  Orders objectsToEnable;
  Orders objectsToDisable;
  Orders itemsToDestroy;
  Orders itemsToUnlock;

  bool operator==(const GameManagerData&) const = default;
};

/// The desktop edition's game manager. It lives for the whole run: it changes scenes behind the interface's fade,
/// loads scenes on top and unloads them, and keeps the registry of orders of the current profile.
class GameManager : public Component, public DesktopGame, public Single<GameManager> {
 public:
  /// The title scene. Reaching it forgets which hidden-object scene was open.
  static constexpr const char* kTitleScene = "00_00_Main_Menu";

  /// The story has been played to its end: the extras are open. The scene that holds the manager says so; nothing in
  /// the game writes it, and a later scene's copy of the manager goes without changing it.
  bool finishedGame = false;
  GameManagerData data;

  /// The options, once they exist.
  static inline PerRun<Ref<MenuOptions>> Profile;
  /// Raised after each unload that the manager carried out.
  static inline PerRun<Signal<>> SceneUnloaded;

  void LoadScene(const std::string& sceneName, const std::string& loadAdditiveName) override;
  void LoadSceneAdditive(const std::string& sceneName) override;
  void UnloadScene(const std::string& sceneName) override;
  void Destroy(Ref<Object> obj) override;

  /// Takes the registry of the profile that MenuOptions::lastPlayedProfile names, or an empty one.
  void LoadData();
  GameManagerData& GetData() { return data; }

  void AddTriggerToDestroy(const std::string& name, const std::string& sceneName) override;
  void AddTriggerToActivate(const std::string& name, const std::string& sceneName) override;
  void AddObjectToDestroy(const std::string& name, const std::string& sceneName) override;
  void AddObjectToEnable(const std::string& name, const std::string& sceneName);
  void AddObjectToDisable(const std::string& name, const std::string& sceneName);
  void AddItemToDestroy(const std::string& name, const std::string& sceneName);
  void AddItemToUnlock(const std::string& name, const std::string& sceneName);

  void RemoveTriggerToDestroy(const std::string& name);
  void RemoveTriggerToActivate(const std::string& name);
  void RemoveObjectToDestroy(const std::string& name);
  void RemoveObjectToEnable(const std::string& name);
  void RemoveObjectToDisable(const std::string& name);
  void RemoveItemToDestroy(const std::string& name);
  void RemoveItemToUnlock(const std::string& name);

 private:
  /// Which trackers hear of a new order.
  enum class Heard { triggers, objects, items };

  void OnCreate() override;
  void OnStart() override;

  void OnActiveSceneChanged(const std::string& previous, const std::string& next);
  void OnSceneLoaded(const std::string& name, LoadMode mode);

  Routine FadeAndLoad(std::string sceneName, std::string loadAdditiveName);

  /// Records `name` in `orders`, drops it from each of `overruled`, saves, and tells the tracker.
  void AddOrder(GameManagerData::Orders& orders, std::initializer_list<GameManagerData::Orders*> overruled,
                const std::string& name, const std::string& sceneName, Heard tracker);
  void RemoveOrder(GameManagerData::Orders& orders, const std::string& name);
  void Save() const;
};

}  // namespace game
