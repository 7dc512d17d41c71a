// What nearly every puzzle does. All of it is safe in a scene without a camera controller or a minigame.
#pragma once

#include "core/camera/camera_controller.h"
#include "engine/input/event_trigger.h"
#include "engine/media/audio_clip.h"
#include "minigames/framework/delayed_events.h"
#include "story/audio/tq_sound.h"

namespace game {

/// Calls `react` with an element's index when `event` happens on its object. `objectOf` finds that in the element.
template <class List, class Project = std::identity>
void OnPointerEach(Component& puzzle, const List& list, PointerEvent event, const std::function<void(int)>& react,
                   Project objectOf = {}) {
  for (int i = 0; i < Count(list); ++i) {
    const Ref<Object> object = std::invoke(objectOf, list[i]);
    if (object) AddPointerEntry(object, event, &puzzle, [react, i] { react(i); });
    if (!object) LogError("TQ: {} has no object for entry {}", puzzle.Whereabouts(), i);
  }
}

/// Takes the elements that have no object out of the list, and says so.
template <class Element, class Project>
void DropWithoutObject(const Component& puzzle, std::vector<Element>& list, Project objectOf) {
  const size_t dropped = std::erase_if(list, [&](const Element& each) { return !std::invoke(objectOf, each); });
  if (dropped > 0) LogError("TQ: {} has no object for {} of its entries", puzzle.Whereabouts(), dropped);
}

/// The first element that has this object. Without one it is null, and an error is logged.
template <class Element, class Project>
Element* EntryOf(const Component& puzzle, std::vector<Element>& list, const Ref<Object>& object, Project objectOf) {
  const auto found = std::ranges::find(list, object, objectOf);
  if (object && found != list.end()) return &*found;
  LogError("TQ: {} has no entry for {}", puzzle.Whereabouts(), object ? object->Name() : "a missing object");
  return nullptr;
}

/// The puzzle's own way to the effects channel.
inline Ref<TqSound> AddEffectsSound(const Component& puzzle) { return puzzle.Owner().Add<TqSound>(); }
/// Adds a sound all the same, but plays through the object's first: one that the scene placed there, now on the
/// effects channel.
inline Ref<TqSound> AddEffectsSoundUseFirst(const Component& puzzle) {
  AddEffectsSound(puzzle);
  const Ref<TqSound> first = puzzle.Owner().Get<TqSound>();
  first->audioType = AudioSourceType::SFX;
  return first;
}

/// A switch, not a counter: the first to lower it drops it, so a puzzle keeps a flag of its own too.
inline void BlockInput(bool on) { CameraController::BlockInput(on); }

/// The pause menu or the description panel is up.
bool MinigameIsPaused();
/// The player has used the reset.
void MarkReset();
void FinishMinigame();
void FinishMinigameAfter(float seconds);

/// Events for becoming, and for ceasing to be, correct. Each list runs once for each change.
struct Correctness {
  /// Answers `correct`. The events go to the current minigame, or else to `puzzle`.
  bool Update(bool correct, Component& puzzle, const std::vector<DelayedEvents>& onCorrect,
              const std::vector<DelayedEvents>& onWrong);

  bool isCorrect = false;
};

}  // namespace game
