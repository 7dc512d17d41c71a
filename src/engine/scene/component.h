#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

/// A behaviour of an object. A subclass overrides the hooks it needs, and calls those of a base class that has its own.
class Component : public Entity {
 public:
  /// The hooks of taking down that a class may leave to Component's own, which do nothing: a walk that would only call
  /// them is left out when no component in its way has one. Each bit says that the class has its own.
  enum Farewell : uint8_t { kOwnQuitHook = 1, kOwnDestroyHook = 2, kOwnFarewells = kOwnQuitHook | kOwnDestroyHook };

  ~Component() override;

  /// Which of those hooks T has of its own, or one of its bases between it and Component. A hook that T overrides
  /// privately or protectedly cannot be named here, and counts as its own too.
  template <class T>
  static constexpr uint8_t FarewellsOf() {
    uint8_t own = 0;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnQuit), void (Component::*)()>; })
      own |= kOwnQuitHook;
    if constexpr (!requires { requires std::same_as<decltype(&T::OnDestroy), void (Component::*)()>; }) {
      own |= kOwnDestroyHook;
    }
    return own;
  }

  /// How many attached components are in memory whose class has, or may have, a quit hook of its own: one whose class
  /// the code that attached it did not know counts.
  static size_t WithQuitHooks() { return withQuitHooks; }
  /// How many attached components are in memory, destroyed ones that are kept until the frame is over included.
  static size_t Attached() { return attached; }

  /// Not yet available in the constructor.
  Object& Owner() const { return *attachedTo; }
  const std::string& Name() const { return attachedTo->Name(); }
  std::string Whereabouts() const override;

  /// Another component of the same object, or none.
  template <class T>
  Ref<T> Get() const {
    return attachedTo->Get<T>();
  }

  /// A disabled component gets no start, update or pointer hooks. Its routines go on.
  bool Enabled() const { return isEnabled; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const { return isRunning; }

  /// Runs `routine` to its first wait. It ends when this component is destroyed or its object deactivated. The handle
  /// is empty when the routine did not wait, or did not start because the object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() const;
  /// Runs `code` after `seconds` of scaled time, as a routine of this component.
  RoutineHandle After(float seconds, std::function<void()> code);

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Task;

  /// Once, when the object is first active; even when the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update or pointer event.
  virtual void OnStart() {}
  // A component that does not override these is asked only once.
  virtual void OnFixedUpdate() { wantsFixedUpdate = false; }
  virtual void OnUpdate() { wantsUpdate = false; }
  virtual void OnLateUpdate() { wantsLateUpdate = false; }
  virtual void OnDisable() {}
  /// Only after a create hook. Other objects can still be read.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  /// Also while inactive. Must not add or destroy components.
  virtual void OnReparented(Keep) {}

  // The pointer on a collider of this object.
  friend class PointerHooks;
  virtual void OnPointerEnter() {}
  /// Every frame while the pointer is over it.
  virtual void OnPointerOver() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown() {}
  /// Every frame while the press that began here lasts.
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  /// A release on the object that was pressed.
  virtual void OnPointerClick() {}

  static inline size_t withQuitHooks = 0;
  static inline size_t attached = 0;

  Object* attachedTo = nullptr;
  /// Set when attached; a class that the code attaching it does not know counts as having both.
  uint8_t ownFarewells = kOwnFarewells;
  bool isEnabled = true;
  bool isRunning = false;
  bool wasCreated = false;
  bool wasStarted = false;
  bool isDoomed = false;
  bool isDying = false;
  bool isSilenced = false;
  bool hasHostedRoutines = false;
  bool wantsFixedUpdate = true;
  bool wantsUpdate = true;
  bool wantsLateUpdate = true;
};

/// The component of type T on `object`, or none when either is missing.
template <class T>
Ref<T> ComponentOf(const Ref<Object>& object) {
  return object ? object->Get<T>() : nullptr;
}

/// The object of `component`, or none.
template <class T>
Ref<Object> ObjectOf(const Ref<T>& component) {
  return component ? &component->Owner() : nullptr;
}

/// The child at `index`, or none when there is no parent or no such child.
inline Ref<Object> ChildOrNone(const Ref<Object>& parent, int index) {
  return parent && index >= 0 && index < parent->ChildCount() ? parent->Child(index) : nullptr;
}

/// Switches an object, or a component's object, when there is one.
inline void SetActiveIfSet(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}
inline void SetActiveIfSet(const Ref<Component>& component, bool on) { SetActiveIfSet(ObjectOf(component), on); }

}  // namespace engine
