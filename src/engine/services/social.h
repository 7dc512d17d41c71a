#pragma once

#include <string>
#include <vector>

#include "engine/services/json.h"
#include "engine/services/service.h"

namespace engine {

/// The social network. A log-in is the service's own state and outlives the run.
class Social : public Service {
 public:
  struct GraphAnswer {
    std::string error;  ///< Empty on success.
    std::string raw;    ///< JSON text.

    Json Result() const { return Json::Parse(raw); }
  };

  struct Post {
    std::string link;
    std::string title;
    std::string description;
    std::string picture;
  };

  static Social& Get();

  /// `done` also comes when initialising failed. `shown` hears false when one of the network's dialogues covers the
  /// game, and true when it has gone.
  virtual void Initialize(Reply<> done, Reply<bool> shown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  /// When `done` comes, IsLoggedIn tells the outcome.
  virtual void LogIn(const std::vector<std::string>& readPermissions, Reply<> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void LogOut() = 0;

  /// A GET request such as "/me/friends".
  virtual void Graph(const std::string& path, Reply<const GraphAnswer&> done) = 0;
  virtual void ShareLink(const Post& post) = 0;
  virtual void SendAppRequest(const std::string& message, const std::string& title) = 0;
};

}  // namespace engine
