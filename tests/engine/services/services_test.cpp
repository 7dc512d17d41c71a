/*
 * Checks that the services answer on a later frame, in the order asked, with results chosen by
 * settings and by each service's conduct. Note builds replies that write a word into a shared
 * list, and HeardAfter steps the stage and takes out what has been written. Restarting the stage
 * begins a new run on the same stored data, which shows what was really saved.
 */
#include "engine/services/game_service.h"
#include "engine/services/installed_apps.h"
#include "engine/services/local/local_advertising.h"
#include "engine/services/local/local_analytics.h"
#include "engine/services/local/local_notifications.h"
#include "engine/services/social.h"
#include "engine/services/store.h"
#include "engine/storage/settings.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Services : public testing::Test {
 protected:
  // Answer lists the argument types of the reply; their values are ignored and just the word is
  // recorded.
  template <class... Answer>
  Reply<Answer...> Note(const std::string& word) {
    // The list is also the owner of the reply, which is dropped once its owner has gone.
    return {heard, [this, word](Answer...) { heard->push_back(word); }};
  }

  std::vector<std::string> HeardAfter(int frames) {
    // With 0 frames this shows what was answered within the call itself.
    stage.Step(frames);
    return std::exchange(*heard, {});
  }

  support::Stage stage{{{"templates/services/video_card.yaml", "name: Card"}}};
  std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

TEST_F(Services, AnswersComeOnALaterFrameAsTheConductSays) {
  GameService& service = GameService::Get();
  service.conduct = {.fails = true};
  // This request is made while answers are being delivered, so its own answer has to wait for the
  // frame after.
  service.Authenticate({heard, [&](bool) { Advertising::Get().Initialize(Note("asked in an answer")); }});
  Advertising::Get().Initialize(Note("first"));
  EXPECT_THAT(HeardAfter(0), IsEmpty());
  EXPECT_THAT(HeardAfter(1), ElementsAre("first"));
  EXPECT_THAT(HeardAfter(1), ElementsAre("asked in an answer"));
  EXPECT_FALSE(service.IsAuthenticated());

  // At 60 steps a second the delay of 1 s takes 60 frames: 55 are too few, and 10 more pass it.
  // The stopped time scale below shows that the delay runs in real time.
  service.conduct = {.delay = 1, .answersTwice = true};
  service.Authenticate(Note<bool>("late"));
  // A Once reply takes the first answer and ignores the repeat, where the plain reply above is
  // heard twice.
  service.Authenticate(Reply<bool>::Once(heard, [&](bool) { heard->push_back("once"); }));
  // The owner is a temporary that dies with this statement, long before the answer is due.
  service.Authenticate({std::make_shared<int>(), [](bool) { ADD_FAILURE() << "its owner has gone"; }});
  Time::SetScale(0);
  EXPECT_THAT(HeardAfter(55), IsEmpty());
  EXPECT_THAT(HeardAfter(10), ElementsAre("late", "late", "once"));
  EXPECT_TRUE(service.IsAuthenticated());
}

TEST_F(Services, TheLogInOutlivesTheRun) {
  // The quotation mark has to survive both saving and the answer's own text format.
  Settings::Set("social.email", "a\"nn@example.com");
  Social::Get().Initialize(Note("ready"), {heard, [&](bool shown) { heard->push_back(shown ? "shown" : "hidden"); }});
  stage.Step();
  Social::Get().LogIn({"email"}, Note("in"));
  EXPECT_THAT(HeardAfter(1), ElementsAre("ready", "hidden", "shown", "in"));

  stage.Restart();
  Social::Get().Initialize({}, {});
  stage.Step();
  const Reply<const Social::GraphAnswer&> email(heard, [&](const Social::GraphAnswer& answer) {
    // The error or the email is empty, so joining them gives whichever one came.
    heard->push_back(answer.error + answer.Result()["email"].Text());
  });
  Social::Get().Graph("/me?fields=id,name,email", email);
  // The request before this still gets its email, so logging out affects just the requests made
  // after it.
  Social::Get().LogOut();
  Social::Get().Graph("/me", email);
  EXPECT_THAT(HeardAfter(1), ElementsAre("a\"nn@example.com", "Nobody is logged in"));
}

