#pragma once

#include "core/game.h"
#include "engine/services/social.h"

namespace game {

/// The game's link to the social network: the log-in, whose e-mail keys the cloud copy, and the rewards for visiting
/// the maker's pages.
class FacebookConnection : public Component, public Single<FacebookConnection> {
 public:
  std::string FacebookPageLink = "https://social.example/larkhollow";
  std::string InstagramPageLink = "https://photos.example/larkhollow";
  int rewardAmountFb = 100;
  int rewardAmountIg = 100;
  /// An object with any kind of label.
  Ref<Object> FriendsText;

  /// A fresh log-in has reached the profile: the menus update their log-in buttons.
  static inline PerRun<Signal<>> loggedIn;

  /// Whether the reward was paid in this run. Setting true pays it, each time.
  bool FbLiked() const { return fbLiked; }
  void SetFbLiked(bool liked);
  bool IgLiked() const { return igLiked; }
  void SetIgLiked(bool liked);

  void FacebookLogin();
  static void FacebookLogout();
  /// Asks for the logged-in player's e-mail, and then fetches the cloud copy.
  void GetEmail();
  /// Takes up again what a failed request broke off, unless an answer is still on its way.
  void RetryCloudFetch();

  void FacebookLike() const;
  void CheckFbLike() { SetFbLiked(true); }
  void Instagram() const;
  void CheckInstagramFollow() { SetIgLiked(true); }

  static void FacebookShare();
  static void FacebookGameRequest();
  void GetFriendsPlayingThisGame();

 private:
  void OnCreate() override;

  void AskAboutPlayer(void (FacebookConnection::*take)(const Social::GraphAnswer&));
  void AuthCallback();
  void GetFacebookInfo(const Social::GraphAnswer& answer);
  void GetEmailInfo(const Social::GraphAnswer& answer);

  bool fbLiked = false;
  bool igLiked = false;
  /// The player has logged in, but the profile does not know the account yet.
  bool linkUpIsDue = false;
  int openQuestions = 0;
};

}  // namespace game
