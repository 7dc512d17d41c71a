#pragma once

#include "interaction/zones/panel_flight.h"
#include "minigames/framework/delayed_events.h"

namespace game {

enum class ZoneType { none, zoomZone, direction };
enum class ZoomZoneType { Scene, Panel };
enum class Directions { left, right, forward, backward, forwardright, forwardleft, backwardright, backwardleft };

/// A part of a scene that opens a close-up panel, or leads to another scene. Zones stand under "Triggers".
class ZoneTriggerControl : public Component {
 public:
  /// While the panel is open. A zone that zooms out allows neither pinch nor pan.
  struct CameraSettings {
    bool zoomOut = true;
    float zoomOutTime = 1;
    bool canZoom = false, canMove = false;
  };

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
  /// The point in the world towards which the panel's flight bends.
  Vec3 P{0};
  /// Darkens the scene behind the panel. With `autoOcclusion` it is the sprite of "zz_oclusion".
  Ref<SpriteRenderer> zoomZoneOcclusion;
  bool autoOcclusion = false;
  CameraSettings cameraSettings;
  /// How many things there are to do in the panel. With 0 it never closes by itself.
  int actionsCount = 0;
  float closingDelay = 0.5f;

  /// Where it leads; see ZoneTriggerFile.
  std::string ID;
  bool additiveLoad = false;
  /// For the first child: forward, backward, left, right, forward right, forward left, backward left, backward right,
  /// and a zoom zone's.
  std::vector<std::shared_ptr<Sprite>> iconsForHint;

  /// Not beside a step tutorial.
  EventList onClickEvent;
  std::vector<DelayedEvents> FirstOpeningEvents, zoomInStartEvents, zoomInFinishedEvents;
  std::vector<DelayedEvents> zoomOutStartEvents, zoomOutFinishedEvents, ZoomZoneFinishedEvents;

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
  void ActivateHintImage() { StartRoutine(FlashHintImage()); }
  void DeactivateHintImage();

  std::string GetSceneToGo() const;
  /// Takes a new destination, and writes it into the installation's list.
  void SavePickedScene(const std::string& zoneId);
  /// "04_02_oldHarbourSquare_Night" reads "Old Harbour Square". A shorter name gives its last part.
  static std::string HoverLabel(const std::string& sceneName);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override { Enabled.Emit(); }
  void OnDisable() override;
  void OnPointerDown() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

  void SetHintIcon() const;
  void ReadDestination();
  Routine FlashHintImage();
  bool LeadsAway() const;

  Routine WaitOutTapWindow();
  void AnswerTap();
  Routine ChangeScene();
  void LeaveTapList() { RemoveFirst(*openedZZs, Ref<ZoneTriggerControl>(this)); }

  bool BeginOpening();
  Routine OpenPanel(bool instant);
  Routine ClosePanel(bool finished, bool instant);

  PanelFlight flight;
  /// The panel has not been opened yet.
  bool first = true;
  RoutineHandle opening;
};

}  // namespace game