TEST_F(Services, TheStoreSellsItsCatalogue) {
  Settings::Set("store.prices.coins.small", "$1.99");
  Store& store = Store::Get();
  store.Initialize({{"coins.small"}}, {.initialized = Note("ready"),
                                       .purchased = Note<const Store::Product&, const std::string&>("bought"),
                                       .purchaseFailed = Note<const Store::Product&, const std::string&>("failed")});
  // Products are unknown until the store has answered that it is ready.
  EXPECT_FALSE(store.FindProduct("coins.small"));
  EXPECT_THAT(HeardAfter(1), ElementsAre("ready"));
  EXPECT_EQ(store.FindProduct("coins.small")->localizedPrice, "$1.99");

  store.Purchase("coins.small");
  // This product is not in the catalogue, so its purchase fails even while the conduct allows
  // success.
  store.Purchase("castle");
  // The first purchase still succeeds although its answer is not yet delivered, so the conduct
  // counts as it was when the purchase was asked for.
  store.conduct.fails = true;
  store.Purchase("coins.small");
  EXPECT_THAT(HeardAfter(1), ElementsAre("bought", "failed", "failed"));
}

TEST_F(Services, AVideoShowsItsCardOnceAndRewardsBeforeItCloses) {
  const auto video = Advertising::Get().LoadRewardedVideo(
      "unit", {}, {Note("loaded"), Note("not loaded"), Note("opening"), Note("earned"), Note("closed")});
  // Showing a video that has not loaded yet does nothing, and does not use up its one showing.
  video->Show();
  EXPECT_THAT(HeardAfter(1), ElementsAre("loaded"));

  video->Show();
  // After 120 frames, or 2 s, the card is still up; the reward and the closing come within the
  // next 120.
  EXPECT_THAT(HeardAfter(120), ElementsAre("opening"));
  EXPECT_TRUE(FindObject("Card"));
  EXPECT_THAT(HeardAfter(120), ElementsAre("earned", "closed"));
  EXPECT_FALSE(FindObject("Card"));

  // A video that has been shown stays silent when asked again.
  video->Show();
  EXPECT_THAT(HeardAfter(10), IsEmpty());
}

TEST_F(Services, EventsAndNotificationsGoToFiles) {
  Analytics::Get().LogEvent("app_open");
  Notifications& phone = Notifications::Get();
  const Notifications::Notification soon{.title = "Full\tup!", .fireTime = DateTime::Now().AddHours(1)};
  // The channel is not registered yet, so nothing is scheduled and the id is 0.
  EXPECT_EQ(phone.Send(soon, "news"), 0);
  phone.RegisterChannel({.id = "news"});
  const int withdrawn = phone.Send(soon, "news"), kept = phone.Send(soon, "news");
  phone.CancelScheduled(withdrawn);
  // This notification is scheduled but not displayed, so cancelling displayed ones leaves it in
  // place.
  phone.CancelDisplayed(kept);

  // A new run has to read the entries back from the files, so the tab in the title must survive
  // being written.
  stage.Restart();
  EXPECT_THAT(LocalAnalytics::Events(), ElementsAre("app_open"));
  // The expected time makes the same trip through text as the stored one, so a fraction that text
  // cannot hold does not spoil the comparison.
  EXPECT_THAT(LocalNotifications::Entries(),
              ElementsAre(testing::FieldsAre(kept, DateTime::Parse(soon.fireTime.ToText()), "news", soon.title, "")));
  Notifications::Get().CancelAll();
  EXPECT_THAT(LocalNotifications::Entries(), IsEmpty());
}

TEST_F(Services, InstalledAppsAreThoseOfTheSettings) {
  Settings::Set("apps.installed", "example.chess");
  EXPECT_TRUE(InstalledApps::Get().CanLaunch("example.chess"));
  EXPECT_FALSE(InstalledApps::Get().CanLaunch("example.go"));
}

}  // namespace
}  // namespace engine
