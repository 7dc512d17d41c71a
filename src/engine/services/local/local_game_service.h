#pragma once

#include "engine/services/game_service.h"

namespace engine {

/// Signs the player in for the rest of the run, without asking.
class LocalGameService final : public GameService {
 public:
  bool IsAuthenticated() const override { return authenticated; }

  void Authenticate(Reply<bool> done) override {
    Answer([this, done, succeeds = !conduct.fails] {
      authenticated = authenticated || succeeds;
      done(authenticated);
    });
  }

 private:
  bool authenticated = false;
};

}  // namespace engine
