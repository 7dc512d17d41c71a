#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/fault.h"

namespace engine {

/// Whom a listener belongs to: a component, or a record held by shared_ptr. The listener is dropped with its owner.
class ListenerOwner {
 public:
  ListenerOwner(const Entity* owner) : entity(owner) {}
  ListenerOwner(const AnyRef& owner) : entity(owner) {}
  template <class T>
  ListenerOwner(const std::shared_ptr<T>& owner) : record(owner) {}

  bool IsAlive() const { return entity || !record.expired(); }
  bool operator==(const ListenerOwner& other) const { return entity == other.entity && Hold() == other.Hold(); }

  /// Runs `code` inside the fault net, unless the owner has gone. A record is kept alive meanwhile.
  template <class Code>
  void Call(Code&& code) const {
    const std::shared_ptr<const void> held = Hold();
    if (entity || held) Guarded(entity.GetEntity(), "a listener", code);
  }

 private:
  std::shared_ptr<const void> Hold() const { return record.lock(); }

  AnyRef entity;
  std::weak_ptr<const void> record;
};

/// Tells its listeners, in the order in which they connected. Listeners may come and go during a dispatch: one that
/// comes waits for the next, one that goes is not called any more.
template <class... Args>
class Signal {
 public:
  void Connect(ListenerOwner owner, std::function<void(Args...)> callback) {
    auto next = std::make_shared<Listeners>();
    if (listeners) *next = *listeners;
    std::erase_if(*next, [](const auto& listener) { return !listener->IsConnected(); });
    next->push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(callback)}));
    listeners = std::move(next);
  }

  template <class Owner, class Base>
  void Connect(Owner* owner, void (Base::*method)(Args...)) {
    Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Drops every listener of `owner`.
  void Disconnect(const ListenerOwner& owner) {
    ForEach([&](Listener& listener) { listener.dropped |= listener.owner == owner; });
  }

  void DisconnectAll() {
    ForEach([](Listener& listener) { listener.dropped = true; });
  }

  bool HasListeners() const {
    bool any = false;
    ForEach([&](const Listener& listener) { any |= listener.IsConnected(); });
    return any;
  }

  void Emit(Args... args) const {
    ForEach([&](const Listener& listener) {
      if (!listener.dropped) listener.owner.Call([&] { listener.callback(args...); });
    });
  }

 private:
  struct Listener {
    bool IsConnected() const { return !dropped && owner.IsAlive(); }

    ListenerOwner owner;
    std::function<void(Args...)> callback;
    bool dropped = false;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  template <class Visit>
  void ForEach(Visit visit) const {
    // The list is replaced, never changed, so this snapshot survives anything a listener does, even to the signal.
    const std::shared_ptr<const Listeners> snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) visit(*listener);
  }

  std::shared_ptr<const Listeners> listeners;
};

}  // namespace engine
