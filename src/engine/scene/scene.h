#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"

namespace engine {

/// A tree of objects that is loaded and unloaded as one. Scenes says how.
class Scene final : public Entity {
 public:
  /// A dormant scene: nothing in it gets a hook or is found until it is opened.
  explicit Scene(std::string name) : name(std::move(name)) {}
  ~Scene() override;

  /// Where new objects go. There is always one, though between two loads it has no name.
  static Scene& Active();
  /// Holds what is kept across loads.
  static Scene& Lasting();
  /// The scenes that are loaded, oldest first, and last of all the lasting one.
  static std::vector<Ref<Scene>> All();

  const std::string& Name() const { return name; }
  bool IsAwake() const { return awake; }
  std::vector<Ref<Object>> Roots() const { return {roots.begin(), roots.end()}; }
  int RootCount() const { return roots.Count(); }
  /// Visits the roots in order, without a copy: `visit` must not change the hierarchy.
  template <class Visit>
  void ForEachRoot(Visit&& visit) const;
  Object& AddRoot(std::string objectName);

 private:
  friend class Object;
  friend class Scenes;

  static void Open(std::unique_ptr<Scene> scene, bool makeActive);
  static void Close(Scene& scene);
  static void MakeActive(Scene& scene);

  std::string name;
  bool awake = false;
  /// Owned, as an object owns its children.
  ObjectList roots;
};

template <class Visit>
void Scene::ForEachRoot(Visit&& visit) const {
  // A long list asks for each root, its list of components and its components, in stages a few roots apart.
  constexpr int kStages = 3, kAhead = 4;
  const bool reachesFar = static_cast<size_t>(roots.Count()) > Object::kFarReaching;
  std::array<ObjectList::Iterator, kStages> ahead;
  for (int stage = 0; stage < kStages; ++stage) {
    ahead[stage] = roots.begin();
    for (int i = 0; reachesFar && i < (kStages - stage) * kAhead && ahead[stage] != roots.end(); ++i) ++ahead[stage];
  }
  for (Object* root : roots) {
    for (int stage = 0; reachesFar && stage < kStages; ++stage) {
      if (ahead[stage] != roots.end()) (*ahead[stage]++)->PrefetchForWalk(stage);
    }
    visit(*root);
  }
}

/// Searches of all loaded scenes, in hierarchy order. A name with "/" in it goes on through the children.
Ref<Object> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllObjects(Inactive inactive = Inactive::Skip);

/// Visits every object of the loaded scenes in hierarchy order. `visit` must not change the hierarchy.
void ForEachObject(Inactive inactive, const std::function<void(Object&)>& visit);

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  ForEachObject(inactive, [&](Object& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      if (T* match = dynamic_cast<T*>(&object.ComponentAt(i))) found.emplace_back(match);
    }
  });
  return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
  const std::vector<Ref<T>> found = FindAll<T>(inactive);
  return found.empty() ? nullptr : found.front();
}

}  // namespace engine
