/*
 * Runs the coroutines that components host. Start steps a routine at once up to its first pause;
 * each pause parks the task in the list of its phase, and ResumeDue steps those whose wait is
 * over. Stopping a task only expires it, and ReleaseEnded frees it later, as a routine may stop
 * itself while its frame runs.
 */
#include "engine/scene/task.h"

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/fault.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Frame times are floats, so their sum can miss a deadline by a hair.
constexpr double kTimeSlack = 1e-6;

struct Waiting {
  Ref<Task> task;
  // Matches the task's own ticket only while this wait lasts. A task woken early from wait 4 that
  // parks again gets 5, so the entry with 4 is stale.
  uint64_t ticket;
};

struct Scheduler {
  // Held by pointer, so that the addresses in byHost stay good when the vector grows.
  std::vector<std::unique_ptr<Task>> tasks;
  /// The routines of each host by its id, until they are freed, so that stopping those of one host searches no others.
  std::unordered_multimap<uint64_t, Task*> byHost;
  std::array<std::vector<Waiting>, 3> waiting;
  Task* running = nullptr;
  bool anyEnded = false;

  std::vector<Waiting>& WaitingFor(Task::Phase phase) { return waiting.at(static_cast<size_t>(phase)); }
};

PerRun<Scheduler> scheduler;

Task::Phase PhaseOf(Pause::Kind kind) {
  if (kind == Pause::Kind::EndOfFrame) return Task::Phase::EndOfFrame;
  return kind == Pause::Kind::FixedStep ? Task::Phase::FixedStep : Task::Phase::Update;
}

}  // namespace

void RoutineHandle::Stop() const {
  if (task) static_cast<Task*>(task.GetEntity())->Stop();
}

void Pause::await_suspend(std::coroutine_handle<> frame) { scheduler->running->Park(std::move(*this), frame); }

Task::Task(Component& host, Routine routine) : host(&host), root(std::move(routine)), innermost(root.frame) {}

RoutineHandle Task::Start(Component& host, Routine routine) {
  Task* task = scheduler->tasks.emplace_back(std::make_unique<Task>(host, std::move(routine))).get();
  // Listed before the first step, so that a routine which stops all those of its host also finds
  // itself.
  scheduler->byHost.emplace(AnyRef(&host).Id(), task);
  host.hasHostedRoutines = true;
  task->Step();
  return RoutineHandle(task);
}

void Task::StopAllOf(const Component& host) {
  if (!host.hasHostedRoutines) return;
  const auto [first, end] = scheduler->byHost.equal_range(AnyRef(&host).Id());
  for (auto hosted = first; hosted != end; ++hosted) hosted->second->Stop();
}

void Task::ResumeDue(Phase phase) {
  std::vector<Waiting>& waiting = scheduler->WaitingFor(phase);
  const auto isStale = [](const Waiting& entry) { return !entry.task || entry.task->ticket != entry.ticket; };
  // Waits that begin during the loop are appended past `count` and left for the next call. They
  // may also move the vector, hence the index.
  for (size_t i = 0, count = waiting.size(); i < count; ++i) {
    if (!isStale(waiting[i])) waiting[i].task->ResumeIfDue();
  }
  std::erase_if(waiting, isStale);
}

void Task::ReleaseEnded() {
  if (!std::exchange(scheduler->anyEnded, false)) return;
  std::erase_if(scheduler->tasks, [](const std::unique_ptr<Task>& task) {
    if (task->IsAlive()) return false;
    const auto [first, end] = scheduler->byHost.equal_range(task->host.Id());
    // A host can have several routines under its id, so the entry is told by its task.
    const auto listed = std::find_if(first, end, [&](const auto& entry) { return entry.second == task.get(); });
    if (listed != end) scheduler->byHost.erase(listed);
    return true;
  });
}

void Task::Stop() {
  Expire();
  scheduler->anyEnded = true;
}

void Task::Park(Pause wait, std::coroutine_handle<> frame) {
  pause = std::move(wait);
  pausedInFrame = Time::Frame();
  // The frame that paused may lie several calls below the root, and Step resumes it directly.
  innermost = Routine::Frame::from_address(frame.address());
  scheduler->WaitingFor(PhaseOf(pause.kind)).push_back({this, ++ticket});
  // The other task wakes this one as it finishes, without waiting for the next Update.
  if (pause.other) static_cast<Task*>(pause.other.task.GetEntity())->followers.emplace_back(this);
}

bool Task::HasLostAnOwner() const {
  // Goes from the innermost frame out through its callers: if any belongs to an object that has
  // gone, the whole chain must not be resumed.
  for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller) {
    if (frame.promise().isMember && !frame.promise().self) return true;
  }
  return !host;
}

bool Task::IsDue() const {
  using enum Pause::Kind;
  if (pause.kind == EndOfFrame || pause.kind == FixedStep) return true;
  // These waits last into another frame, even one of zero seconds. Fixed steps are exempt above,
  // since several can fall in one frame.
  if (pausedInFrame == Time::Frame()) return false;
  switch (pause.kind) {
    case ScaledTime:
      // A deadline of 0.3 counts as met at 0.2999995, because the slack adds 0.000001.
      return Time::Now() + kTimeSlack >= pause.until;
    case RealTime:
      return Time::RealNow() + kTimeSlack >= pause.until;
    case Condition:
      return pause.condition();
    case OtherRoutine:
      return !pause.other;
    default:
      return true;
  }
}

void Task::ResumeIfDue() {
  if (HasLostAnOwner()) return Stop();
  std::optional<bool> due;
  Guarded(host.Get(), "a routine's wait", [&] { due = IsDue(); });
  // Still empty when the condition threw; the routine then ends rather than fail again every
  // frame.
  if (!due.has_value()) return Stop();
  // The condition is the game's code and may itself have stopped this task.
  if (*due && IsAlive()) Step();
}

void Task::Step() {
  const Component* culprit = host.Get();
  // Steps nest, as a routine may start another, so the outer one is put back afterwards for its
  // own next pause.
  Task* const interrupted = std::exchange(scheduler->running, this);
  innermost.resume();
  scheduler->running = interrupted;
  if (!root.frame.done()) return;

  // Must come before WakeFollowers: IsDue takes a wait for this task as over only once the
  // reference to it is empty.
  Stop();
  Guarded(culprit, "a routine", [&] { root.await_resume(); });
  WakeFollowers();
}

void Task::WakeFollowers() {
  for (const Ref<Task>& follower : followers) {
    // Asked rather than stepped outright: a follower that paused in this very frame stays parked
    // until a later one.
    if (follower) follower->ResumeIfDue();
  }
}

}  // namespace engine
