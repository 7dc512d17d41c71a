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

  /// For the first child: forward, backward, left, right, forward right, forward left, backward left, backward right,
  /// and a zoom zone's.
  std::vector<std::shared_ptr<Sprite>> iconsForHint;
  /// The first child's picture, which shows the hint icon.
  Ref<SpriteRenderer> hintIcon;
  CameraSettings cameraSettings;
  ZoneType zoneType = ZoneType::none;
  ZoomZoneType zoomZoneType = ZoomZoneType::Scene;
  /// The panel.
  Ref<Object> zoomZona;
  bool autoOcclusion = false;
  /// Darkens the scene behind the panel. With `autoOcclusion` it is the sprite of "zz_oclusion".
  Ref<SpriteRenderer> zoomZoneOcclusion;
  bool additiveLoad = false;
  Directions direction = Directions::left;
  /// Not beside a step tutorial.
  EventList onClickEvent;
  /// The panel's size and place when shut into the zone, and when open.
  Vec3 startScale{0}, endScale{0}, startPosition{0}, endPosition{0};

  /// The panel is open or opening.
  bool openzz = false;
  /// The panel is at rest.
  bool canClick = true;
  /// The panel has not been opened yet.
  bool first = true;
  /// How many things there are to do in the panel. With 0 it never closes by itself.
  uint32_t actionsCount = 0;
  float closingDelay = 0.5f;
  float animationDuration = 0.5f;
  /// The point in the world towards which the panel's flight bends.
  Vec3 P{0};
  std::vector<DelayedEvents> FirstOpeningEvents, zoomInStartEvents, zoomInFinishedEvents;
  std::vector<DelayedEvents> zoomOutStartEvents, zoomOutFinishedEvents, ZoomZoneFinishedEvents;

  /// Which of `scenes` the zone's author picked. The game itself reads neither.
  int arrayIdx = 0;
  std::vector<std::string> scenes;
  /// Where it leads; see ZoneTriggerFile.
  std::string ID;
  /// The destination, as it was when the zone last led there.
  std::string sceneToGo;

  Signal<> Enabled;
  Signal<> Disabled;
  bool visited = false;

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
  std::string CurrentScene() const;
  /// The point at `x` of the curve from `P0` to `P2` that bends towards `P1`.
  static Vec3 Curve(float x, Vec3 P0, Vec3 P1, Vec3 P2);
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

  /// Its panel's way, as the zone stands now.
  PanelFlight Flight() const;

  /// The panel's size and place have been taken.
  bool measured = false;
  RoutineHandle opening;
};

}  // namespace game
