#pragma once

#include "minigames/framework/minigame.h"
#include "minigames/framework/paths/tq_path_finder.h"

namespace game {

class TqSound;

/// Each tap locks one tile of a staggered board, and the animal then takes a step towards the nearest way out.
class TqCatchRaccoonMinigame : public Minigame {
 public:
  enum class SpriteState { Raccoon, Locked, Free, Selected };

  /// The tiles are made under it.
  Ref<Object> nodesHolder;
  int row = 9, col = 13;
  /// How many tiles are locked to begin with.
  int lockTiles = 15;
  /// Reaches the six tiles around one, and no further.
  float nodeDistance = 2;
  /// Their sprites are the looks of a tile: with the animal, free, pressed and locked.
  Ref<SpriteRenderer> tileRaccoonRenderer, tileRenderer, tilePressRenderer, tileStepRenderer;
  Ref<Object> catchBucket;
  /// One of the former calls MoveRaccoon.
  std::vector<DelayedEvents> onLockField, onRaccoonEscape;
  std::shared_ptr<AudioClip> clickSound;

  /// Takes the step that the last tap planned, or is caught.
  void MoveRaccoon();
  void ResetStage();

  const std::vector<TqNode>& Nodes() const { return nodes; }
  int RaccoonNode() const { return raccoonNodeIndex; }

 private:
  void OnStart() override;

  void BuildTiles() const;
  void LinkNodes();
  bool IsExit(int node) const;
  void Show(int node, SpriteState state) const;
  void StageSetup();
  void LockTile(int node);
  std::vector<int> PlanPath();

  std::shared_ptr<Sprite> tileRaccoon, tile, tilePress, tileStep;
  std::vector<TqNode> nodes;
  int raccoonNodeIndex = 0;
  /// Set from a tap until its step is taken. It is empty when there is no way left.
  std::optional<std::vector<int>> path;
  bool canClick = false;
  Ref<TqSound> bgSound;
};

}  // namespace game
