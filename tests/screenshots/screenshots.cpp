// Plays into the places that the README shows and saves a picture of each, 1280 × 720, into the folder it is given.
// tools/screenshots.sh runs it and makes the pictures small.
//
// usage: screenshots FOLDER
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "engine/render/bitmap.h"
#include "playthrough/tourist.h"
#include "support/minigames.h"

namespace {

namespace fs = std::filesystem;
using support::Player;

/// Time for the last animations of an arrival to settle before the picture.
constexpr float kSettle = 1.5f;

void Save(Player& player, const fs::path& folder, const std::string& name) {
  player.Wait(kSettle);
  const fs::path file = folder / (name + ".png");
  std::ofstream out(file, std::ios::binary);
  out << engine::EncodePng(player.Picture()) << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
  std::cout << file.string() << '\n';
}

void MobileTitleAndMap(const fs::path& folder) {
  Player player = Player::Launch();
  support::Tourist tourist(player);
  tourist.ReachTitle();
  Save(player, folder, "mobile_title");
  tourist.Enter();
  Save(player, folder, "mobile_map");
}

/// A minigame, once its rule has been tapped away.
void Minigame(const fs::path& folder, const std::string& scene, const std::string& name) {
  Player player = Player::In(scene);
  support::Begin(player);
  Save(player, folder, name);
}

void Desktop(const fs::path& folder, const std::string& scene, const std::string& name) {
  Player player = Player::In(scene, {.edition = "desktop"});
  Save(player, folder, name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: screenshots FOLDER\n";
    return 2;
  }
  try {
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    MobileTitleAndMap(folder);
    Minigame(folder, "attic_HO", "mobile_search");
    Minigame(folder, "birthday_cake", "mobile_puzzle");
    Desktop(folder, "00_00_Main_Menu", "desktop_title");
    Desktop(folder, "02_lane", "desktop_location");
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "screenshots: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
