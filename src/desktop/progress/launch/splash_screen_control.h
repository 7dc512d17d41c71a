#pragma once

#include "core/game.h"
#include "engine/scene/scenes.h"

namespace engine {
class RawImage;
}

namespace game {

/// The desktop edition's first scene: a row of splash pictures, each with its clip and sound, and perhaps the trailer,
/// while the next scene loads behind them with its activation held. That scene takes over when the last splash's clip
/// ends or the trailer stops.
class SplashScreenControl : public Component, public Single<SplashScreenControl> {
 public:
  static constexpr std::string_view kNoSoundDevice = "There is no sound device!";

  struct SplashScreen {
    /// When empty, the picture and the clip of the splash before stay.
    std::shared_ptr<Sprite> splashImage;
    std::shared_ptr<AnimationClip> animClip;
    /// In seconds: the clip is played at 1 / this speed.
    float animationDuration = 1;
    bool skipOnClick = false;
    /// The clip's end moves on to the next splash.
    bool loadNextSplash = false;
    bool triggerTrailer = false;
    std::shared_ptr<VideoClip> videoClip;
    std::shared_ptr<AudioClip> audioClip;
    bool showAdditionalLabels = false;
    Ref<Text> continuleLabel;
    Ref<Text> bestWithSoundLabel;
    bool playAudioClip = false;
    std::shared_ptr<AudioClip> audioTestClip;
  };

  /// Chooses the hidden-object splashes and `sceneToLoad`; otherwise the others and `loadingScreenScene`.
  bool isHOPA = false;
  std::string sceneToLoad;
  std::string loadingScreenScene;
  /// Carries the clip player and the splashes' audio source.
  Ref<Image> splashImage;
  Ref<RawImage> videoRawImage;
  /// Hidden on splashes without labels.
  std::vector<Ref<Text>> additionalLabels;
  Ref<Object> skipVideoButton;
  std::vector<SplashScreen> otherSplshes;
  std::vector<SplashScreen> hopaSplashes;

  // Where the sequence stands; read by tests and by the splash's clip events.
  std::vector<SplashScreen> splashes;
  int splashIndex = 0;
  bool lastSplash = false;
  bool skipOnClick = false, loadNextSplash = false, triggerTrailer = false, showAdditionalLabels = false;
  /// From the options; the display mode is not this scene's business.
  bool isFullscreen = false;
  bool isPlayingAudioClip = false;
  /// Clicks count until the trailer has started.
  bool mouseInput = true;

  void NextSplash();
  /// Lets the held scene take over, now or as soon as it has been asked for.
  void AllowLoadingNextScene();
  void PlayCutsceneVideoClip();
  void StopPlayingVideo();
  void EndReached(Ref<VideoPlayer> source);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowSplash();
  void ShowLabels(const SplashScreen& splash) const;
  void PlaySplashSound(const SplashScreen& splash);
  void TakeVolumes();
  Routine LoadNextScene();

  Ref<VideoPlayer> videoPlayer;
  Ref<AudioSource> audioSourceForVideo;
  Ref<AudioSource> audioSourceForSplashes;
  Ref<ClipPlayer> anim;
  std::shared_ptr<AudioClip> clipFromSplash;
  SceneRequest asyncOperation;
  bool nextSceneAllowed = false;
};

}  // namespace game
