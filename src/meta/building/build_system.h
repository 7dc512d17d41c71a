#pragma once

#include "core/camera/camera_controller.h"

namespace game {

class BuildingSlotInfo;

/// The map's building slots, which lie below its object, and the panel in which the player chooses what stands on one.
class BuildSystem : public Component, public Single<BuildSystem> {
 public:
  /// The arguments of FinishedBuilding, for an event list.
  struct Choice {
    int choiceId = 0;
    int buildingId = 0;
    bool isEditable = true;
  };

  /// From a slot to the camera that looks at it.
  Vec3 offsetOnFocus{0, 0, -625};
  /// What the player may do while the panel is open.
  CameraController::CameraPermission selectedCameraPermision;
  /// Seconds for which a slot is held to open the panel.
  float holdTime = 1;

  /// Offers the choice for a slot. The cutscene goes on when the player confirms.
  void CutsceneFocusBuilding(int id, bool skip);
  /// Records a choice for a slot and its parts, in memory. The map need not be loaded, but must have been.
  static void FinishedBuilding(int choiceId, int buildingId, bool isEditable);
  /// Makes a slot show what the profile says, once the system has started.
  void CheckChoice(BuildingSlotInfo& slotInfo) const;

 private:
  struct BuildingSlotInfoIds {
    int id = -1;
    std::vector<int> partId;
  };

  void OnCreate() override;
  void OnStart() override { StartRoutine(Begin()); }
  void OnUpdate() override;

  Routine Begin();
  void Press();
  void Hold();
  /// Hides the sign and starts the time again.
  void ResetHold();
  /// Also forgets the slot.
  void EndHold();

  void OpenPanel(bool skip);
  void Focus(float duration) const;
  Routine HighlightBuilding(Ref<SpriteRenderer> overlay, float duration);
  void SpawnBuilding(int choice);
  void ConfirmBuilding();
  void ClosePanel();
  /// The slot in the panel, then its parts.
  std::vector<Ref<BuildingSlotInfo>> ChangingSlots() const;

  /// It outlives the map, for the renovation scenes.
  static inline PerRun<std::vector<BuildingSlotInfoIds>> slotsInfo;

  std::vector<Ref<BuildingSlotInfo>> slots;
  bool hasBegun = false;
  /// False while a cutscene has the panel open.
  bool isEditable = false;
  /// The slot that is held or in the panel.
  Ref<BuildingSlotInfo> currentBuildingSlotInfo;
  Vec2 mousePos{0};
  float currentHoldTime = 0;
  /// The choice that is being previewed.
  std::optional<int> selectedBuildingId;
  CameraController::CameraPermission currentPermission;
  RoutineHandle highlight;
};

}  // namespace game
