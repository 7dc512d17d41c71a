/*
 * Plays the settings by taps and drags in a small room and checks three things: which panels show,
 * what the options in memory hold and what has reached the options file. The tests build a scene,
 * go through OpenSettings or OpenOptions, and then read the widgets and the managers' static
 * instances. The scene's name decides how the controls behave: in "cottage" a moved control acts
 * on nothing at once, while in "Main_hall" it acts straight away. Options are set only after the
 * Player exists, because the instances come with its scene.
 */
#include "desktop/ui/settings/settings_conrol.h"

#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/cursor/cursor_behaviour.h"
#include "desktop/ui/hints/difficulty_control.h"
#include "desktop/ui/interface_room.h"
#include "desktop/ui/settings/options_control.h"
#include "engine/media/audio_source.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "interaction/hand/hand_collision_detection.h"
#include "interaction/hand/hand_control.h"
#include "story/audio/audio_manager.h"
#include "support/menus.h"

namespace game {
namespace {

using namespace support;

/// The options' controls are wired only in a scene whose name speaks of the main menu.
Player InScene(const std::string& name, const std::vector<std::string>& others = {}) {
  return InInterfaceRoom(name, "", others);
}

/// Opens the settings once the scene has faded in.
void OpenSettings(Player& player) {
  WaitForFadeIn(player);
  player.Tap("SettingsButton");
  // Gives the panel time to settle before the next tap; OpenOptions waits the same time after its
  // own tap.
  player.Wait(0.3f);
}

void OpenOptions(Player& player) {
  OpenSettings(player);
  player.Tap("OpenOptions");
  player.Wait(0.3f);
}

/// The panels of the settings that are open, in their order.
std::vector<std::string> Open() {
  std::vector<std::string> open;
  // The order of this list is the order of the result, whichever panel was opened first. Only the
  // last part of a path is kept, so "SettingsMenu/Dim" is reported as "Dim".
  for (const char* panel : {"SettingsMenu/Dim", "SettingsMenu/Panel", "SettingsMenu/Options", "SettingsMenu/Help",
                            "SettingsMenu/Difficulty"})
    if (IsShown(panel)) open.emplace_back(Split(panel, '/').back());
  return open;
}

/// Makes `name` the current profile, with its files, as the title menu does.
void ChooseProfile(const std::string& name) {
  MenuOptions::lastPlayedProfile = name;
  SaveSystem::CreateDirectory(name);
  // The level is set before the save, so the profile on the disk starts as "casual", the level
  // that a cancelled change must return to.
  PlayerProfile::Instance()->difficulty = "casual";
  PlayerProfile::Instance()->SaveProfile(name);
}

bool OptionsFileExists() { return SaveSystem::DoesFileExists(SaveSystem::OptionsFolder() / "menu.svq"); }

// Each check compares the whole list, so a panel left open behind the next one fails the test just
// as one that never opened would.
TEST(Settings, PanelsOpenOneAtATimeOverTheDimmingLayer) {
  Player player = InScene("cottage");
  using V = std::vector<std::string>;
  OpenSettings(player);
  player.Screenshot("settings");
  EXPECT_EQ(Open(), (V{"Dim", "Panel"}));
  player.Tap("OpenHelp");
  EXPECT_EQ(Open(), (V{"Dim", "Help"}));
  player.Tap("Help/Close");
  EXPECT_EQ(Open(), (V{"Dim", "Panel"}));

  player.Tap("OpenOptions");
  player.Tap("OpenDifficulty");
  EXPECT_EQ(Open(), (V{"Dim", "Difficulty"}));
  player.Wait(0.3f);
  player.Screenshot("settings_difficulty");
  // Done goes back one level, to the options from which the difficulty was opened; Cancel then
  // goes from the options to the first panel.
  player.Tap("Difficulty/Done");
  EXPECT_EQ(Open(), (V{"Dim", "Options"}));
  player.Tap("Options/Buttons/Cancel");
  EXPECT_EQ(Open(), (V{"Dim", "Panel"}));

  Time::SetScale(0);  // as a scene may do while the settings are open
  player.Tap("Continue");
  EXPECT_EQ(Open(), V{});
  // Continue has to set the clock going again, or the room would stay frozen once the panels are
  // gone.
  EXPECT_EQ(Time::Scale(), 1);

  player.Tap("SettingsButton");
  player.Tap(Target::AtPixel({40, 360}));  // beside the panel
  EXPECT_EQ(Open(), V{});
}

/// The order of the canvas that draws `name`, the nearest one above it: the higher is drawn over the lower.
int DrawOrderOf(std::string_view name) {
  // The walk starts at the object itself and goes up through its parents. Inactive objects are
  // included because the news and most of the panels are hidden when they are asked about.
  for (Ref<Object> at = FindObject(name, Inactive::Include); at; at = at->Parent()) {
    if (const auto canvas = at->Get<Canvas>()) return canvas->order;
  }
  // Records the failure without stopping the test; the 0 only lets the comparison go on.
  ADD_FAILURE() << name << " is on no canvas";
  return 0;
}

TEST(Settings, TheDiarysNewsGoesBeneathTheOpenPanels) {
  Player player = InInterfaceRoom("cottage", "  - use: desktop/diary\n");
  OpenSettings(player);
  for (const char* news : {"Popups/NewTask", "Popups/TaskDone"}) {
    for (const char* panel : {"SettingsMenu/Panel", "SettingsMenu/Help", "SettingsMenu/Options"}) {
      // Strictly less: on equal orders nothing here would settle which is drawn on top. Two kinds
      // of news against three panels make six pairs.
      EXPECT_LT(DrawOrderOf(news), DrawOrderOf(panel)) << news << " under " << panel;
    }
  }
}

TEST(Settings, TheMainMenuButtonLeavesByTheFadeEvenWhenPaused) {
  Player player = InScene("cottage", {"porch"});
  OpenSettings(player);
  // Sends the button to the other scene given to this player, in place of the one the room names.
  SettingsConrol::Instance()->sceneToTurn = "porch";
  // With the scale at 0 a fade that counted scaled time would stand still, and both the alpha
  // check and the wait for "porch" would fail.
  Time::SetScale(0);
  player.Tap("ToMainMenu");
  player.Wait(0.1f);
  EXPECT_GT(Find<Image>("Fade")->Alpha(), 0.2f) << "the fade runs";
  player.WaitForScene("porch");
  EXPECT_EQ(Open(), std::vector<std::string>{});
}

TEST(Settings, HelpOpensAtAPuzzlesPageAndTurnsWithinItsPages) {
  Player player = InScene("cottage");
  WaitForFadeIn(player);
  // These pages count from 1, so page 4 is Page4, shows "4" and is the last of four; there is
  // nothing further, and the forward button is hidden.
  HelpPages::Current()->OpenHelpWithSpecificPage(4);
  player.Wait(0.3f);
  EXPECT_TRUE(IsShown("Pages/Page4"));
  EXPECT_EQ(TextOf("Help/Number"), "4");
  EXPECT_EQ(TextOf("Help/Count"), "4");
  EXPECT_FALSE(IsShown("Help/Forward")) << "the last page";
  player.Screenshot("help_last_page");
  player.Tap("Help/Back");
  EXPECT_TRUE(IsShown("Pages/Page3") && !IsShown("Pages/Page4"));
  EXPECT_EQ(TextOf("Help/Number"), "3");
  // From page 3 two turns lead to page 1, where the back button goes away in its turn.
  for (int turn = 0; turn < 2; ++turn) player.Tap("Help/Back");
  player.Step();
  EXPECT_EQ(TextOf("Help/Number"), "1");
  EXPECT_FALSE(IsShown("Help/Back")) << "the first page";
}

TEST(Settings, OutsideTheTitleTheToggleChangesNothingUntilTheOptionsOpen) {
  Player player = InScene("cottage");
  // Set directly, not through the toggle, so that the widget and the option disagree until the
  // options panel is opened.
  MenuOptions::Instance()->isCustomCursor = true;
  OpenSettings(player);
  EXPECT_FALSE(Find<Toggle>("Cursor/Toggle")->isOn) << "as the scene has it";
  player.Tap("OpenOptions");
  EXPECT_TRUE(Find<Toggle>("Cursor/Toggle")->isOn) << "opening the options shows what they hold";
  // The tap reaches only the widget; the option keeps the true that was set above.
  player.Tap("Cursor/Toggle");
  EXPECT_TRUE(MenuOptions::Instance()->isCustomCursor) << "not wired here";
}

TEST(Settings, OutsideTheTitleAVolumeIsNotHeardWhileItMovesButKeptWhenTheDragEnds) {
  Player player = InScene("cottage");
  MenuOptions::Instance()->music = 0.2f;
  OpenOptions(player);
  const Ref<AudioSource> music = AudioManager::Instance()->backgroundMusicAudioSource;
  // Taken after the options open and before the drag, so that the comparison below shows the
  // effect of the drag alone.
  const float heard = music->Volume();
  player.Drag("Music/Slider/Way/Handle", "Music/Slider/Track");
  // The drop point is the middle of the track, hence 0.5, with a tolerance for the pixels of the
  // drag.
  EXPECT_NEAR(Find<Slider>("Music/Slider")->value, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(music->Volume(), heard) << "the slider is not wired here";
  EXPECT_NEAR(MenuOptions::Instance()->music, 0.5f, 0.05f);
}

TEST(Settings, InTheMainMenuTheTogglesWriteThroughOnceThereIsAFile) {
  Player player = InScene("Main_hall");
  OpenOptions(player);
  player.Screenshot("options");
  player.Tap("Cursor/Toggle");
  EXPECT_TRUE(MenuOptions::Instance()->isCustomCursor && HandControl::Instance()->isCustomCursor);
  EXPECT_FALSE(OptionsFileExists()) << "the title menu makes the file";

  // Makes the file by hand. Before this the toggle changed only the options in memory and the
  // hand; from here on each tap is looked for in the file as well.
  MenuOptions::Instance()->SaveMenuOptions();
  player.Tap("Cursor/Toggle");
  EXPECT_FALSE(HandControl::Instance()->isCustomCursor);
  EXPECT_FALSE(SaveSystem::LoadMenuOptions()->isCustomCursor);
  // The starting state is read, not assumed, and the check asks for its opposite.
  const bool fullScreen = MenuOptions::Instance()->isFullscreen;
  player.Tap("FullScreen/Toggle");
  EXPECT_EQ(SaveSystem::LoadMenuOptions()->isFullscreen, !fullScreen);
}

TEST(Settings, ADraggedVolumeIsKeptAndCancelOnlyUndoesTheRest) {
  Player player = InScene("Main_hall");
  // The levels chosen below are saved to a profile, so there has to be a current one, and its
  // "casual" is what Cancel must bring back.
  ChooseProfile("Ada");
  MenuOptions::Instance()->music = 0.2f;
  OpenOptions(player);
  const auto audio = AudioManager::Instance();
  const auto music = Find<Slider>("Music/Slider");
  EXPECT_FLOAT_EQ(music->value, 0.2f);

  player.Drag("Music/Slider/Way/Handle", "Music/Slider/Track");  // to the middle
  EXPECT_NEAR(music->value, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(audio->backgroundMusicAudioSource->Volume(), music->value) << "heard while it moves";
  EXPECT_FLOAT_EQ(audio->testSoundForSliders->Volume(), music->value);
  EXPECT_FLOAT_EQ(SaveSystem::LoadMenuOptions()->music, music->value) << "kept when the drag ends";

  // Without a drag there is no end of a drag, so nothing keeps this value and Cancel can undo it,
  // while the music dragged above stays near 0.5.
  Find<Slider>("Voices/Slider")->SetValue(0.9f);  // not by a drag
  player.Tap("OpenDifficulty");
  player.Tap("Difficulty/Levels/Expert");
  player.Tap("Difficulty/Done");
  player.Tap("Options/Buttons/Cancel");
  EXPECT_NEAR(MenuOptions::Instance()->music, 0.5f, 0.05f);
  EXPECT_NE(Find<Slider>("Voices/Slider")->value, 0.9f);
  EXPECT_EQ(DifficultyControl::Instance()->currentDifficulty, Difficulty::casual);

  player.Tap("OpenOptions");
  player.Tap("OpenDifficulty");
  player.Tap("Difficulty/Levels/Advanced");
  player.Tap("Difficulty/Done");
  Find<Slider>("Sounds/Slider")->SetValue(0.7f);
  player.Tap("Options/Buttons/Save");
  EXPECT_FLOAT_EQ(SaveSystem::LoadMenuOptions()->sounds, 0.7f);
  // Save writes to both places: the volume to the options file and the level to the current
  // profile.
  EXPECT_EQ(SaveSystem::LoadPlayerProfile()->difficulty, "advanced");
  EXPECT_EQ(Open(), (std::vector<std::string>{"Dim", "Panel"}));
}

TEST(Settings, ARoomWithoutItsAudioManagerStillKeepsADraggedVolume) {
  std::string room = InterfaceRoom();
  // If the line were not in the room's text, find would give npos and erase would throw, so the
  // test cannot quietly run with the manager still there.
  room.erase(room.find("  - use: audio/manager\n"), std::string_view("  - use: audio/manager\n").size());
  Player player =
      Player::In("Main_den", {.edition = "desktop", .files = {{"scenes/Main_den.yaml", room}}, .bare = true});
  // Stops here if a manager turned up after all, since the rest would then prove nothing.
  ASSERT_FALSE(AudioManager::Instance());
  OpenOptions(player);
  player.Drag("Voices/Slider/Way/Handle", "Voices/Slider/Track");
  EXPECT_NEAR(SaveSystem::LoadMenuOptions()->voices, 0.5f, 0.05f);
}

TEST(Settings, TheCursorFindsTheOneHandOfTheGame) {
  Player player = InScene("cottage", {"porch"});
  EXPECT_EQ(*CursorBehaviour::Control, HandControl::Instance());
  EXPECT_EQ(*DesktopCursor::Collision, HandCollisionDetection::Instance());
  // "porch" is an interface room too and brings a hand of its own. The cursor's references must
  // still lead to a live hand, and to the same collision object that its instance names.
  DesktopGame::Current()->LoadScene("porch", "");
  player.WaitForScene("porch");
  EXPECT_TRUE(*CursorBehaviour::Control) << "the scene's own hand gave way";
  EXPECT_EQ(*DesktopCursor::Collision, HandCollisionDetection::Instance());
}

}  // namespace
}  // namespace game
