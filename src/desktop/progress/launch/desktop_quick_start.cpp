#include "core/edition/desktop_game.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/diary/diary_control.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "desktop/ui/pairs/minigames_controller.h"
#include "engine/edition.h"
#include "interaction/hand/miss_click_control.h"

namespace game {

/// Stands in for the splash and the title menu when the desktop game is asked to go straight to a scene: it makes what
/// the title would have made, plays on the profile played last (or on a guest's, made as the title makes a profile),
/// and loads the scene. Its template keeps its object across that load.
class DesktopQuickStart : public Component {
 public:
  /// A scene that the story only opens over a location, seen through that location's camera.
  struct Beneath {
    std::string scene;
    std::string location;
  };

  /// What those scenes would have made.
  std::vector<Ref<Object>> templates;
  /// The profile that is made when there is none to play on.
  std::string guest = "Guest";
  /// Going straight to one of these scenes opens its location first, as the way there would; alone it would be black.
  std::vector<Beneath> beneath;
  /// Scenes that bring lasting parts of their own, apart from the story's: going straight to one makes none of
  /// `templates`, so that its own map, interface and tutorial serve, and the story's places stay out of its reach.
  std::vector<std::string> apart;

 private:
  void OnStart() override { StartRoutine(GoTo(Edition::RequestedScene())); }

  Routine GoTo(std::string sceneName) {
    if (std::ranges::find(apart, sceneName) != apart.end()) {
      co_await OpenApart(sceneName);
    } else {
      co_await OpenWithTheStory(sceneName);
    }
    Destroy(&Owner());
  }

  Routine OpenWithTheStory(std::string sceneName) {
    for (const Ref<Object>& original : templates) Instantiate(original);
    // The options are read when they start, and with them the name of the profile played last.
    co_await NextFrame();
    ChooseProfile();
    if (const std::string search = SearchOf(sceneName); !search.empty()) {
      co_await OpenOver(search);
    } else {
      Open(sceneName);
    }
  }

  /// The scene's own managers read the options when they start, and with them the name of the profile played last.
  Routine OpenApart(std::string sceneName) const {
    Scenes::Load(sceneName);
    co_await Until([sceneName] { return Scenes::ActiveName() == sceneName; });
    ChooseProfile();
  }

  /// The search that a memory game stands in for, or nothing for a scene that is not one.
  static std::string SearchOf(const std::string& sceneName) {
    const auto pairs = MinigamesController::Instance();
    if (!pairs) return "";
    const auto game = std::ranges::find(pairs->minigames, sceneName);
    const auto index = static_cast<size_t>(game - pairs->minigames.begin());
    return index < pairs->HoScenes.size() ? pairs->HoScenes[index] : "";
  }

  /// A memory game deals a pair for each thing still hidden in its search, so it is started from the search, as the
  /// pairs button would start it, once the search has laid out its things.
  static Routine OpenOver(std::string search) {
    Scenes::Load(search);
    co_await Until([search] { return Scenes::ActiveName() == search; });
    co_await NextFrame();
    if (const auto pairs = MinigamesController::Instance()) pairs->OnButtonClick();
  }

  void Open(const std::string& sceneName) const {
    const auto under = std::ranges::find(beneath, sceneName, &Beneath::scene);
    const auto manager = DesktopGame::Current();
    if (under == beneath.end() || !manager) return Scenes::Load(sceneName);
    manager->LoadScene(under->location, sceneName);
  }

  void ChooseProfile() const {
    const auto profile = PlayerProfile::Instance();
    const auto options = MenuOptions::Instance();
    if (!profile || !options) return;
    if (profile->HasSaveFile()) {
      profile->LoadProfiles();
    } else {
      MakeGuest(*profile, *options);
    }
    if (const auto levels = DifficultySystem::Instance()) levels->DifficultyUpdate();
    if (const auto misses = MissClickControl::Instance()) misses->LoadMissClickInfo();
    if (const auto diary = DiaryControl::Instance()) diary->SetLists();
  }

  /// Going straight to a scene skips the title's offer of the tutorial; the guest has declined it.
  void MakeGuest(PlayerProfile& profile, MenuOptions& options) const {
    MenuOptions::lastPlayedProfile = guest;
    profile.StartAfresh(guest, "", TutorialState::DONTPLAY, true);
    options.SaveMenuOptions();
  }
};

DESCRIBE_RECORD(DesktopQuickStart::Beneath, FIELDS(scene, location));
DESCRIBE(DesktopQuickStart, Component, FIELDS(templates, guest, beneath, apart));

}  // namespace game
