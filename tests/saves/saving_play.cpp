#include "saves/saving_play.h"

#include <random>
#include <sstream>

#include "core/profile/game_resources.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/trackers/trackers_desk.h"
#include "engine/services/social.h"
#include "interaction/room.h"
#include "playthrough/desktop_visitor.h"
#include "playthrough/tourist.h"
#include "support/menus.h"

namespace support {
namespace {

using game::GameResources;
using game::MenuOptions;
using game::PlayerProfile;

/// The mobile edition: the profile, which the shop changes. The player logs in at the first start, so the profile is
/// also kept in the cloud, and a start takes the later of the two copies.
class MobilePlay : public SavingPlay {
 public:
  MobilePlay(const std::filesystem::path& data, uint64_t seed)
      : player(Player::Launch({.seed = seed, .dataFolder = data})), random(seed) {}

  Progress Start() override {
    if (started) player.Restart();
    started = true;
    tourist.CarryOnUntil([&] {
      AnswerChoiceOfCopies();
      return player.CanTap("Buttons/Play");
    });
    if (!engine::Social::Get().IsLoggedIn()) TapSoon(player, "LogIn");
    for (float waited = 0; waited < kCloudPatience; waited += kSettling) {
      AnswerChoiceOfCopies();
      player.Wait(kSettling);
    }
    tourist.Enter();
    const GameResources& wallet = *GameResources::Instance();
    return {{"profile:coins", std::to_string(wallet.Coins())}, {"profile:hints", std::to_string(wallet.Hint())}};
  }

  Progress Choose(const Progress& now) override {
    Progress next = now;
    const int coins = std::stoi(now.at("profile:coins"));
    chosen = static_cast<Deed>(std::uniform_int_distribution(0, 2)(random));
    if (chosen == Deed::buyHints && coins < kHintsPrice) chosen = Deed::buyCoins;
    if (chosen == Deed::buyCoins) next["profile:coins"] = std::to_string(coins + kCoinsInPurse);
    if (chosen == Deed::buyHints) {
      next["profile:coins"] = std::to_string(coins - kHintsPrice);
      next["profile:hints"] = std::to_string(std::stoi(now.at("profile:hints")) + kHintsBought);
    }
    return next;
  }

  void Act() override {
    switch (chosen) {
      case Deed::buyCoins:
        return Shop("Coins", "coins_small");
      case Deed::buyHints:
        return Shop("Hints", "hints_few");
      case Deed::pause:
        player.Minimise(true);
        player.Wait(0.2f);
        player.Minimise(false);
        return player.Wait(0.2f);
    }
  }

  /// The first start logs in, and so saves the profile here and in the cloud.
  bool HasReachedEveryFile(const Progress& /*now*/) const override { return true; }

  void Quit() override { player.Quit(); }

 private:
  /// A start that was cut short before the player chose between the two copies asks again; either is as good.
  void AnswerChoiceOfCopies() {
    if (player.CanTap("TakeLocal")) player.Tap("TakeLocal");
  }

  void Shop(const std::string& shelf, const std::string& offer) {
    TapSoon(player, "Map/Counters/Coins");
    TapSoon(player, "Show" + shelf);
    TapSoon(player, offer + "/Buy");
    player.Wait(0.5f);
    player.PressKey(engine::Key::escape);
    player.Wait(0.5f);
  }

  enum class Deed { buyCoins, buyHints, pause };
  static constexpr int kCoinsInPurse = 300, kHintsPrice = 90, kHintsBought = 3;
  /// Longer than a start waits for the cloud copy.
  static constexpr float kCloudPatience = 2.5f;
  static constexpr float kSettling = 0.25f;

  Player player;
  Tourist tourist{player};
  std::mt19937_64 random;
  Deed chosen = Deed::pause;
  bool started = false;
};

/// The desktop edition: its options, a profile, and the files of the scenes along the lane by the porch. The game
/// comes to the title as a player starts it, through the splash, or as `--scene` goes straight to the title or to the
/// porch, and goes to the lane as `--scene` goes there.
class DesktopPlay : public SavingPlay {
 public:
  DesktopPlay(const std::filesystem::path& data, uint64_t seed)
      : player(Player::Launch({.edition = "desktop", .seed = seed, .dataFolder = data})), random(seed) {}

