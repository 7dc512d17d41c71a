#include "core/profile/facebook_connection.h"

#include "core/profile/aws_connection.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/services/analytics.h"
#include "engine/services/links.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(FacebookConnection, Component,
         FIELDS(FacebookPageLink, InstagramPageLink, rewardAmountFb, rewardAmountIg, FriendsText),
         ACTIONS(FacebookLogin, FacebookLogout, GetEmail, FacebookLike, CheckFbLike, Instagram, CheckInstagramFollow,
                 FacebookShare, FacebookGameRequest, GetFriendsPlayingThisGame),
         PROPERTIES(FbLiked, IgLiked));

namespace {

/// None for an error, and for an account that has no address or does not share it.
std::optional<std::string> EmailIn(const Social::GraphAnswer& answer) {
  if (!answer.error.empty() || !Social::Get().IsLoggedIn()) return std::nullopt;
  const std::string email = answer.Result()["email"].Text();
  if (email.empty() || email == XmlLoader::EMPTY) return std::nullopt;
  return email;
}

void PayPageReward(bool Profile::* paid, int coins) {
  if (!XmlLoader::profile) return;
  (*XmlLoader::profile).*paid = true;
  GameResources::Instance()->AddCoins(coins);
  XmlSaver::Save();
}

void ActivateOnceInitialized() {
  if (Social::Get().IsInitialized()) {
    Social::Get().ActivateApp();
  } else {
    LogError("Couldn't initialize");
  }
}

}  // namespace

void FacebookConnection::OnCreate() {
  if (!ClaimInstance(SecondCopy::DestroyComponent)) LogWarning("FacebookConnection Instance already exists!");
  if (Social::Get().IsInitialized()) return Social::Get().ActivateApp();
  // The answers go to the connection that stays, whichever one asks.
  Social::Get().Initialize({Instance(), ActivateOnceInitialized},
                           {Instance(), [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); }});
}

void FacebookConnection::SetFbLiked(bool liked) {
  if (liked) PayPageReward(&Profile::FbLiked, rewardAmountFb);
  fbLiked = liked;
}

void FacebookConnection::SetIgLiked(bool liked) {
  if (liked) PayPageReward(&Profile::IgLiked, rewardAmountIg);
  igLiked = liked;
}

void FacebookConnection::FacebookLike() const { OpenLink(FacebookPageLink); }
void FacebookConnection::Instagram() const { OpenLink(InstagramPageLink); }

void FacebookConnection::FacebookLogin() {
  Social::Get().LogIn({"email"}, Reply<>::Once(this, [this] { AuthCallback(); }));
}

void FacebookConnection::FacebookLogout() { Social::Get().LogOut(); }

void FacebookConnection::AuthCallback() {
  if (!Social::Get().IsLoggedIn()) return LogInfo("User cancelled login");
  XmlLoader::Instance()->ForgetCloudCopy();
  // Until the account's address is known, no answer about an earlier key may pass for its cloud copy.
  if (!XmlLoader::Instance()->IsAskingPlayer()) AwsConnection::UseEmail(XmlLoader::EMPTY);
  linkUpIsDue = true;
  AskAboutPlayer(&FacebookConnection::GetFacebookInfo);
  Analytics::Get().LogEvent("sign_up");
}

void FacebookConnection::GetEmail() { AskAboutPlayer(&FacebookConnection::GetEmailInfo); }

void FacebookConnection::RetryCloudFetch() {
  if (openQuestions > 0 || AwsConnection::Instance()->IsFetching()) return;
  AskAboutPlayer(linkUpIsDue ? &FacebookConnection::GetFacebookInfo : &FacebookConnection::GetEmailInfo);
}

void FacebookConnection::AskAboutPlayer(void (FacebookConnection::*take)(const Social::GraphAnswer&)) {
  ++openQuestions;
  const auto answered = [this, take](const Social::GraphAnswer& answer) {
    --openQuestions;
    (this->*take)(answer);
  };
  Social::Get().Graph("/me?fields=id,name,email", Reply<const Social::GraphAnswer&>::Once(this, answered));
}

void FacebookConnection::GetFacebookInfo(const Social::GraphAnswer& answer) {
  const std::optional<std::string> email = EmailIn(answer);
  if (!email) return LogError("{}", answer.error.empty() ? "The account has no e-mail address" : answer.error);
  if (!XmlLoader::IsReady()) return GetEmailInfo(answer);

  linkUpIsDue = false;
  LogInfo("{}", *email);
  AwsConnection::UseEmail(*email);
  XmlLoader::profile->Email = *email;
  loggedIn->Emit();
  XmlLoader::profile->FbSigned = true;
  XmlSaver::SaveLocal();
  AwsConnection::Instance()->GetObject();
  XmlLoader::Instance()->FacebookLoggedIn();
}

void FacebookConnection::GetEmailInfo(const Social::GraphAnswer& answer) {
  const std::optional<std::string> email = EmailIn(answer);
  if (!email) return;
  AwsConnection::email = *email;
  AwsConnection::Instance()->GetObject();
}

void FacebookConnection::FacebookShare() {
  Social::Get().ShareLink({.link = "https://larkhollow.example",
                           .title = "Larkhollow",
                           .description = "A village full of secrets is waiting for you.",
                           .picture = "https://larkhollow.example/village.png"});
}

void FacebookConnection::FacebookGameRequest() {
  Social::Get().SendAppRequest("Come and help me rebuild the village!", "Larkhollow");
}

void FacebookConnection::GetFriendsPlayingThisGame() {
  const auto showNames = [this](const Social::GraphAnswer& answer) {
    if (!answer.error.empty()) return LogError("{}", answer.error);
    const Json result = answer.Result();
    std::string names;
    for (const Json& person : result["data"].Items()) names += person["name"].Text();
    if (FriendsText) SetTextOf(FriendsText, names);
  };
  Social::Get().Graph("/me/friends", {this, showNames});
}

}  // namespace game
