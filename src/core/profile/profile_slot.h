#pragma once

#include <memory>
#include <stdexcept>

#include "core/game.h"
#include "core/profile/profile.h"

namespace game {

using records::Profile;

/// Holds a profile or none, for one run. Going through an empty slot is a fault: `if (slot) slot->Stars = 3;`
/// The profile may be replaced during any wait, so keep no reference into it across one.
class ProfileSlot {
 public:
  explicit operator bool() const { return Shared() != nullptr; }
  Profile* operator->() const { return &**this; }
  Profile& operator*() const {
    if (!*this) throw std::logic_error("there is no profile");
    return *Shared();
  }

  const std::shared_ptr<Profile>& Shared() const { return *held; }

 private:
  friend class XmlLoader;

  mutable PerRun<std::shared_ptr<Profile>> held;
};

}  // namespace game
