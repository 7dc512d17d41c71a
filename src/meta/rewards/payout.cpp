/*
 * Routes a reward to its keeper: energy and its maximum go to the energy system; coins, hints and
 * skips go to the wallet.
 */
#include "meta/rewards/payout.h"

#include "core/profile/game_resources.h"
#include "meta/energy/energy_system.h"

namespace game {

DESCRIBE_ENUM(RewardKind, Energy, EnergyExpand, Coins, Hint, Skip);

void PayReward(RewardKind kind, int amount) {
  // Without a default case, compilers that check enum switches can report a new kind that has no
  // branch.
  switch (kind) {
    case RewardKind::Energy:
      return EnergySystem::Instance()->AddEnergy(amount);
    case RewardKind::EnergyExpand:
      return EnergySystem::Instance()->ExpandMaxEnergy(amount);
    case RewardKind::Coins:
      return GameResources::Instance()->AddCoins(amount);
    case RewardKind::Hint:
      return GameResources::Instance()->AddHints(amount);
    case RewardKind::Skip:
      return GameResources::Instance()->AddSkips(amount);
  }
}

}  // namespace game