  Progress Start() override {
    ToTheTitle();
    const MenuOptions& options = *MenuOptions::Instance();
    const std::string& profile = *MenuOptions::lastPlayedProfile;
    Progress seen{{"menu.svq:fullscreen", options.isFullscreen ? "on" : "off"},
                  {"menu.svq:profile", profile.empty() ? "-" : profile}};
    if (!PlayerProfile::Instance()->HasSaveFile()) return seen;
    Enter(kPorch);
    seen["Inventory:items"] = BagLine(Inventory());
    seen["lane_porch.it:key"] = Exists("MailboxKey") ? "here" : "taken";
    seen["lane_porch.ob:lantern"] = IsShown("Glow") ? "lit" : "off";
    seen["lane_porch.tr:gate"] = IsShown("ToMeadow") ? "open" : "shut";
    OpenMailbox();
    seen["lane_porch_ZZ_mailbox.ob:lid"] = Exists("Lid") ? "locked" : "gone";
    seen["lane_porch_ZZ_mailbox.it:letter"] = !Exists("Letter") ? "taken" : IsShown("Letter") ? "shown" : "hidden";
    CloseMailbox();
    if (IsShown("ToMeadow")) {
      WalkTo("ToMeadow", kMeadow);
      seen["lane_meadow.it:wand"] = Exists("Wand") ? "here" : "taken";
    }
    return seen;
  }

  Progress Choose(const Progress& now) override {
    if (!now.contains("lane_porch.it:key")) {
      chosen = Deed::createProfile;
      return AtTheStartOfTheLane(now);
    }
    Progress next = now;
    if (ChooseOnTheLane(now, next) && !std::bernoulli_distribution(kOptionsShare)(random)) return next;
    // At the end of the lane, the player may delete the profile, and then make one of the same name again. The
    // options go on naming the profile that went.
    if (Holds(now, "lane_meadow.it:wand", "taken") && std::bernoulli_distribution(kDeletingShare)(random)) {
      chosen = Deed::deleteProfile;
      return {{"menu.svq:fullscreen", now.at("menu.svq:fullscreen")}, {"menu.svq:profile", kName}};
    }
    next = now;
    chosen = Deed::switchScreen;
    next["menu.svq:fullscreen"] = now.at("menu.svq:fullscreen") == "on" ? "off" : "on";
    return next;
  }

  void Act() override {
    switch (chosen) {
      case Deed::createProfile:
        return CreateProfile();
      case Deed::deleteProfile:
        return DeleteProfile();
      case Deed::switchScreen:
        return SwitchScreen();
      case Deed::takeKey:
        BackToThePorch();
        return Take(player, "MailboxKey");
      case Deed::lightLantern:
        BackToThePorch();
        player.WaitFor("Lantern");
        player.Tap("Lantern");
        return player.Wait(kSettling);
      case Deed::openLid:
        BackToThePorch();
        OpenMailbox();
        Use(player, kKey, "Lid");
        return player.Wait(1);
      case Deed::takeLetter:
        BackToThePorch();
        OpenMailbox();
        Take(player, "Letter");
        return CloseMailbox();
      case Deed::takeWand:
        return Take(player, "Wand");
    }
  }

  bool HasReachedEveryFile(const Progress& now) const override { return Holds(now, "lane_meadow.it:wand", "taken"); }

  void Quit() override { player.Quit(); }

 private:
  enum class Deed { createProfile, deleteProfile, switchScreen, takeKey, lightLantern, openLid, takeLetter, takeWand };
  static constexpr const char* kTitle = "00_00_Main_Menu";
  static constexpr const char* kPorch = "lane_porch";
  static constexpr const char* kMailbox = "lane_porch_ZZ_mailbox";
  static constexpr const char* kMeadow = "lane_meadow";
  static constexpr const char* kName = "Kim";
  static constexpr const char* kKey = "mailbox_key";
  static constexpr const char* kLetter = "sealed_letter";
  static constexpr float kSettling = 0.3f, kOptionsShare = 0.4f, kDeletingShare = 0.5f;

