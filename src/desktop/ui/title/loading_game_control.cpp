/*
 * Takes the player from the play button to the last scene of the profile. PlayBtnCheck either
 * starts the load or opens the difficulty panel, whose own button starts it with the choice to be
 * stored. LoadFirstScene locks both buttons, saves if needed, shows the loading screen and starts
 * the LoadGame routine. That routine holds the new scene back until the bar and fade are done, or
 * gives the menu back if the scene does not exist.
 */
#include "desktop/ui/title/loading_game_control.h"

#include "desktop/progress/menu_options.h"
#include "desktop/ui/hud/ui_manager.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace game {

DESCRIBE(LoadingGameControl, Component, FIELDS(playGameButton, difficultyPlayButton, loadingScreen, fillAmmountImage),
         ACTIONS(PlayBtnCheck));

namespace {

/// The bar stays full this long, the fade included.
constexpr float kFullBarSeconds = 1;
const std::string kSceneMissing = "This profile's game could not be found.";

void SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

void LoadingGameControl::OnStart() {
  OnClick(playGameButton, this, [this] { PlayBtnCheck(); });
  OnClick(difficultyPlayButton, this, [this] { LoadFirstScene("", true); });
  SetActiveIfSet(loadingScreen, false);
  if (fillAmmountImage) fillAmmountImage->SetFillAmount(0);
}

void LoadingGameControl::PlayBtnCheck() {
  const auto profile = PlayerProfile::Instance();
  const auto menu = MainMenu_UI::Instance();
  // The flag is true once the difficulty has been chosen, so true means the question is skipped.
  if (profile && profile->firstDifficultyDialog) return LoadFirstScene("", false);
  if (menu) menu->OpenPanel(menu->startDifficultyPanel, false, Ref<Object>(), menu->startDifficultyPanel);
}

void LoadingGameControl::LoadFirstScene(const std::string&, bool isFromDifficulty) {
  // Both buttons are locked before anything else, so a second click cannot start another load.
  // GiveUp unlocks them.
  SetInteractable(playGameButton, false);
  SetInteractable(difficultyPlayButton, false);
  const auto profile = PlayerProfile::Instance();
  if (isFromDifficulty && profile) {
    // The choice is confirmed before SaveProfile below, so that the profile is written after the
    // change.
    if (const auto menu = MainMenu_UI::Instance()) menu->ConfirmDifficultyChange(false);
    profile->firstDifficultyDialog = true;
    profile->SaveProfile(*MenuOptions::lastPlayedProfile);
  }
  SetActiveIfSet(loadingScreen, true);
  StartRoutine(LoadGame());
}

Routine LoadingGameControl::LoadGame() {
  // Gives the loading screen a frame to appear before the load begins.
  co_await NextFrame();
  const auto profile = PlayerProfile::Instance();
  const std::string scene = profile ? profile->lastScenePlayed : "";
  if (!Scenes::Exists(scene)) co_return GiveUp(scene);

  const SceneRequest load = Scenes::LoadAsync(scene);
  // Without this the new scene would take over as soon as it was loaded, cutting off the full bar
  // and the fade.
  load.AllowActivation(false);
  while (!load.IsDone()) {
    if (fillAmmountImage) fillAmmountImage->SetFillAmount(load.Progress());
    if (load.Progress() >= SceneRequest::kHeldProgress) {
      if (fillAmmountImage) fillAmmountImage->SetFillAmount(1);
      // Without the game's interface nothing fades: the bar then stays full the whole time.
      const auto hud = UIManager::Instance();
      const float fade = hud ? hud->GetFadeOutTime() : 0;
      // For a fade of up to a second, the wait and the fade together fill kFullBarSeconds: a fade
      // of 0.4 waits 0.6 first, then takes its own 0.4.
      co_await Seconds(std::abs(kFullBarSeconds - fade));
      if (hud) hud->FadeOut(false);
      co_await Seconds(fade);
      // Only now may the scene take over; the loop goes on until the request reports that it is
      // done.
      load.AllowActivation(true);
    }
    co_await NextFrame();
  }
}

// Undoes what LoadFirstScene did to the screen and both buttons, so the player can pick another
// profile or try again.
void LoadingGameControl::GiveUp(const std::string& scene) {
  LogError("There is no scene \"{}\" to continue the game in", scene);
  SetActiveIfSet(loadingScreen, false);
  SetInteractable(playGameButton, true);
  SetInteractable(difficultyPlayButton, true);
  if (const auto menu = MainMenu_UI::Instance()) menu->ShowMessage(kSceneMissing);
}

}  // namespace game
