#pragma once

#include "core/game.h"

namespace game {

/// The base of an interface through which the shared game reaches a component that it must not include: one of the
/// desktop edition, or a puzzle.
///
///     if (const auto diary = Diary::Current()) diary->OnItemPick(Name());     // the shared game
///     void DiaryControl::OnCreate() { Diary::TakeRole(); }                    // the component
template <class Interface>
class Role {
 public:
  virtual ~Role() = default;

  /// None until a component takes the role, and again once that is destroyed.
  static Ref<Interface> Current() { return *holder; }

 protected:
  void TakeRole() { holder = Ref<Interface>(static_cast<Interface*>(this)); }

 private:
  static inline PerRun<Ref<Interface>> holder;
};

}  // namespace game