  static bool Holds(const Progress& progress, const char* name, const char* value) {
    const auto found = progress.find(name);
    return found != progress.end() && found->second == value;
  }

  /// A new profile of that name, before its first step along the lane.
  static Progress AtTheStartOfTheLane(const Progress& now) {
    Progress next{{"menu.svq:fullscreen", now.at("menu.svq:fullscreen")}, {"menu.svq:profile", kName}};
    next.insert({{"Inventory:items", "-"},
                 {"lane_porch.it:key", "here"},
                 {"lane_porch.ob:lantern", "off"},
                 {"lane_porch.tr:gate", "shut"},
                 {"lane_porch_ZZ_mailbox.ob:lid", "locked"},
                 {"lane_porch_ZZ_mailbox.it:letter", "hidden"}});
    return next;
  }

  /// The next step along the lane, if there is one; it is taken in the place where the tour of Start ended. A kill
  /// between the writes of a step may leave the bag holding more than the lane needs, such as the key to a lid that is
  /// gone, so the bag is followed as it is.
  bool ChooseOnTheLane(const Progress& now, Progress& next) {
    const auto is = [&](const char* name, const char* value) { return Holds(now, name, value); };
    std::vector<std::string> bag = BagOf(now.at("Inventory:items"));
    const auto holds = [&](const std::string& item) { return std::ranges::find(bag, item) != bag.end(); };
    const auto gain = [&](const std::string& item) {
      if (!holds(item)) bag.push_back(item);
    };
    if (is("lane_porch.it:key", "here")) {
      chosen = Deed::takeKey;
      next["lane_porch.it:key"] = "taken";
      gain(kKey);
    } else if (is("lane_porch.ob:lantern", "off")) {
      chosen = Deed::lightLantern;
      next["lane_porch.ob:lantern"] = "lit";
    } else if (is("lane_porch_ZZ_mailbox.ob:lid", "locked") && holds(kKey)) {
      chosen = Deed::openLid;
      next["lane_porch_ZZ_mailbox.ob:lid"] = "gone";
      next["lane_porch_ZZ_mailbox.it:letter"] = "shown";
      std::erase(bag, kKey);
    } else if (is("lane_porch_ZZ_mailbox.it:letter", "shown")) {
      chosen = Deed::takeLetter;
      next["lane_porch_ZZ_mailbox.it:letter"] = "taken";
      gain(kLetter);
      next["lane_porch.tr:gate"] = "open";
      next["lane_meadow.it:wand"] = "here";
    } else if (is("lane_meadow.it:wand", "here")) {
      chosen = Deed::takeWand;
      next["lane_meadow.it:wand"] = "taken";
    } else {
      return false;
    }
    next["Inventory:items"] = BagLine(bag);
    return true;
  }

  void Enter(const std::string& scene) {
    player.Restart(scene);
    player.WaitUntil([] { return !IsShown("Fade"); });
    // A profile whose file was spoilt starts anew, and a new profile is first offered the tutorial.
    if (IsShown("Offer/Sheet/DontPlay")) visitor.Click("Offer/Sheet/DontPlay");
  }

  void WalkTo(const char* zone, const std::string& scene) {
    player.WaitFor(zone);
    player.Tap(zone);
    player.WaitForScene(scene);
    player.WaitUntil([] { return !IsShown("Fade"); });
  }

  /// The tour of Start ends in the meadow once the gate is open.
  void BackToThePorch() {
    if (engine::Scenes::ActiveName() == kMeadow) WalkTo("ToPorch", kPorch);
  }

  void OpenMailbox() {
    player.WaitFor("Mailbox");
    player.Tap("Mailbox");
    player.WaitForScene(kMailbox);
    player.Step();
  }

  void CloseMailbox() {
    player.Tap("CloseUp/Back");
    player.WaitUntil([] { return !engine::Scenes::Find(kMailbox); });
    player.Step();
  }

  /// The bag as the progress names it: its items in the order of the bar, or "-".
  static std::string BagLine(const std::vector<std::string>& items) {
    return items.empty() ? "-" : fmt::format("{}", fmt::join(items, ","));
  }

