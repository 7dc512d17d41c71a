#include "engine/scene/lifecycle.h"

#include "engine/base/per_run.h"
#include "engine/scene/fault.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

struct TimedDestruction {
  AnyRef target;
  double at;
};

struct State {
  std::vector<Ref<Component>> starting;
  Roster<Component> fixedUpdating, updating, lateUpdating;
  std::vector<AnyRef> doomed;
  std::vector<TimedDestruction> timed;
  std::vector<std::unique_ptr<Entity>> buried;
};

PerRun<State> state;

/// How many entries ahead of a walk an entity is asked for; its slot twice as far.
constexpr size_t kAhead = 4;

/// Visits each entry in turn. A list longer than the caches hold asks the processor for each target a few entries
/// ahead, as the frame's walks do, so that taking a large scene down costs each of its members what a small one does.
template <class R, class Visit>
void ForEachAhead(const std::vector<R>& refs, Visit visit) {
  const bool reachesFar = refs.size() > Object::kFarReaching;
  for (size_t i = 0, count = refs.size(); i < count; ++i) {
    if (reachesFar && i + 2 * kAhead < count) refs[i + 2 * kAhead].PrefetchSlot();
    // Two lines: a component's flags and what its own hooks read after them may lie past the first.
    if (reachesFar && i + kAhead < count) refs[i + kAhead].PrefetchEntityLines(2);
    visit(refs[i]);
  }
}

void PrefetchFirst(const Ref<Object>& object) { object.PrefetchSlot(); }
void PrefetchFirst(const std::unique_ptr<Entity>& entity) { __builtin_prefetch(entity.get()); }
const Object* ObjectIn(const Ref<Object>& object) { return object.Get(); }
const Object* ObjectIn(const std::unique_ptr<Entity>& entity) { return dynamic_cast<const Object*>(entity.get()); }

/// Visits each object in turn, from the first or from the last, as ForEachAhead does, asking for more of each: what
/// leads to it (its slot, or the entity itself), then the whole object, its list of components and its components,
/// each stage `kAhead` entries nearer than the one before, which it reads.
template <bool kFromTheLast = false, class Entries, class Visit>
void ForEachObjectAhead(Entries& entries, Visit visit) {
  const size_t count = entries.size();
  const bool reachesFar = count > Object::kFarReaching;
  const auto nth = [&](size_t step) -> auto& { return entries[kFromTheLast ? count - 1 - step : step]; };
  constexpr int kStages = 3;
  for (size_t step = 0; step < count; ++step) {
    for (int stage = -1; reachesFar && stage < kStages; ++stage) {
      const size_t ahead = step + (kStages - stage) * kAhead;
      if (ahead >= count) continue;
      if (stage < 0) {
        PrefetchFirst(nth(ahead));
      } else if (const Object* object = ObjectIn(nth(ahead))) {
        object->PrefetchForWalk(stage);
      }
    }
    visit(nth(step));
  }
}

}  // namespace

void Lifecycle::Reconcile(Object& top) { Reconcile(std::vector<Ref<Object>>{&top}); }

void Lifecycle::Reconcile(const std::vector<Ref<Object>>& tops) {
  Components affected;
  for (const Ref<Object>& top : tops) {
    if (top) PropagateActive(*top, affected);
  }
  for (const Ref<Component>& component : affected) {
    if (component) Reconcile(*component);
  }
}

void Lifecycle::PropagateActive(Object& object, Components& affected) {
  const bool groundIsActive = object.parent ? object.parent->activeInHierarchy : object.scene->IsAwake();
  const bool active = object.active && groundIsActive;
  if (std::exchange(object.activeInHierarchy, active) == active) return;
  for (const auto& component : object.components) {
    if (!active) Task::StopAllOf(*component);
    affected.emplace_back(component.get());
  }
  for (Object* child : object.children) PropagateActive(*child, affected);
}

void Lifecycle::Reconcile(Component& component) {
  const Object& object = component.Owner();
  if (!component.wasCreated) {
    if (!object.activeInHierarchy || IsDoomed(component)) return;
    component.wasCreated = true;
    RunHook(component, "the create hook", &Component::OnCreate);
  }

  // The object is read last: a dying component, as every one is at quit, is told apart without it.
  const bool shouldRun = component.isEnabled && !component.isDying && object.activeInHierarchy;
  if (shouldRun == component.isRunning || (shouldRun && IsDoomed(component))) return;
  component.isRunning = shouldRun;
  if (!shouldRun) return RunHook(component, "the disable hook", &Component::OnDisable);

  if (!component.wasStarted) state->starting.emplace_back(&component);
  RunHook(component, "the enable hook", &Component::OnEnable);
}

