#include "engine/animation/animator.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// An order of objects, to be picked by the player or stepped through by the scene. Each use keeps its own place, and
/// stays at the end once it is there: `onFinish` can fire again.
class TqSequence : public Component {
 public:
  std::vector<Ref<Object>> sequenceList;
  std::vector<EventsToInvoke> onWrong, onFinish;

  /// A wrong pick starts over. Until the first frame no object is expected, so every pick is wrong.
  void SequenceCheck(Ref<Object> piece) {
    if (piece != correctObject) {
      correctObjectPositionInList = 0;
      correctObject = sequenceList.at(0);
      RunEventsOn(*this, onWrong);
    } else if (correctObjectPositionInList + 1 < Count(sequenceList)) {
      correctObject = sequenceList[++correctObjectPositionInList];
    } else {
      RunEventsOn(*this, onFinish);
    }
  }

  /// Sets a trigger on the next object's animator.
  void TurnOnNextInsequence(const std::string& animationTrigger) {
    if (counter >= Count(sequenceList)) return RunEventsOn(*this, onFinish);
    sequenceList[counter++]->Get<Animator>()->SetTrigger(animationTrigger);
  }

 private:
  /// Both uses begin on the first frame, also after calls made before it.
  void OnStart() override {
    counter = correctObjectPositionInList = 0;
    correctObject = sequenceList.at(0);
  }

  int correctObjectPositionInList = 0;
  Ref<Object> correctObject;
  int counter = 0;
};

DESCRIBE(TqSequence, Component, FIELDS(sequenceList, onWrong, onFinish), ACTIONS(SequenceCheck, TurnOnNextInsequence));

}  // namespace game
