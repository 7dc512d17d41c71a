#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/signal.h"

namespace engine {

/// Where a service's answer goes: `Social::Get().LogIn({"email"}, {this, [this] { ... }})`.
/// Like any listener it is dropped with its owner. An empty reply ignores the answer.
template <class... Answer>
class Reply {
 public:
  Reply() = default;
  Reply(ListenerOwner owner, std::function<void(Answer...)> handler) {
    signal.Connect(std::move(owner), std::move(handler));
  }

  /// Takes only the first answer, should the service repeat itself.
  static Reply Once(ListenerOwner owner, std::function<void(Answer...)> handler) {
    return {std::move(owner), [handler = std::move(handler), taken = false](Answer... answer) mutable {
              if (!std::exchange(taken, true)) handler(answer...);
            }};
  }

  void operator()(Answer... answer) const { signal.Emit(answer...); }

 private:
  Signal<Answer...> signal;
};

/// How a service behaves, for trying the game against a bad day: `Store::Get().conduct.fails = true`.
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

  /// Lets real time pass and moves the answers that have become due to `due`.
  void CollectAnswers(float realSeconds, std::vector<std::function<void()>>& due);

  Conduct conduct;

 protected:
  /// The service's own work, once a frame.
  virtual void Update(float /*realSeconds*/) {}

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
