#pragma once

#include "engine/services/social.h"
#include "engine/storage/path.h"

namespace engine {

/// Logs the player in as the account of the settings "social.email" and "social.name", without asking.
class LocalSocial final : public Social {
 public:
  /// Exists while the player is logged in, and holds the account's e-mail address.
  static Path AccountFile() { return Path::Data() / "social_account"; }
  /// One line for each share and app request.
  static Path Journal() { return Path::Data() / "social.log"; }

  void Initialize(Reply<> done, Reply<bool> shown) override;
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override {}  // It only feeds a network's own statistics.

  void LogIn(const std::vector<std::string>& readPermissions, Reply<> done) override;
  bool IsLoggedIn() const override;
  void LogOut() override;

  void Graph(const std::string& path, Reply<const GraphAnswer&> done) override;
  void ShareLink(const Post& post) override;
  void SendAppRequest(const std::string& message, const std::string& title) override;

 private:
  GraphAnswer Look(const std::string& path) const;
  void PassThroughDialogue();
  void Publish(const std::string& line);

  bool initialized = false;
  Reply<bool> gameShown;
};

}  // namespace engine