  static std::vector<std::string> BagOf(const std::string& line) {
    std::vector<std::string> items;
    std::istringstream names(line);
    for (std::string name; std::getline(names, name, ',');) {
      if (name != "-") items.push_back(name);
    }
    return items;
  }

  /// The profile's entry in the title's list.
  static std::string Listed() { return fmt::format("Profiles/Sheet/List/Viewport/Content/{}", kName); }

  /// Going straight to a scene plays on a guest's new profile when the one played last is gone, which is progress that
  /// the journal does not follow: then the game is started through the splash.
  void ToTheTitle() {
    enum class WayIn { splash, title, porch };
    const bool first = !std::exchange(started, true);
    const bool straight = !first && PlayerProfile::Instance()->HasSaveFile();
    switch (straight ? WayIn(std::uniform_int_distribution(0, 2)(random)) : WayIn::splash) {
      case WayIn::splash:
        if (!first) player.Restart();
        return visitor.PassSplash();
      case WayIn::title:
        player.Restart(kTitle);
        return player.Wait(kSettling);
      case WayIn::porch:
        Enter(kPorch);
        engine::Scenes::Load(kTitle);
        player.WaitForScene(kTitle);
        return player.Wait(kSettling);
    }
  }

  /// A first start, or one after the last profile went, asks for a name at once. A kill may have come after the
  /// profile was made and before the options named it: then it is listed, and chosen as a player would choose it.
  void CreateProfile() {
    if (!engine::FindObject(Listed(), engine::Inactive::Include)) return visitor.MakeProfile(kName);
    player.Tap("ProfileButton");
    player.Tap(Listed());
    player.Wait(kSettling);
  }

  void DeleteProfile() {
    ToTheTitle();
    player.Tap("ProfileButton");
    player.Tap(Listed());
    player.Tap("DeleteProfile");
    player.Tap("DeleteProfile_Popup/Sheet/Delete");
    player.Wait(kSettling);
  }

  void SwitchScreen() {
    ToTheTitle();
    for (const char* button :
         {"MoreButton", "OptionsButton", "Screen/Toggle", "Options/Sheet/Close", "MoreInfo/Sheet/Close"}) {
      player.WaitFor(button);
      player.Tap(button);
    }
    player.Wait(kSettling);
  }

  Player player;
  Visitor visitor{player};
  std::mt19937_64 random;
  Deed chosen = Deed::switchScreen;
  bool started = false;
};

}  // namespace

std::map<std::string, Progress> ByFile(const Progress& progress) {
  std::map<std::string, Progress> files;
  for (const auto& [name, value] : progress) files[name.substr(0, name.find(':'))].emplace(name, value);
  return files;
}

std::vector<std::string> NeitherOldNorNew(const Progress& found, const Progress& old, const Progress& aimedAt) {
  const auto foundFiles = ByFile(found), oldFiles = ByFile(old), newFiles = ByFile(aimedAt);
  std::set<std::string> names;
  for (const auto* files : {&foundFiles, &oldFiles, &newFiles}) {
    for (const auto& [file, part] : *files) names.insert(file);
  }
  const auto partOf = [](const std::map<std::string, Progress>& files, const std::string& file) {
    const auto part = files.find(file);
    return part == files.end() ? Progress() : part->second;
  };
  std::vector<std::string> wrong;
  for (const std::string& file : names) {
    const Progress part = partOf(foundFiles, file);
    if (part != partOf(oldFiles, file) && part != partOf(newFiles, file)) wrong.push_back(file);
  }
  return wrong;
}

std::string ToLine(const Progress& progress) {
  std::string line;
  for (const auto& [name, value] : progress) line += fmt::format("{}{}={}", line.empty() ? "" : " ", name, value);
  return line;
}

Progress FromLine(const std::string& line) {
  Progress progress;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    progress.emplace(word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1));
  }
  return progress;
}

std::unique_ptr<SavingPlay> SavingPlay::For(const std::string& edition, const std::filesystem::path& data,
                                            uint64_t seed) {
  if (edition == "mobile") return std::make_unique<MobilePlay>(data, seed);
  if (edition == "desktop") return std::make_unique<DesktopPlay>(data, seed);
  throw std::invalid_argument(fmt::format("no edition \"{}\"", edition));
}

}  // namespace support
