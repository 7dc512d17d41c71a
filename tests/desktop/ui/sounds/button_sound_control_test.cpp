/*
 * Hovers over and taps buttons and toggles, and checks which clip the audio manager's interface
 * source plays. Sounds come from the manager's defaults or from the control's own special ones.
 * The source is shared by all the controls, so a test has to stop it, or expect a different clip,
 * to tell a new sound from the last one.
 */
#include "desktop/ui/sounds/button_sound_control.h"

#include "engine/content/assets.h"
#include "engine/media/audio_source.h"
#include "engine/widgets/control.h"
#include "story/audio/audio_manager.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::Player;

/// What the interface source of the scene's audio manager plays, or "" while it is silent.
std::string Heard() {
  // Needs a manager in the scene, so the test without one does not call this.
  const AudioSource& source = *AudioManager::Instance()->uiButtonAudioSource;
  return source.IsPlaying() ? source.clip->Address() : "";
}

TEST(ButtonSounds, ButtonsAndTogglesSoundOnTheManagersInterfaceSource) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: audio/manager
  - name: Canvas
    Canvas: {}
    children:
      - {use: ui/button, name: Plain, position: [-300, 0], ButtonSoundControl: {}}
      - {use: ui/button, name: Locked, position: [0, 0], Button: {interactable: false}, ButtonSoundControl: {}}
      - use: ui/button
        name: Own
        position: [300, 0]
        ButtonSoundControl: {useSpecialSounds: true, specialButtonClickSound: effects/pop, specialButtonMouseoverSound: effects/tick}
      - {use: ui/toggle, name: Switch, position: [0, -200], Toggle: {interactable: false}, ButtonSoundControl: {}}
      - {use: ui/toggle, name: Flag, position: [0, 200], ButtonSoundControl: {}}
  )",
                                 {.bare = true});
  // Being locked matters for a button but not for a toggle: Locked stays silent under the pointer,
  // while Switch, just as little interactable, still gives the hover sound.
  const std::pair<const char*, const char*> hovers[] = {
      {"Plain", "effects/hover"}, {"Locked", ""}, {"Own", "effects/tick"}, {"Switch", "effects/hover"}};
  for (const auto& [control, sound] : hovers) {
    player.Hover(control);
    EXPECT_EQ(Heard(), sound) << control;
    // Without this Locked would seem to play the hover sound left over from Plain.
    AudioManager::Instance()->uiButtonAudioSource->Stop();
  }

  player.Tap("Plain");
  EXPECT_EQ(Heard(), "effects/click");
  player.Tap("Own");
  EXPECT_EQ(Heard(), "effects/pop");
  // The first tap switches the flag on and the second off, and both must click.
  for (const bool on : {true, false}) {
    AudioManager::Instance()->uiButtonAudioSource->Stop();
    player.Tap("Flag");
    EXPECT_EQ(Find<Toggle>("Flag")->isOn, on);
    EXPECT_EQ(Heard(), "effects/click") << "switched " << on;
  }
}

TEST(ButtonSounds, AButtonKeptAcrossLoadsSoundsOnTheManagerOfTheNewScene) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: audio/manager
  - name: Canvas
    Canvas: {}
    DontDestroyObjectOnLoad: {}
    children: [{use: ui/button, name: Plain, ButtonSoundControl: {}}]
  )",
                                 {.files = {{"scenes/next.yaml", R"(objects:
  - use: kit/camera
  - {use: audio/manager, AudioManager: {defaultButtonOnClickSound: effects/pop, defaultButtonMouseoverSound: effects/tick}}
)"}},
                                  .bare = true});
  Scenes::Load("next");
  // The canvas outlives the load and Plain with it. The new manager's defaults differ from the
  // usual hover and click, so hearing tick and pop proves that the button has let go of the old
  // manager.
  player.WaitForScene("next");
  player.Hover("Plain");
  EXPECT_EQ(Heard(), "effects/tick");
  player.Tap("Plain");
  EXPECT_EQ(Heard(), "effects/pop");
}

TEST(ButtonSounds, AreSilentWithoutAnAudioManager) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - {name: Canvas, Canvas: {}, children: [{use: ui/button, name: Plain, ButtonSoundControl: {}}]}
  )",
                                 {.bare = true});
  player.Hover("Plain");
  // The hover and the tap must pass without a crash; the empty reference below shows that there
  // was no manager to play them.
  player.Tap("Plain");
  EXPECT_FALSE(Find<ButtonSoundControl>("Plain")->audioManager);
}

}  // namespace
}  // namespace game