bool Lifecycle::IsDoomed(const Component& component) {
  for (const Object* object = &component.Owner(); object; object = object->parent) {
    if (object->doomed || object->dying) return true;
  }
  return component.isDoomed || component.isDying;
}

void Lifecycle::RunHook(Component& component, std::string_view name, void (Component::*hook)()) {
  if (!component.isSilenced) Guarded(&component, name, [&] { (component.*hook)(); });
}

void Lifecycle::RunStartHooks() {
  // Start hooks may enable further components, which lengthens the list.
  for (size_t i = 0; i < state->starting.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (Component* component = state->starting[i].Get()) EnsureStarted(*component);
  }
  state->starting.clear();
}

void Lifecycle::EnsureStarted(Component& component) {
  if (component.wasStarted || !component.isRunning || IsDoomed(component)) return;
  component.wasStarted = true;
  state->fixedUpdating.Add(&component);
  state->updating.Add(&component);
  state->lateUpdating.Add(&component);
  RunHook(component, "the start hook", &Component::OnStart);
}

void Lifecycle::RunFixedUpdateHooks() {
  state->fixedUpdating.KeepIf([](Component& component) {
    if (component.isRunning) RunHook(component, "the fixed update", &Component::OnFixedUpdate);
    return component.wantsFixedUpdate;
  });
}

void Lifecycle::RunUpdateHooks() {
  // Called directly rather than through RunHook: with many components, every step of the call shows.
  state->updating.KeepIf([](Component& component) {
    if (component.isRunning && !component.isSilenced) Guarded(&component, "the update", [&] { component.OnUpdate(); });
    return component.wantsUpdate;
  });
}

void Lifecycle::RunLateUpdateHooks() {
  state->lateUpdating.KeepIf([](Component& component) {
    if (component.isRunning) RunHook(component, "the late update", &Component::OnLateUpdate);
    return component.wantsLateUpdate;
  });
}

void Lifecycle::RunPauseHooks(bool paused) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (!component || !component->wasCreated || component->isSilenced) continue;
    Guarded(component.Get(), "the pause hook", [&] { component->OnAppPause(paused); });
  }
}

void Lifecycle::RunQuitHooks() {
  // Component's own quit hook does nothing, so with no other there is nothing to find.
  if (Component::WithQuitHooks() == 0) return;
  ForEachAhead(FindAll<Component>(), [](const Ref<Component>& component) {
    if (component && component->wasCreated) RunHook(*component, "the quit hook", &Component::OnQuit);
  });
}

void Lifecycle::Doom(Entity& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) component->isDoomed = true;
  if (auto* top = dynamic_cast<Object*>(&target)) top->doomed = true;
  state->doomed.emplace_back(&target);
}

void Lifecycle::SayFarewell(const Components& components) {
  Components leaving;
  leaving.reserve(components.size());
  for (const Ref<Component>& component : components) {
    if (!std::exchange(component->isDying, true)) leaving.push_back(component);
  }
  RunFarewellHooks(leaving);
}

void Lifecycle::RunFarewellHooks(const Components& leaving) {
  // Whether any has a destroy hook of its own is read while each is at hand: one that is still there for its destroy
  // hook was there for its disable hook.
  uint8_t own = 0;
  ForEachAhead(leaving, [&](const Ref<Component>& component) {
    if (!component) return;
    own |= component->ownFarewells;
    Reconcile(*component);
  });
  if ((own & Component::kOwnDestroyHook) == 0) return;
  ForEachAhead(leaving, [](const Ref<Component>& component) {
    if (component && component->wasCreated) RunHook(*component, "the destroy hook", &Component::OnDestroy);
  });
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.isDying) return;
  SayFarewell({&component});
  if (!component.IsAlive()) return;  // A hook took the whole object along.
  Task::StopAllOf(component);
  component.Expire();
  auto& siblings = component.Owner().components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  Bury(std::move(*place));
  siblings.erase(place);
}

void Lifecycle::DestroyNow(const std::vector<Ref<Object>>& tops) {
  Leaving leaving;
  ForEachObjectAhead(tops, [&](const Ref<Object>& top) {
    if (top) Mark(*top, leaving);
  });
  TakeDown(leaving);
}

bool Lifecycle::DestroyRootsOf(const std::vector<Ref<Scene>>& scenes) {
  // The roots are marked as the scenes' lists meet them, without a list of them made first; the list of tops is made
  // whole at once.
  Leaving leaving{.apart = true};
  size_t roots = 0;
  for (const Ref<Scene>& scene : scenes) {
    if (scene) roots += static_cast<size_t>(scene->RootCount());
  }
  leaving.tops.reserve(roots);
  // Taking down every scene, as quitting does, takes every component in memory at most.
  if (roots > 0 && scenes.size() == Scene::All().size()) leaving.components.reserve(Component::Attached());
  for (const Ref<Scene>& scene : scenes) {
    if (scene) scene->ForEachRoot([&](Object& root) { Mark(root, leaving); });
  }
  if (leaving.tops.empty()) return false;
  TakeDown(leaving);
  return true;
}

