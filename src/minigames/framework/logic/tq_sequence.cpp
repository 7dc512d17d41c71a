#include "engine/animation/animator.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// An order of objects, to be picked by the player or stepped through by the scene. Each use keeps its own place, and
/// stays at the end once it is there: `onFinish` can fire again.
class TqSequence : public Component {
 public:
  std::vector<Ref<Object>> sequenceList;
  std::vector<EventsToInvoke> onWrong, onFinish;

  /// A wrong pick starts over.
  void SequenceCheck(Ref<Object> piece) {
    if (piece != sequenceList.at(correctObjectPositionInList)) {
      correctObjectPositionInList = 0;
      RunEventsOn(*this, onWrong);
    } else if (correctObjectPositionInList + 1 < Count(sequenceList)) {
      ++correctObjectPositionInList;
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
  int correctObjectPositionInList = 0;
  int counter = 0;
};

DESCRIBE(TqSequence, Component, FIELDS(sequenceList, onWrong, onFinish), ACTIONS(SequenceCheck, TurnOnNextInsequence));

}  // namespace game
