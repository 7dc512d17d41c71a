// What the per-scene trackers share. A tracker follows the children of its own object: record i belongs to child i,
// and a name only serves to find the record of a reported change. Its file lies in the current profile's folder and is
// named after the scene that holds the tracker.
#pragma once

#include "desktop/progress/save_system.h"
#include "interaction/showing.h"

namespace game {

/// How each kind of record is kept on disk.
template <class Data>
struct StoredAs;

template <>
struct StoredAs<records::ItemProgressData> {
  static constexpr std::string_view kExtension = SaveSystem::kItemsExtension;
  static auto& List() { return *SaveSystem::savedGamesItems; }
  static void Write(const std::string& scene) { SaveSystem::SaveSceneProgress(scene); }
  static void Read(const std::string& scene) { SaveSystem::LoadSceneProgress(scene); }
  static records::ItemInfo& InfoOf(records::ItemProgressData& data) { return data.item; }
  static std::string& NameOf(records::ItemProgressData& data) { return data.item.itemName; }
  static records::ItemProgressData Fresh(const std::string& name) { return {.item = {.itemName = name}}; }
};

template <>
struct StoredAs<records::ObjectProgressData> {
  static constexpr std::string_view kExtension = SaveSystem::kObjectsExtension;
  static auto& List() { return *SaveSystem::savedObjects; }
  static void Write(const std::string& scene) { SaveSystem::SaveObjectProgress(scene); }
  static void Read(const std::string& scene) { SaveSystem::LoadObjectProgress(scene); }
  static records::ObjectInfo& InfoOf(records::ObjectProgressData& data) { return data.item; }
  static std::string& NameOf(records::ObjectProgressData& data) { return data.item.objectName; }
  static records::ObjectProgressData Fresh(const std::string& name) { return {.item = {.objectName = name}}; }
};

template <>
struct StoredAs<records::TriggerData> {
  static constexpr std::string_view kExtension = SaveSystem::kTriggersExtension;
  static auto& List() { return *SaveSystem::savedTriggers; }
  static void Write(const std::string& scene) { SaveSystem::SaveTriggerProgress(scene); }
  static void Read(const std::string& scene) { SaveSystem::LoadTriggerProgress(scene); }
  static records::TriggerInfo& InfoOf(records::TriggerData& data) { return data.trigger; }
  static std::string& NameOf(records::TriggerData& data) { return data.trigger.triggerName; }
  static records::TriggerData Fresh(const std::string& name) { return {.trigger = {.triggerName = name}}; }
};

/// An object that has been seen switched off in the scene as it was made.
bool IsDrawnHidden(const Object& object);

/// The records of a tracker's children, and the file that keeps them. `Tracker` is the role through which the shared
/// game reports changes; the newest tracker of a kind holds it.
template <class Data, class Tracker>
class SceneProgress : public Component, public Tracker {
 public:
  using Stored = StoredAs<Data>;

  /// The children as they were when the scene was read, in child order.
  std::vector<Ref<Object>> inScene;
  std::vector<Data> info;
  /// The registry as the tracker last took it from the game manager.
  GameManagerData gmData;

  /// Waits until every component of the scene exists, then restores the scene or writes it down. Runs when the tracker
  /// starts.
  virtual Routine LoadScene() = 0;

 protected:
  /// Takes the role back when the tracker of a scene loaded on top has gone with it.
  void TakeRoleIfFree() {
    if (!Tracker::Current()) this->TakeRole();
  }

  // The registry may hold orders for this scene whenever another scene goes.
  void OnEnable() override { GameManager::SceneUnloaded->Connect(this, &Tracker::CheckGameManagerData); }
  void OnDisable() override { GameManager::SceneUnloaded->Disconnect(this); }

  const std::string& SceneName() const { return Owner().GetScene()->Name(); }
  bool HasFile() const { return SaveSystem::DoesFileExists(SaveSystem::SceneFile(SceneName(), Stored::kExtension)); }

  /// One fresh record per child, named after it.
  void Gather() {
    inScene = Owner().Children();
    info.clear();
    for (const Ref<Object>& child : inScene) info.push_back(Stored::Fresh(child->Name()));
  }

  /// Takes the file's records in place of the fresh ones, and says how many it held for the children. When the scene
  /// has changed since the file was written, the children that both know are restored and the others are written down
  /// as they were made. A file that cannot be read restores nothing: the list would still hold what was read last,
  /// maybe for another scene.
  size_t ReadFile() {
    Stored::List().clear();
    Stored::Read(SceneName());
    const std::vector<Data>& saved = Stored::List();
    const size_t known = std::min(saved.size(), info.size());
    std::copy_n(saved.begin(), known, info.begin());
    CaptureAsMade(known);
    return known;
  }

  /// Writes every record, also those of children that are gone by now.
  void Write() {
    Stored::List() = info;
    Stored::Write(SceneName());
  }

  /// The last record of that name, or null.
  Data* Named(const std::string& name) {
    for (auto data = info.rbegin(); data != info.rend(); ++data) {
      if (Stored::NameOf(*data) == name) return &*data;
    }
    return nullptr;
  }

  /// Changes the last record of that name, if there is one, and writes the file when asked to.
  template <class Change>
  void Record(const std::string& name, bool instantSave, Change change) {
    Data* found = Named(name);
    if (!found) return;
    change(Stored::InfoOf(*found));
    if (instantSave) Write();
  }

  /// The changes that every kind of record knows: switched on or off, gone, and shown again where it can be hidden.
  template <class Info>
  static void Apply(typename Tracker::Change change, Info& record) {
    using Change = typename Tracker::Change;
    if (change == Change::enable) {
      record.enabled = true;
    } else if (change == Change::disable) {
      record.enabled = false;
    } else if (change == Change::destroy) {
      record.active = false;
    } else if constexpr (requires { Change::activate; }) {
      if (change == Change::activate) record.visible = true;
    }
  }

  /// Carries out an order to remove the child, when `orders` hold one for this scene: the child is recorded as gone
  /// and destroyed, and `strike` takes the order out of the registry.
  template <class Strike>
  void RemoveIfOrdered(const GameManagerData::Orders& orders, const Ref<Object>& child, Strike strike) {
    if (!IsOrderedHere(orders, *child)) return;
    const std::string name = child->Name();
    Record(name, true, [](auto& record) { record.active = false; });
    Destroy(child);
    strike(name);
  }

  /// Writes down what the scene was made with, from child `from` on: children that are missing, switched off or drawn
  /// hidden.
  void CaptureAsMade(size_t from = 0) {
    for (size_t i = from; i < info.size(); ++i) {
      auto& record = Stored::InfoOf(info[i]);
      const Ref<Object> child = ChildAt(i);
      if (!child) {
        record.active = false;
      } else if (!child->IsActive()) {
        record.enabled = false;
      } else if constexpr (requires { record.visible; }) {
        if (IsDrawnHidden(*child)) record.visible = false;
      }
    }
  }

  /// Whether `orders` name the child for the scene that holds this tracker. An order for another scene waits.
  bool IsOrderedHere(const GameManagerData::Orders& orders, const Object& child) const {
    const auto order = orders.find(child.Name());
    return order != orders.end() && order->second == SceneName();
  }

  /// Child i, or none when it is gone.
  Ref<Object> ChildAt(size_t i) const { return i < inScene.size() ? inScene[i] : nullptr; }

 private:
  void OnCreate() override { this->TakeRole(); }
  void OnStart() override { StartRoutine(LoadScene()); }
};

}  // namespace game