void Lifecycle::Mark(Object& top, Leaving& leaving) {
  if (top.dying) return;
  leaving.tops.emplace_back(&top);
  // Each is marked in the same walk that finds it, before any hook runs; one met twice, or dying already, once.
  top.Walk([&](Object& object) {
    object.dying = true;
    for (const auto& component : object.components) {
      if (!std::exchange(component->isDying, true)) leaving.components.emplace_back(component.get());
    }
  });
}

void Lifecycle::TakeDown(const Leaving& leaving) {
  const uint64_t joinedBefore = Object::joinings;
  RunFarewellHooks(leaving.components);
  // Each top is buried at least: room for them all at once, still growing by doubling when many small ones come.
  std::vector<std::unique_ptr<Entity>>& buried = state->buried;
  if (const size_t needed = buried.size() + leaving.tops.size(); needed > buried.capacity()) {
    buried.reserve(std::max(needed, 2 * buried.capacity()));
  }
  if (Object::joinings != joinedBefore || !leaving.apart) {
    ForEachObjectAhead(leaving.tops, [&](const Ref<Object>& top) {
      if (!top) return;
      // The hooks may have added components or children meanwhile, whose hooks run in hierarchy order. Tops that may
      // lie within one another are taken apart from the first, as a top met within an earlier one is gone by then.
      if (Object::joinings != joinedBefore) SayFarewell(top->GetAllInChildren<Component>(Inactive::Include));
      if (!top) return;
      top->Unlink();
      Dismantle(*top);
    });
    return;
  }

  // No hook runs from here on and the tops are apart, so they are taken apart from the last: the hooks have just read
  // its components, which the cache still holds, and the first are left in it for freeing, which begins with them. The
  // buried keep the order that a walk from the first gives them.
  const size_t from = buried.size();
  // Where each tree of more than one object ends among the buried, and how many it has, the last top's first.
  std::vector<std::pair<size_t, size_t>> trees;
  ForEachObjectAhead<true>(leaving.tops, [&](const Ref<Object>& top) {
    if (!top) return;
    const size_t before = buried.size();
    top->Unlink();
    Dismantle(*top);
    if (buried.size() - before > 1) trees.emplace_back(buried.size(), buried.size() - before);
  });
  const size_t to = buried.size();
  std::reverse(buried.begin() + static_cast<ptrdiff_t>(from), buried.end());
  for (const auto [end, size] : trees) {
    // Turned back again, so that each tree's objects keep the order in which Dismantle buried them.
    const auto last = buried.begin() + static_cast<ptrdiff_t>(from + to - (end - size));
    std::reverse(last - static_cast<ptrdiff_t>(size), last);
  }
}

void Lifecycle::Dismantle(Object& object) {
  for (Object* child : object.children) Dismantle(*child);
  object.children.Clear();
  for (const auto& component : object.components) {
    if (component->hasHostedRoutines) Task::StopAllOf(*component);
    component->isDying = true;
    component->Expire();
  }
  object.activeInHierarchy = false;
  object.Expire();
  Bury(std::unique_ptr<Object>(&object));
}

void Lifecycle::DestroyDoomed() {
  std::erase_if(state->timed, [](const TimedDestruction& timed) {
    const bool due = timed.at <= Time::Now();
    if (due) Destroy(timed.target);
    return due || !timed.target;
  });
  // Destroy hooks may doom more.
  for (size_t i = 0; i < state->doomed.size(); ++i) {  // NOLINT(modernize-loop-convert)
    engine::DestroyNow(AnyRef(state->doomed[i]));
  }
  state->doomed.clear();
}

void Lifecycle::Bury(std::unique_ptr<Entity> entity) { state->buried.push_back(std::move(entity)); }

void Lifecycle::ReleaseBuried() {
  Task::ReleaseEnded();
  // An object's destructor reads all of it and its components, as the walks of taking down do.
  ForEachObjectAhead(state->buried, [](std::unique_ptr<Entity>& entity) { entity.reset(); });
  state->buried.clear();
}

void Destroy(const AnyRef& target) {
  if (target) Lifecycle::Doom(*target.GetEntity());
}

void DestroyNow(const AnyRef& target) {
  if (auto* component = dynamic_cast<Component*>(target.GetEntity())) return Lifecycle::DestroyNow(*component);
  if (auto* object = dynamic_cast<Object*>(target.GetEntity())) Lifecycle::DestroyNow({object});
}

void DestroyAfter(const AnyRef& target, float scaledSeconds) {
  if (target) state->timed.push_back({target, Time::Now() + scaledSeconds});
}

}  // namespace engine
