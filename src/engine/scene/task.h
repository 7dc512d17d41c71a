#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// A started routine as the scheduler sees it: its chain of frames and what the innermost one waits for.
class Task : public Entity {
 public:
  enum class Phase { FixedStep, Update, EndOfFrame };

  static RoutineHandle Start(Component& host, Routine routine);
  static void StopAllOf(const Component& host);
  /// Resumes the routines of `phase` whose waits are over, in the order in which those waits began.
  static void ResumeDue(Phase phase);
  /// Frees the routines that have ended. Not while one is running.
  static void ReleaseEnded();

  Task(Component& host, Routine routine);
  void Stop();

 private:
  friend struct Pause;

  void Park(Pause wait, std::coroutine_handle<> frame);
  bool HasLostAnOwner() const;
  bool IsDue() const;
  void ResumeIfDue();
  void Step();
  void WakeFollowers();

  Ref<Component> host;
  Routine root;
  Routine::Frame innermost;
  Pause pause;
  int64_t pausedInFrame = 0;
  /// Tells the present wait from earlier ones that are still listed.
  uint64_t ticket = 0;
  std::vector<Ref<Task>> followers;
};

}  // namespace engine
