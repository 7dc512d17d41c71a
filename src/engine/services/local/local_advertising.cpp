#include "engine/services/local/local_advertising.h"

#include "engine/content/templates.h"

namespace engine {

class LocalAdvertising::Video final : public RewardedVideo {
 public:
  Video(LocalAdvertising& service, Events events) : service(service), events(std::move(events)) {}

  void FinishLoading() {
    loaded = !used;
    events.loaded();
  }

  bool IsLoaded() const override { return loaded; }

  void Show() override {
    if (!loaded || !service.Start(events)) return;
    loaded = false;
    used = true;
  }

 private:
  LocalAdvertising& service;
  Events events;
  bool loaded = false;
  bool used = false;
};

std::shared_ptr<RewardedVideo> LocalAdvertising::LoadRewardedVideo(const std::string& /*unitId*/,
                                                                   const Request& /*request*/,
                                                                   RewardedVideo::Events events) {
  auto video = std::make_shared<Video>(*this, events);
  if (conduct.fails) {
    Answer(events.failedToLoad);
  } else {
    Answer([video] { video->FinishLoading(); });
  }
  return video;
}

bool LocalAdvertising::Start(const RewardedVideo::Events& events) {
  if (showing) return false;
  showing = {events, kVideoSeconds, conduct.fails};
  if (const Ref<Object> card = FindTemplate("services/video_card")) {
    showing->card = Instantiate(card);
    showing->card->KeepAcrossLoads();
  }
  Answer(events.opening);
  return true;
}

void LocalAdvertising::Update(float realSeconds) {
  if (!showing) return;
  showing->secondsLeft -= realSeconds;
  if (showing->secondsLeft > 0) return;

  if (!showing->breaksOff) Answer(showing->events.earnedReward);
  Answer(showing->events.closed);
  Destroy(showing->card);
  showing.reset();
}

}  // namespace engine
