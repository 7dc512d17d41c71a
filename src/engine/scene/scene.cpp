/*
 * Holds the loaded scenes of a run, and beside them one lasting scene, and searches them by name
 * or tag. The searches share one walk, which goes scene by scene and root by root, so what they
 * find comes in that order. Opening lists a scene before its hooks run; closing destroys its
 * objects before the scene leaves the list.
 */
#include "engine/scene/scene.h"

#include "engine/base/per_run.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct World {
  std::vector<std::unique_ptr<Scene>> loaded;
  Scene lasting{"(lasting)"};
  Ref<Scene> active;
};

PerRun<World> world;

template <class Visit>
void WalkWorld(Inactive inactive, Visit visit) {
  for (const Ref<Scene>& scene : Scene::All()) {
    scene->ForEachRoot([&](Object& root) {
      // An inactive root is passed over with its whole tree, unless inactive objects are asked
      // for.
      if (root.IsActive() || inactive == Inactive::Include) root.Walk(visit, inactive);
    });
  }
}

}  // namespace

Scene::~Scene() {
  for (const Object* root : roots) delete root;
}

Scene& Scene::Active() {
  if (!world->active) Open(std::make_unique<Scene>(""), true);
  return *world->active;
}

Scene& Scene::Lasting() {
  // The lasting scene does not go through Open, so it is woken here, before a root can be added to
  // it.
  world->lasting.awake = true;
  return world->lasting;
}

std::vector<Ref<Scene>> Scene::All() {
  std::vector<Ref<Scene>> all;
  for (const auto& scene : world->loaded) all.emplace_back(scene.get());
  all.emplace_back(&Lasting());
  return all;
}

Object& Scene::AddRoot(std::string objectName) {
  auto* root = new Object(std::move(objectName));
  root->Link(nullptr, *this);
  root->activeInHierarchy = awake;
  return *root;
}

void Scene::Open(std::unique_ptr<Scene> scene, bool makeActive) {
  Scene& opened = *world->loaded.emplace_back(std::move(scene));
  // Active and awake are set before Reconcile, so that hooks which add objects already find them
  // so.
  if (makeActive) MakeActive(opened);
  opened.awake = true;
  Object::ranksAreStale = true;
  Lifecycle::Reconcile(opened.Roots());
}

void Scene::Close(Scene& scene) {
  // Destroy hooks may leave new objects behind.
  while (Lifecycle::DestroyRootsOf({&scene})) continue;
  // Looked up only after the hooks have run, since they may open or close scenes and so shift the
  // entries. The lasting scene is not listed: it loses its objects but stays.
  const auto place = std::ranges::find(world->loaded, &scene, &std::unique_ptr<Scene>::get);
  if (place == world->loaded.end()) return;
  scene.Expire();
  Lifecycle::Bury(std::move(*place));
  world->loaded.erase(place);
  // Expire has emptied the active reference if it meant this scene, and the newest one left takes
  // over. With none left, Active opens an unnamed one when next asked.
  if (!world->active && !world->loaded.empty()) MakeActive(*world->loaded.back());
}

void Scene::MakeActive(Scene& scene) { world->active = &scene; }

Ref<Object> FindObject(std::string_view name, Inactive inactive) {
  const bool fromRoot = name.starts_with('/');
  if (fromRoot) name.remove_prefix(1);
  const size_t slash = name.find('/');
  Ref<Object> found;
  WalkWorld(inactive, [&](Object& object) {
    // "/Cabin/Door/Knob" loses its first slash, which leaves the next at 5: "Cabin" must be a
    // root, and "Door/Knob" is looked for below it. Where that fails, a later object of the same
    // name gets its turn.
    if (found || object.Name() != name.substr(0, slash) || (fromRoot && object.Parent())) return;
    const Ref<Object> end = slash == name.npos ? &object : object.FindChild(name.substr(slash + 1));
    if (end && (end->IsActiveInHierarchy() || inactive == Inactive::Include)) found = end;
  });
  return found;
}

Ref<Object> FindWithTag(std::string_view tag) {
  const std::vector<Ref<Object>> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> found;
  WalkWorld(Inactive::Skip, [&](Object& object) {
    if (object.Tag() == tag) found.emplace_back(&object);
  });
  return found;
}

void ForEachObject(Inactive inactive, const std::function<void(Object&)>& visit) { WalkWorld(inactive, visit); }

std::vector<Ref<Object>> FindAllObjects(Inactive inactive) {
  std::vector<Ref<Object>> found;
  WalkWorld(inactive, [&](Object& object) { found.emplace_back(&object); });
  return found;
}

}  // namespace engine
