#include "core/profile/game_resources.h"

#include "core/profile/xml_loader.h"

namespace game {

DESCRIBE(GameResources, Component, ACTIONS(LoadData, AddCoins, AddHints, AddSkips),
         PROPERTIES(Coins, Hint, Skip, Stars, Level));

namespace {

/// A saved file can hold any amount, so a sum stops at the ends of int.
int Sum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void GameResources::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) LoadData();
}

Routine GameResources::WaitForLoad() {
  while (!XmlLoader::Instance() || !XmlLoader::profile) co_await NextFrame();

  LogInfo("Loading Resources");
  source = XmlLoader::profile.Shared();
  skip = source->Skip.Amount;
  hint = source->Hint.Amount;
  coins = source->Coins.Amount;
  stars = source->Stars;
  level = source->Level;

  filled->Emit();
  countersChanged->Emit();
}

// While the save dialogue is open, what the player gains goes to the profile that was being played.
Profile& GameResources::Mirrored() { return XmlLoader::profile ? *XmlLoader::profile : *source; }

void GameResources::SetCoins(int amount) {
  Mirrored().Coins.Amount = coins = amount;
  countersChanged->Emit();
}

void GameResources::SetHint(int amount) {
  Mirrored().Hint.Amount = hint = amount;
  countersChanged->Emit();
}

void GameResources::SetSkip(int amount) {
  Mirrored().Skip.Amount = skip = amount;
  countersChanged->Emit();
}

void GameResources::AddCoins(int amount) { SetCoins(Sum(coins, amount)); }
void GameResources::AddHints(int amount) { SetHint(Sum(hint, amount)); }
void GameResources::AddSkips(int amount) { SetSkip(Sum(skip, amount)); }

void GameResources::SetStars(int amount) { Mirrored().Stars = stars = amount; }
void GameResources::SetLevel(int reached) { Mirrored().Level = level = reached; }

}  // namespace game
