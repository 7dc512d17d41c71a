#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

class Entity;

namespace detail {
/// Outlives the entities that take turns in it, so a stale Ref can always look here.
struct Slot {
  Entity* entity = nullptr;
  uint64_t id = 0;
};
[[noreturn]] void ThrowNone(const std::type_info& wanted);
}  // namespace detail

/// Anything that a Ref can hold: objects, components, scenes, running routines.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// False once destroyed. The memory lasts until the frame is over, so code that is running keeps its `this`.
  bool IsAlive() const { return slot->entity != nullptr; }

  /// Names this entity in a log line.
  virtual std::string Whereabouts() const;

 protected:
  /// From now on every Ref to this reads as none.
  void Expire() { *slot = {}; }

 private:
  friend class AnyRef;
  detail::Slot* slot;
};

/// The part of a Ref that does not depend on the type of its target.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(const Entity* entity) : slot(entity ? entity->slot : nullptr), id(slot ? slot->id : 0) {}

  Entity* GetEntity() const { return slot && slot->id == id ? slot->entity : nullptr; }
  explicit operator bool() const { return GetEntity() != nullptr; }

  /// Grows with each entity made, and stays the same after the target has gone; a key for maps.
  uint64_t Id() const { return id; }

  /// Asks the processor for what `GetEntity` reads, ahead of a walk that is coming to it: the slot, and once that has
  /// come, the entity.
  void PrefetchSlot() const { __builtin_prefetch(slot); }
  void PrefetchEntity() const {
    if (slot) __builtin_prefetch(slot->entity);
  }
  /// The same for the first `lines` cache lines of the entity, without checking that it is the one referred to: asking
  /// for one that has gone and whose slot serves another costs nothing but the asking. The lines are counted as
  /// addresses, not as places in the entity, which may end before the last of them.
  void PrefetchEntityLines(int lines) const {
    if (!slot || !slot->entity) return;
    const auto entity = reinterpret_cast<uintptr_t>(slot->entity);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(reinterpret_cast<const void*>(entity + 64 * line));
  }

  /// Refs that read as none are all equal.
  friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.GetEntity() == b.GetEntity(); }

 private:
  const detail::Slot* slot = nullptr;
  uint64_t id = 0;
};

/// The way to hold an object or a component. It reads as none once the target is destroyed, and going through it then
/// is a fault. T may be incomplete where the Ref is declared, and may be an interface that a component implements.
template <class T>
class Ref : public AnyRef {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : AnyRef(AsEntity(target)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : AnyRef(other) {}

  /// Null when none. Do not keep the pointer across a wait.
  T* Get() const {
    if constexpr (std::derived_from<T, Entity>) {
      return static_cast<T*>(GetEntity());
    } else {
      return dynamic_cast<T*>(GetEntity());
    }
  }

  T& operator*() const {
    T* target = Get();
    if (!target) detail::ThrowNone(typeid(T));
    return *target;
  }
  T* operator->() const { return &**this; }

  /// The same target as a U, or none when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetEntity());
  }

 private:
  template <class U>
  static const Entity* AsEntity(U* target) {
    return dynamic_cast<const Entity*>(target);
  }
};

}  // namespace engine
