#pragma once

#include "engine/content/type.h"
#include "engine/scene/signal.h"

namespace engine {

/// Calls that a scene wires, each an action of an object or a component with at most one constant:
///
///     [{on: /Tally, call: Tally.Add, with: 2}, {on: Glow, call: SetActive, with: true}]
///
/// Code may listen as well. A copied object takes the wired calls along, but not the listeners.
class EventList {
 public:
  /// Runs the wired calls in order, then the listeners. A call whose target has gone is passed over.
  void Invoke() const { Dispatch({}); }
  /// For a control: `offered` goes to each call that takes such a value and was given no constant.
  template <class T>
  void Invoke(T offered) const {
    Dispatch(Value::Of(std::move(offered)));
  }

  /// Whether the scene wrote this list at all, even as [].
  bool IsSet() const { return calls != nullptr; }
  int CallCount() const { return calls ? static_cast<int>(calls->size()) : 0; }

  void AddListener(ListenerOwner owner, std::function<void()> callback) {
    if (!IsSet() && !HasListeners()) MarkWritten();
    listeners.Connect(std::move(owner), std::move(callback));
  }
  /// When the list got its first entry, by the scene or from code: a later one has a greater mark. Lists that are
  /// written together, such as the lists of one component, can so be put back in the order in which they were written.
  uint64_t WrittenAt() const { return writtenAt; }
  void RemoveListeners(const ListenerOwner& owner) { listeners.Disconnect(owner); }
  bool HasListeners() const { return listeners.HasListeners(); }
  /// The wired calls stay.
  void RemoveAllListeners() { listeners = {}; }

  static void Read(EventList& list, const Node& node, Reader& reader);
  static void Rebind(EventList& list, const ReferenceVisitor& visit);

 private:
  struct Call {
    void Make(const Value& offered) const;

    AnyRef target;
    Bound<Action> action;
    Value constant;
  };

  static void ReadCall(std::vector<Call>& calls, const Node& node, Reader& reader);
  void Dispatch(const Value& offered) const;
  void MarkWritten();

  /// Replaced, never changed, so copies share it and a dispatch survives whatever its calls do.
  std::shared_ptr<const std::vector<Call>> calls;
  Signal<> listeners;
  uint64_t writtenAt = 0;
};

}  // namespace engine
