#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Component;

/// Whoever waits for a service's answer.
class Asker {
 public:
  /// Someone who is always there.
  Asker() = default;
  explicit Asker(Component* component);

  /// Runs `call` unless the component has been destroyed. A fault in it is logged and goes no further.
  void Tell(const std::function<void()>& call) const;

 private:
  std::function<Component*()> component;
};

/// Where a service's answer goes: `Social::Get().LogIn({"email"}, {this, [this] { ... }})`.
/// It belongs to a component and is dropped with it. An empty reply ignores the answer.
template <class... Answer>
class Reply {
 public:
  using Handler = std::function<void(Answer...)>;

  Reply() = default;
  Reply(Component* owner, Handler handler) : asker(owner ? Asker(owner) : Asker()), handler(std::move(handler)) {}

  void operator()(Answer... answer) const {
    if (handler) asker.Tell([&] { handler(answer...); });
  }

 private:
  Asker asker;
  Handler handler;
};

/// How a service behaves, for trying the game against a bad day: `Store::Get().conduct.fails = true`.
/// A request keeps the conduct under which it was made.
struct Conduct {
  bool fails = false;
  float delay = 0;  ///< Real seconds before each answer.
  bool answersTwice = false;
};

/// Something outside the game. Its answers always come, on the main thread, at the start of a later frame.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  /// Delivers the answers that are due, `realSeconds` after the last call.
  virtual void Update(float realSeconds);

  Conduct conduct;

 protected:
  /// Queues an answer, as late and as often as the conduct says.
  void Answer(std::function<void()> deliver);

  template <class... Parameters, class... Values>
  void Answer(const Reply<Parameters...>& reply, Values... values) {
    Answer(std::function<void()>([reply, values...] { reply(values...); }));
  }

 private:
  struct Pending {
    float secondsLeft;
    std::function<void()> deliver;
  };
  std::vector<Pending> pending;
};

}  // namespace engine
