/*
 * Builds the hierarchy, moves objects within it and searches it. Link and Unlink change where an
 * object stands: Siblings picks the list from the parent or the scene, and Link marks pose and
 * ranks stale, to be worked out when next read. Attaching a component, switching an object or
 * giving it a new parent ends in Lifecycle::Reconcile, which runs the hooks that follow.
 */
#include "engine/scene/object.h"

#include <fmt/core.h>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
  // Lifecycle::Dismantle empties this list first, so children buried on their own are not deleted
  // twice.
  for (const Object* child : children) delete child;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  if (!parent) return &Scene::Active().AddRoot(std::move(name));
  auto* child = new Object(std::move(name));
  child->Link(parent.Get(), *parent->scene);
  // No component exists yet, so the flag is copied without Reconcile: no hook could follow.
  child->activeInHierarchy = parent->activeInHierarchy;
  return child;
}

std::string Object::Path() const { return (parent ? parent->Path() : "") + "/" + name; }

std::string Object::Whereabouts() const { return fmt::format("{} in \"{}\"", Path(), scene->Name()); }

void Object::SetActive(bool on) {
  if (std::exchange(active, on) != on) Lifecycle::Reconcile(*this);
}

void Object::Attach(std::unique_ptr<Component> component, uint8_t ownFarewells) {
  component->attachedTo = this;
  component->ownFarewells = ownFarewells & Component::kOwnFarewells;
  if ((component->ownFarewells & Component::kOwnQuitHook) != 0) ++Component::withQuitHooks;
  ++Component::attached;
  // Lets Lifecycle::TakeDown notice components that a hook added meanwhile.
  ++joinings;
  Lifecycle::Reconcile(*components.emplace_back(std::move(component)));
}

Ref<Scene> Object::GetScene() const { return scene; }

Ref<Object> Object::Root() const { return parent ? parent->Root() : const_cast<Object*>(this); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
  if (newParent.Get() == parent || dying) return;
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

  const Vec3 position = Position();
  const Rotation rotation = WorldRotation();
  const Vec3 scale = WorldScale();
  // Unlink finds the old list through parent and scene, so it must run before Link overwrites
  // them.
  Unlink();
  Link(newParent.Get(), newParent ? *newParent->scene : *scene);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    KeepWorldScale(scale);
  }
  for (const auto& component : components) component->OnReparented(keep);
  Lifecycle::Reconcile(*this);
}

void Object::KeepAcrossLoads() {
  if (parent) return parent->KeepAcrossLoads();
  if (scene == &Scene::Lasting() || dying) return;
  Unlink();
  Link(nullptr, Scene::Lasting());
}

Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // A miss goes on to the next sibling: of two named "Shelf", the second may hold the "Jar".
    if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const { return Siblings().IndexOf(*this); }

void Object::SetSiblingIndex(int index) {
  Siblings().Move(*this, index);
  ranksAreStale = true;
}

void Object::RankAll() {
  // A root with children A and B, where A has a child C, gives root 0, A 1, C 2, B 3.
  int next = 0;
  for (const Ref<Scene>& scene : Scene::All()) {
    for (Object* root : scene->roots) root->Walk([&](Object& object) { object.rank = next++; });
  }
  ranksAreStale = false;
}

ObjectList& Object::Siblings() const { return parent ? parent->children : scene->roots; }

void Object::Link(Object* newParent, Scene& newScene) {
  parent = newParent;
  // Must precede Siblings, which takes a root's list from its scene.
  if (scene != &newScene) Walk([&](Object& object) { object.scene = &newScene; });
  Siblings().Append(*this);
  ++joinings;
  ranksAreStale = true;
  MarkPoseStale();
}

void Object::Unlink() { Siblings().Remove(*this); }

}  // namespace engine
