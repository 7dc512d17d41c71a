#pragma once

namespace game {

enum class RewardKind { Energy, EnergyExpand, Coins, Hint, Skip };

/// Into the wallet or the energy, and so into the profile in memory. The caller saves.
void PayReward(RewardKind kind, int amount);

}  // namespace game
