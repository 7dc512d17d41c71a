#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// Objects that must be tapped in a fixed order, each a given number of times. A tap out of order, or one too many,
/// starts the sequence over.
class TqTapObjectSequence : public Component {
 public:
  struct TapObjectStruct {
    bool IsComplete() const { return tapTime >= timeToTap; }

    Ref<Object> objectToTap;
    int timeToTap = 0;
    /// At once, on every tap of it that is not wrong.
    EventList onTapEvent;
    int tapTime = 0;
  };

  std::vector<TapObjectStruct> tapObjects;
  /// Otherwise the scene calls TapObject.
  bool addTriggersAutomaticaly = false;
  bool finishMinigame = false;
  DelayedEvents onFinished, onWrongTapEvent;

  void TapObject(int index);

 private:
  void OnStart() override;
  bool WrongTap(int index) const;
  void ResetTaps();
  void CheckIfFinished();

  bool sequenceCompleted = false;
};

}  // namespace game
