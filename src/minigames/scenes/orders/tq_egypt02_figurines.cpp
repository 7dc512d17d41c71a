#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"

namespace game {
namespace {

void SwapAcross(Object& a, Object& b) {
  const Vec3 first = a.Position(), second = b.Position();
  a.SetPosition({second.x, first.y, first.z});
  b.SetPosition({first.x, second.y, second.z});
}

}  // namespace

/// A row of jars. Two that are tapped one after the other trade places, until the row is in order.
class TqEgypt02Figurines : public Component {
 public:
  struct CoverObject {
    /// What is tapped and moved.
    Ref<Object> coverObject;
    // These may be none. The anchor moves along, provided that the other jar has one too.
    Ref<Object> coverSelectGlowObject, visualAnchorObject;
  };

  /// From left to right; it follows the swaps.
  std::vector<CoverObject> coversStartingOrder;
  std::vector<Ref<Object>> coversCorrectOrder;
  std::vector<DelayedEvents> finishedEvents;
  bool invokeParallel = true;
  std::shared_ptr<AudioClip> selectSound, swapSound;

  void SelectJar(Ref<Object> jar);
  void DeselectJar();
  /// With the selected one.
  void SwitchPlaces(Ref<Object> jar);

 private:
  void OnCreate() override;

  /// Null when it is none of the row.
  CoverObject* CoverOf(const Ref<Object>& jar);
  void CheckWin();

  Ref<Object> selectedJar;
  Ref<TqSound> bgSound;
};

DESCRIBE_RECORD(TqEgypt02Figurines::CoverObject, FIELDS(coverObject, coverSelectGlowObject, visualAnchorObject));
DESCRIBE(TqEgypt02Figurines, Component,
         FIELDS(coversStartingOrder, coversCorrectOrder, invokeParallel, finishedEvents, selectSound, swapSound),
         ACTIONS(SelectJar, DeselectJar, SwitchPlaces));

void TqEgypt02Figurines::OnCreate() {
  bgSound = AddEffectsSound(*this);
  if (coversStartingOrder.size() != coversCorrectOrder.size())
    LogError("TQ: {} has two orders of different lengths", Whereabouts());
}

TqEgypt02Figurines::CoverObject* TqEgypt02Figurines::CoverOf(const Ref<Object>& jar) {
  const auto cover = std::ranges::find(coversStartingOrder, jar, &CoverObject::coverObject);
  return jar && cover != coversStartingOrder.end() ? &*cover : nullptr;
}

void TqEgypt02Figurines::SelectJar(Ref<Object> jar) {
  if (!CoverOf(jar)) return LogError("TQ: {} was given a jar that is not in its row", Whereabouts());
  if (selectedJar) return selectedJar == jar ? DeselectJar() : SwitchPlaces(jar);
  bgSound->PlayAudio(selectSound);
  selectedJar = jar;
  SetActiveIfSet(CoverOf(jar)->coverSelectGlowObject, true);
}

void TqEgypt02Figurines::DeselectJar() {
  if (const CoverObject* cover = CoverOf(std::exchange(selectedJar, nullptr)))
    SetActiveIfSet(cover->coverSelectGlowObject, false);
}

void TqEgypt02Figurines::SwitchPlaces(Ref<Object> jar) {
  CoverObject *a = CoverOf(selectedJar), *b = CoverOf(jar);
  if (!a || !b) return;
  if (a->visualAnchorObject && b->visualAnchorObject) {
    bgSound->PlayAudio(swapSound);
    SwapAcross(*a->visualAnchorObject, *b->visualAnchorObject);
  }
  SwapAcross(*selectedJar, *jar);
  std::swap(*a, *b);
  DeselectJar();
  CheckWin();
}

void TqEgypt02Figurines::CheckWin() {
  if (!std::ranges::equal(coversStartingOrder, coversCorrectOrder, {}, &CoverObject::coverObject)) return;
  // Only the box that takes a cover's taps is switched off; a collider of another shape stays as it is.
  for (const CoverObject& cover : coversStartingOrder) {
    if (const auto box = ComponentOf<BoxCollider>(cover.coverObject)) box->SetEnabled(false);
  }
  RunEventsOn(*this, finishedEvents, invokeParallel);
}

}  // namespace game
