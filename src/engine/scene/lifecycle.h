#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Runs the hooks of all components and ends their lives. For the engine's own use.
class Lifecycle {
 public:
  /// Brings a tree in line with its active flags, running the hooks that follow in hierarchy order.
  static void Reconcile(Object& top);
  /// Several trees at once: all are active before the first hook runs.
  static void Reconcile(const std::vector<Ref<Object>>& tops);
  static void Reconcile(Component& component);

  static void RunStartHooks();
  /// Runs the start hook now, if the component is still waiting for it.
  static void EnsureStarted(Component& component);
  static void RunFixedUpdateHooks();
  static void RunUpdateHooks();
  static void RunLateUpdateHooks();
  static void RunPauseHooks(bool paused);
  static void RunQuitHooks();

  /// The component gets no hook any more.
  static void Silence(Component& component) { component.isSilenced = true; }
  static void Doom(Entity& target);
  static void DestroyNow(Component& component);
  /// All of them are disabled before the first destroy hook, and all can be read until the last has run.
  static void DestroyNow(const std::vector<Ref<Object>>& tops);
  /// The same for the roots of these scenes; false when none was left to take down. A root still dying from a taking
  /// down that a hook broke off is not taken down again, so that closing a scene ends.
  static bool DestroyRootsOf(const std::vector<Ref<Scene>>& scenes);
  static void DestroyDoomed();
  /// Keeps a destroyed entity's memory until the frame is over.
  static void Bury(std::unique_ptr<Entity> entity);
  static void ReleaseBuried();

 private:
  using Components = std::vector<Ref<Component>>;
  /// The trees being taken down, and their components, all marked as dying.
  struct Leaving {
    std::vector<Ref<Object>> tops;
    Components components;
    /// Whether the tops are roots of scenes, none of which lies within another.
    bool apart = false;
  };

  static void PropagateActive(Object& object, Components& affected);
  static bool IsDoomed(const Component& component);
  static void RunHook(Component& component, std::string_view name, void (Component::*hook)());
  /// Marks those not yet dying, and runs their disable and then their destroy hooks.
  static void SayFarewell(const Components& components);
  /// The same for components that are all marked already.
  static void RunFarewellHooks(const Components& leaving);
  /// Marks the tree and adds it to `leaving`, unless it is dying already.
  static void Mark(Object& top, Leaving& leaving);
  /// Runs the hooks of what is marked, then takes it apart.
  static void TakeDown(const Leaving& leaving);
  static void Dismantle(Object& object);
};

}  // namespace engine
