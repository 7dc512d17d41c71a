#pragma once

#include "minigames/framework/chores/puzzle.h"

namespace game {

/// A statue whose parts each fade through several pictures. A part locks on its final one.
class TqAnubis : public Component {
 public:
  struct Part {
    bool IsSolved() const { return finalPart && finalPart->IsActive(); }
    /// The picture after the one that is shown.
    Ref<Object> Next() const;

    std::vector<Ref<Object>> parts;
    Ref<Object> finalPart;
    /// After every fade, of any part, while this one is solved.
    EventList onPartFinished;
  };

  std::vector<Part> anubisParts;
  std::vector<DelayedEvents> onFinishEvents;
  std::shared_ptr<AudioClip> clickSound;

  void PlayClick() const { bgSound->PlayAudio(clickSound); }
  void CheckFinished();

 private:
  void OnStart() override;
  void SetUpPart(int index);

  Ref<TqSound> bgSound;
};

/// What the statue puts on each picture to hear its taps.
class PartBehaviour : public Component {
 public:
  static constexpr float FADE_DURATION = 1;
  /// One lock for all pictures: during a fade, and for good once the statue is solved.
  static inline PerRun<bool> blocked;

  Ref<TqAnubis> game;
  /// Its place in the statue's list.
  int part = -1;

  void Transition(Ref<Object> oldObj, Ref<Object> newObj);

 private:
  void OnPointerDown() override;
  Routine FadeColorOut(Ref<SpriteRenderer> img);
};

}  // namespace game
