#pragma once

#include "engine/services/service.h"

namespace engine {

/// The platform's player account.
class GameService : public Service {
 public:
  static GameService& Get();

  virtual bool IsAuthenticated() const = 0;
  /// `done` hears whether the player is signed in now.
  virtual void Authenticate(Reply<bool> done) = 0;
};

}  // namespace engine
