#pragma once

#include <algorithm>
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
/// comes waits for the next, one that goes is not called any more. Connecting costs the same however many listen.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  /// The copy starts with the same listeners; from then on each gets its own.
  Signal(const Signal& other) : state(other.state ? std::make_shared<State>(other.state->listeners) : nullptr) {}
  Signal& operator=(const Signal& other) {
    if (this != &other) state = other.state ? std::make_shared<State>(other.state->listeners) : nullptr;
    return *this;
  }
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;
  ~Signal() = default;

  void Connect(ListenerOwner owner, std::function<void(Args...)> callback) {
    if (!state) state = std::make_shared<State>();
    state->MakeRoom();
    state->listeners.push_back(std::make_shared<Listener>(Listener{std::move(owner), std::move(callback)}));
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

  struct State {
    State() = default;
    explicit State(std::vector<std::shared_ptr<Listener>> copied) : listeners(std::move(copied)) {}

    /// Once the list is full and no dispatch is walking it, those that have gone make room; if few have, it grows.
    void MakeRoom() {
      if (dispatches > 0 || listeners.size() < listeners.capacity()) return;
      std::erase_if(listeners, [](const auto& listener) { return !listener->IsConnected(); });
      listeners.reserve(std::max(listeners.capacity(), 2 * listeners.size()));
    }

    /// A copy of the signal holds the same listeners, so that dropping one drops it from both.
    std::vector<std::shared_ptr<Listener>> listeners;
    int dispatches = 0;
  };

  template <class Visit>
  void ForEach(Visit visit) const {
    // Held for the whole walk, so that it survives anything a listener does, even to the signal. Those who connect
    // meanwhile are appended past the end of this walk, and none is dropped from the list until it is over.
    const std::shared_ptr<State> held = state;
    if (!held) return;
    ++held->dispatches;
    const struct Done {
      State& state;
      ~Done() { --state.dispatches; }
    } done{*held};
    for (size_t i = 0, count = held->listeners.size(); i < count; ++i) {
      Listener& listener = *held->listeners[i];
      visit(listener);
    }
  }

  std::shared_ptr<State> state;
};

}  // namespace engine
