#pragma once

#include "core/game.h"
#include "engine/content/loads.h"

namespace game {

/// A place on the map that shows one of three buildings. Its own sprite renderer shows the building, and the next one
/// below it, if there is one, the highlight.
class BuildingSlotInfo : public Component {
 public:
  static constexpr int kChoices = 3;
  static constexpr int kNoChoice = -1;

  /// A picture in an atlas, or else at an address, or else given directly, or else none.
  struct SpriteAddress {
    std::shared_ptr<Sprite> sprite;
    std::string atlasReference;
    AssetAddress<Sprite> spriteReference;
    std::string atlasedSpriteName;

    bool operator==(const SpriteAddress&) const = default;
  };

  struct Building {
    SpriteAddress buildingSprite, highlightSprite;
    /// For the panel.
    std::shared_ptr<Sprite> buildingSpriteButton;
  };

  /// The key of its record in the profile.
  int slotId = 0;
  /// Holding it opens the panel.
  bool isEditable = false;
  /// Slots that always take the same choice.
  std::vector<Ref<BuildingSlotInfo>> part;
  Building choiceBuilding1, choiceBuilding2, choiceBuilding3;
  int currentChoice = kNoChoice;
  /// What stands there; unless set, the picture that the scene gives it.
  SpriteAddress currentBuilding, currentBuildingHighlight;
  Vec3 focusOffset{0};
  float focusZoom = 5;

  const Building& Variant(int choice) const {
    return *std::array{&choiceBuilding1, &choiceBuilding2, &choiceBuilding3}.at(choice);
  }
  /// None when it has no highlight.
  Ref<SpriteRenderer> Overlay() const;
  /// Gives it the loaders that it lacks.
  void Prepare();

  /// Shows a choice without making it; a part of another slot shows no highlight of its own.
  void Preview(int choice, bool withHighlight = true) const;
  void ShowCurrent(bool withHighlight = true) const;
  /// On its highlight alone.
  void ShowHighlight(const SpriteAddress& highlight) const;
  /// Makes a choice the current one, and with `show` loads its pictures; any other number changes nothing.
  void Take(int choice, bool show = true);

 private:
  void OnEnable() override;
};

}  // namespace game
