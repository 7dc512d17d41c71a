/*
 * Holds answers in `pending` and, once a frame, hands over those whose delay has run out.
 */
#include "engine/services/service.h"

namespace engine {

void Service::CollectAnswers(float realSeconds, std::vector<std::function<void()>>& due) {
  Update(realSeconds);
  // Emptying the queue first lets the loop put back what is not yet due.
  for (Pending& answer : std::exchange(pending, {})) {
    answer.secondsLeft -= realSeconds;
    if (answer.secondsLeft > 0) {
      pending.push_back(std::move(answer));
    } else {
      due.push_back(std::move(answer.deliver));
    }
  }
}

void Service::Answer(std::function<void()> deliver) {
  if (conduct.answersTwice) pending.push_back({conduct.delay, deliver});
  pending.push_back({conduct.delay, std::move(deliver)});
}

}  // namespace engine
