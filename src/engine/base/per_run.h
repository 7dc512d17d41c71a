#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Drops the value of every PerRun, the latest used first.
void ResetPerRunState();

namespace detail {
void ResetAtEndOfRun(void* state, void (*reset)(void*));
}

/// Static state that starts afresh with each run of the game in this process. Main thread only.
///
///     static inline PerRun<float> scaleMax{1.3f};     *scaleMax *= 2;
///     static inline PerRun<Ref<Slot>> held;           if (*held) held->Release();
template <class T>
class PerRun {
 public:
  PerRun() : make([](const T*) { return new T(); }) {}
  explicit PerRun(T start) : initial(new T(std::move(start))), make([](const T* from) { return new T(*from); }) {}
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  PerRun& operator=(T next) {
    **this = std::move(next);
    return *this;
  }

  T& operator*() {
    if (!value) [[unlikely]] {
      value = make(initial.get());
      detail::ResetAtEndOfRun(this,
                              [](void* self) { delete std::exchange(static_cast<PerRun*>(self)->value, nullptr); });
    }
    return *value;
  }

  /// Reaches through to the target when T is itself a kind of pointer.
  decltype(auto) operator->() {
    if constexpr (requires { typename T::element_type; }) {
      return **this;
    } else {
      return &**this;
    }
  }

 private:
  T* value = nullptr;
  std::unique_ptr<const T> initial;
  T* (*make)(const T*);
};

}  // namespace engine
