/*
 * Turns the name of the profile's difficulty into a set of parameters that other systems read. In
 * a title scene it waits out the first frame, loads the profiles if their file exists, then takes
 * the level's name and copies that level's row of constants into its own fields. The same path can
 * be run again through DifficultyUpdate.
 */
#include "desktop/ui/hints/difficulty_system.h"

#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/content/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"

namespace game {
namespace {

/// One level's row of parameters.
struct Level {
  // The rows below are filled by position, so a field added or moved here must be added or moved
  // in all three of them, and copied in Apply.
  int hintRechargeTime, hintRechargeTimeInHO, miniGameSkipRechanrgeTime, glimmeringInterval, misclickSeverity;
  bool glimmering, hOSparkles, tutorial, mapMarks;
};

constexpr Level kCasual{5, 5, 5, 5, 0, true, true, true, true};
constexpr Level kAdvanced{45, 30, 60, 5, 0, true, true, true, true};
// Read in the order of the fields: 90 seconds for a hint, 60 in HO, 120 for a skip, 20 between
// glimmers, miss-clicks punished, and the four aids off.
constexpr Level kExpert{90, 60, 120, 20, 1, false, false, false, false};

void Apply(DifficultySystem& holder, const Level& level) {
  holder.hintRechargeTime = level.hintRechargeTime;
  holder.hintRechargeTimeInHO = level.hintRechargeTimeInHO;
  holder.miniGameSkipRechanrgeTime = level.miniGameSkipRechanrgeTime;
  holder.glimmeringInterval = level.glimmeringInterval;
  holder.misclickSeverity = level.misclickSeverity;
  holder.glimmering = level.glimmering;
  holder.hOSparkles = level.hOSparkles;
  holder.tutorial = level.tutorial;
  holder.mapMarks = level.mapMarks;
}

bool IsTitleScene(const std::string& scene) { return ContainsText(scene, "Main") || ContainsText(scene, "main"); }

}  // namespace

DESCRIBE(DifficultySystem, Component,
         FIELDS(difficulty, hintRechargeTime, hintRechargeTimeInHO, miniGameSkipRechanrgeTime, glimmeringInterval,
                misclickSeverity, glimmering, hOSparkles, tutorial, mapMarks),
         ACTIONS(DifficultyUpdate, SetDifficulty, SetCasualValues, SetAdvancedValues, SetExpertValues));

// Only the title that makes it: later titles, and a level saved in play, wait for the title menu to apply a level.
void DifficultySystem::OnStart() {
  if (IsTitleScene(Scenes::ActiveName())) StartRoutine(TakeProfileLevel());
}

// The title menu names the current profile during its first frame.
Routine DifficultySystem::TakeProfileLevel() {
  co_await EndOfFrame();
  // Without a profile file no level is applied: the parameters stay 0 and false, and the glimmer,
  // which waits for an interval above 0, does not begin.
  if (!SaveSystem::DoesFileExists(SaveSystem::OwnFile(SaveSystem::kProfileExtension))) co_return;
  // Loaded before the update, which copies the level's name out of the profile.
  if (const auto profile = PlayerProfile::Instance()) profile->LoadProfiles();
  DifficultyUpdate();
}

void DifficultySystem::DifficultyUpdate() {
  // With no profile present, the name taken last stays and is applied again.
  if (const auto profile = PlayerProfile::Instance()) difficulty = profile->difficulty;
  if (const auto menu = MainMenu_UI::Instance(); menu && menu->difficutlyButton)
    menu->difficutlyButton->SetInteractable(true);
  SetDifficulty();
}

void DifficultySystem::SetDifficulty() {
  const std::optional<Difficulty> level = EnumNamed<Difficulty>(difficulty);
  // Returns before any parameter is touched, so an unknown name leaves the former level's row
  // whole.
  if (!level) return;
  switch (*level) {
    case Difficulty::casual:
      return SetCasualValues();
    case Difficulty::advanced:
      return SetAdvancedValues();
    case Difficulty::expert:
      return SetExpertValues();
  }
}

// These three change the parameters alone; `difficulty` keeps its name, and the next SetDifficulty
// applies that one again.
void DifficultySystem::SetCasualValues() { Apply(*this, kCasual); }
void DifficultySystem::SetAdvancedValues() { Apply(*this, kAdvanced); }
void DifficultySystem::SetExpertValues() { Apply(*this, kExpert); }

}  // namespace game
