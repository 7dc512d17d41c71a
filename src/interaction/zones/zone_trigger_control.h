#pragma once

#include "core/game.h"

namespace game {

enum class ZoneType { none, zoomZone, direction };
enum class ZoomZoneType { Scene, Panel };
enum class Directions { left, right, forward, backward, forwardright, forwardleft, backwardright, backwardleft };

/// A part of a scene that opens a close-up panel, or leads to another scene. Zones stand under "Triggers".
class ZoneTriggerControl : public Component {
 public:
  /// The zones that have just been tapped; only the first acts.
  static inline PerRun<std::vector<Ref<ZoneTriggerControl>>> openedZZs;
  /// Runs while a panel is opening.
  static inline PerRun<RoutineHandle> openningCoroutine;

  ZoneType zoneType = ZoneType::none;
  ZoomZoneType zoomZoneType = ZoomZoneType::Scene;
  Directions direction = Directions::left;
  /// The panel.
  Ref<Object> zoomZona;
  float animationDuration = 0.5f;
  /// Where it leads; see ZoneTriggerFile.
  std::string ID;

  /// The panel is open or opening.
  bool openzz = false;
  /// The panel is at rest.
  bool canClick = true;
  bool visited = false;

  Signal<> Enabled;
  Signal<> Disabled;

  void Open();
  void OpenInstant();
  void Close();
  void CloseInstant();
  /// One of the things to do in the panel is done. After the last it closes for good.
  void ActionFinished();

  /// Shows the hint icon for a moment, a moment from now.
  void ActivateHintImage();
  void DeactivateHintImage();
  std::string GetSceneToGo() const;
};

}  // namespace game
