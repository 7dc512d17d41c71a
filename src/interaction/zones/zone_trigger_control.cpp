// What a zone is, and what a tap on it does.
#include "interaction/zones/zone_trigger_control.h"

#include "core/edition/desktop_front_end.h"
#include "core/edition/either_edition.h"
#include "core/edition/zone_trigger_file.h"
#include "core/launch/game_manager_mobile.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "interaction/hand/hand_control.h"
#include "interaction/taps/tutorial_gate.h"
#include "minigames/framework/minigame.h"
#include "story/audio/audio_manager_mobile.h"
#include "ui/tutorials/tutorial_manager.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

// The member's name is pasted into the lambda, so each action runs the list of the zone it is
// called on.
#define RUNS(name, events) ACTION_AS(name, [](Self& zone) { RunEventsOn(zone, zone.events); })

namespace game {
namespace {

/// Of all zones tapped within this time, only the first acts.
constexpr float kTapWindow = 0.1f;
constexpr float kHintIconSeconds = 1.5f;
// The direction icons take 0 to 7, so a zoom zone with icons needs a list of at least nine.
constexpr int kZoomIcon = 8;

// The tag a direction zone gets, and its place in `iconsForHint`. That place differs from the
// enum's value: left is 0 in Directions but has icon 2.
struct Exit {
  std::string_view tag;
  int icon;
};

/// By Directions.
constexpr std::array<Exit, 8> kExits{{{"DirectionLeft", 2},
                                      {"DirectionRight", 3},
                                      {"DirectionForward", 0},
                                      {"DirectionBackward", 1},
                                      {"DirectionForwardRight", 4},
                                      {"DirectionForwardLeft", 5},
                                      {"DirectionBackwardRight", 7},
                                      {"DirectionBackwardLeft", 6}}};

// The enum's value is the index, so kExits has to follow the order of Directions.
const Exit& ExitTo(Directions direction) { return kExits.at(static_cast<size_t>(direction)); }

// An active TutorialManager holds back taps only while there is a current minigame; without one,
// only a loading scene does.
bool TapsAreIgnored() {
  const auto minigame = Minigame::CurrentMinigame();
  return GameManagerMobile::IsLoadingScene() ||
         (minigame && (minigame->pause || minigame->uiPause || *TutorialManager::isActive));
}

void HideHoverBox() {
  if (const auto hand = HandControl::Instance()) hand->HideHoverBox();
}

}  // namespace

DESCRIBE_ENUM(ZoneType, none, zoomZone, direction);
DESCRIBE_ENUM(ZoomZoneType, Scene, Panel);
DESCRIBE_ENUM(Directions, left, right, forward, backward, forwardright, forwardleft, backwardright, backwardleft);
DESCRIBE_RECORD(ZoneTriggerControl::CameraSettings, FIELDS(zoomOut, zoomOutTime, canZoom, canMove));
DESCRIBE(ZoneTriggerControl, Component,
         FIELDS(iconsForHint, cameraSettings, zoneType, zoomZoneType, zoomZona, autoOcclusion, zoomZoneOcclusion,
                additiveLoad, direction, onClickEvent, canClick, actionsCount, closingDelay, animationDuration, P,
                FirstOpeningEvents, zoomInStartEvents, zoomInFinishedEvents, zoomOutStartEvents, zoomOutFinishedEvents,
                ZoomZoneFinishedEvents, arrayIdx, scenes, ID),
         ACTIONS(Open, OpenInstant, Close, CloseInstant, ActionFinished, ActivateHintImage, DeactivateHintImage,
                 SavePickedScene),
         RUNS("ExecuteOpenEvents", FirstOpeningEvents), RUNS("ExecuteEventsZoomInStart", zoomInStartEvents),
         RUNS("ExecuteEventsZoomInFinished", zoomInFinishedEvents),
         RUNS("ExecuteEventsZoomOutStart", zoomOutStartEvents),
         RUNS("ExecuteEventsZoomOutFinished", zoomOutFinishedEvents),
         RUNS("ExecuteFinishingEvents", ZoomZoneFinishedEvents));

void ZoneTriggerControl::OnCreate() {
  first = true;
  visited = false;
  // The sprite found here replaces one set in the zone's own data.
  if (autoOcclusion) zoomZoneOcclusion = ComponentOf<SpriteRenderer>(FindObject("zz_oclusion"));
  if (cameraSettings.zoomOut) cameraSettings.canZoom = cameraSettings.canMove = false;
  if (zoneType == ZoneType::zoomZone) Owner().SetTag("ZoomZone");
  if (zoneType == ZoneType::direction) Owner().SetTag(std::string(ExitTo(direction).tag));
}

// The open pose is read off the panel as it stands, so nothing may have shrunk it before. Until
// `measured` is set the scales are still zero and BeginOpening refuses. A zone without a panel
// gets only its icon and its destination.
void ZoneTriggerControl::OnStart() {
  hintIcon = ComponentOf<SpriteRenderer>(ChildOrNone(&Owner(), 0));
  SetHintIcon();
  ReadDestination();
  if (!zoomZona) return;
  startPosition = Owner().Position();
  endPosition = zoomZona->Position();
  endScale = zoomZona->LocalScale();
  startScale = endScale / PanelFlight::kClosedSize;
  measured = true;
  openzz = false;
  LogInfo("false");
}

void ZoneTriggerControl::OnDisable() {
  // Otherwise a zone switched off within the tap window could keep the first place and hold back
  // those tapped after it.
  LeaveTapList();
  Disabled.Emit();
}

void ZoneTriggerControl::SetHintIcon() const {
  // With icons set, any zone but a `none` one needs a first child with a sprite renderer.
  if (iconsForHint.empty() || zoneType == ZoneType::none) return;
  hintIcon->sprite = iconsForHint.at(zoneType == ZoneType::zoomZone ? kZoomIcon : ExitTo(direction).icon);
}

Routine ZoneTriggerControl::FlashHintImage() {
  // The icon appears after 1.5 seconds and goes after another 1.5, about 3 seconds after the call.
  co_await Seconds(kHintIconSeconds);
  Owner().Child(0)->SetActive(true);
  co_await Seconds(kHintIconSeconds);
  DeactivateHintImage();
}

void ZoneTriggerControl::DeactivateHintImage() {
  if (Owner().ChildCount() > 0) Owner().Child(0)->SetActive(false);
}

// The destination

void ZoneTriggerControl::ReadDestination() {
  ZoneTriggerFile::LoadZoneTrigger();
  // The scene's name is part of the key, so zones of the same name in two scenes have separate
  // records. The loop runs to the end, so the last matching record wins; with no match `ID` stays
  // as it was.
  const std::string key = Name() + CurrentScene();
  for (const std::string& record : *ZoneTriggerFile::savedZoneTriggers) {
    if (ZoneTriggerFile::KeyOf(record) == key) ID = record;
  }
}

void ZoneTriggerControl::SavePickedScene(const std::string& zoneId) {
  ID = zoneId;
  ZoneTriggerFile::SaveZoneTriggers(zoneId);
}

std::string ZoneTriggerControl::GetSceneToGo() const {
  // Everything after the first star is the scene: "Door*04_02_hall" gives "04_02_hall". Without a
  // star the result is empty.
  const size_t star = ID.find('*');
  return star == std::string::npos ? "" : ID.substr(star + 1);
}

std::string ZoneTriggerControl::CurrentScene() const { return Scenes::ActiveName(); }

std::string ZoneTriggerControl::HoverLabel(const std::string& sceneName) {
  const std::vector<std::string> parts = Split(sceneName, '_');
  std::string label;
  // The third part is taken, or the last one if there are fewer: "hall_kitchenDoor" has two parts,
  // min(1, 2) picks "kitchenDoor", and the label becomes "Kitchen Door". Every capital after the
  // first letter gets a space, so "TVRoom" reads "T V Room".
  for (const char letter : parts[std::min(Count(parts) - 1, 2)]) {
    if (!label.empty() && letter >= 'A' && letter <= 'Z') label += ' ';
    label += letter;
  }
  return label.replace(0, 1, Uppercase(label.substr(0, 1)));
}

void ZoneTriggerControl::OnPointerEnter() {
  const auto hand = HandControl::Instance();
  if (hand && zoneType == ZoneType::direction) hand->ShowHoverBox(HoverLabel(GetSceneToGo()));
}

void ZoneTriggerControl::OnPointerExit() {
  if (zoneType == ZoneType::direction) HideHoverBox();
}

// A tap

void ZoneTriggerControl::OnPointerDown() {
  // Empty references go first, since one at the front would keep every later zone from being the
  // first.
  std::erase(*openedZZs, Ref<ZoneTriggerControl>());
  if (TapsAreIgnored() || Contains(*openedZZs, Ref<ZoneTriggerControl>(this))) return;
  openedZZs->emplace_back(this);
  StartRoutine(WaitOutTapWindow());
}

// The place in the list decides, not the timer. If A is tapped at 0 s and B at 0.05 s, A answers
// at 0.1 s, B finds itself second at 0.15 s and leaves, and A leaves at 0.2 s or later. Had A left
// right after answering, B would have been first and acted too.
Routine ZoneTriggerControl::WaitOutTapWindow() {
  co_await Seconds(kTapWindow);
  if (IndexOf(*openedZZs, Ref<ZoneTriggerControl>(this)) == 0) {
    AnswerTap();
    // It keeps its place until the zones that were tapped just after it have lost, and while its panel opens.
    co_await Seconds(kTapWindow);
    while (opening) co_await NextFrame();
  }
  LeaveTapList();
}

bool ZoneTriggerControl::LeadsAway() const {
  return zoneType == ZoneType::direction || (zoneType == ZoneType::zoomZone && zoomZoneType == ZoomZoneType::Scene);
}

void ZoneTriggerControl::AnswerTap() {
  // The gate comes before everything else because it may move the tutorial on, and a refused tap
  // must leave no trace: no sound, no click events, no scene change.
  const TutorialVerdict verdict = PassTutorialGate(Name());
  if (verdict == TutorialVerdict::refused) return;
  // A free verdict isn't enough: a mobile tutorial that exists but isn't playing also gives one,
  // and it too keeps the click events and the sound from running.
  const bool isPlain = verdict == TutorialVerdict::free && !TutorialProgressMobile::Instance();

  HideHoverBox();
  if (isPlain) onClickEvent.Invoke();
  if (const auto desktop = DesktopHud::Current()) desktop->ActivateInventoryImages();
  if (const auto audio = AudioManagerMobile::Instance(); audio && isPlain) audio->PlayZoomZoneOpenSound();

  if (LeadsAway()) {
    // Only a mobile step asks for the active edition's record, which may be none; every other
    // verdict writes to the desktop one.
    HiddenObjectVisit* visit =
        verdict == TutorialVerdict::mobileStep ? edition::ActiveHoInfo() : &*DesktopGame::activeHoInfo;
    if (visit) *visit = {{false, Name()}};
    StartRoutine(ChangeScene());
  } else if (zoneType == ZoneType::zoomZone) {
    // A tap that counted as a tutorial step doesn't open the panel here, but the hint goes either
    // way.
    if (verdict == TutorialVerdict::free) Open();
    DeactivateHintImage();
  }
  // This looks at `direction` alone, whatever the zone's type.
  if (direction == Directions::backward) SetColliderEnabled(&Owner(), false);
}

Routine ZoneTriggerControl::ChangeScene() {
  co_await Seconds(0);
  // The destination is read at this moment, so one picked by SavePickedScene since the start
  // counts.
  sceneToGo = GetSceneToGo();
  if (!Scenes::Exists(sceneToGo))
    co_return LogError("The zone {} leads to \"{}\", which is no scene", Name(), sceneToGo);
  // An additive load returns here, so HandControl::LetGo runs only when the scene is replaced.
  if (additiveLoad) co_return edition::LoadSceneAdditive(sceneToGo);
  edition::LoadScene(sceneToGo);
  HandControl::LetGo();
  HideHoverBox();
}

}  // namespace game
