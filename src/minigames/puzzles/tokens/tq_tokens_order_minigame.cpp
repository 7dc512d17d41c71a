/*
 * Runs a ring puzzle in which a tapped token glides along a closed bezier curve into an empty slot
 * beside its own. At the start the puzzle gives each token a behaviour that passes taps back to
 * it. The puzzle changes its arrangement at once and answers with points, and the behaviour then
 * walks the token through them frame by frame, so the arrangement runs ahead of the screen. On
 * arrival the behaviour reports back, and the arrangement is compared with the wanted one.
 */
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/curves/bezier_curve_animation.h"

namespace game {

struct TqTokenOrder {
  // Both token and slot count, so the win check also needs `final` to name its slots in the order
  // of `start`.
  bool operator==(const TqTokenOrder&) const = default;

  Ref<Object> token, slot;
};

struct TqSlotsOrder {
  Ref<Object> slot;
  Ref<BezierCurveTransformPathPoint> BezierPathPoint;
};

/// Tokens stand on a ring of slots. A tapped one moves to an empty slot next to it, along the curve on this object.
class TqTokensOrderMinigame : public Component {
 public:
  struct Tokens {
    Ref<Object> token;
    std::vector<DelayedEvents> onPathStart, onPathFinish;
  };

  /// The ring in order, as it begins and as it must end.
  std::vector<TqTokenOrder> start, final;
  std::vector<Tokens> tokes;
  std::vector<TqSlotsOrder> slots;
  std::vector<DelayedEvents> onFinish;

  /// A point of a glide, and what is logged as the token sets out for it.
  struct Waypoint {
    std::string note;
    Vec3 point;
  };

  /// Moves the token in the arrangement at once, and answers the points that it must pass. None when it cannot move.
  std::optional<std::vector<Waypoint>> MoveToken(const Ref<Object>& token);
  /// The token has arrived.
  void CheckFinish(const Ref<Object>& token) const;
  void FinishedGame() const;

 private:
  void OnStart() override;

  TqTokenOrder* GetNeighbourSlot(int index);
  Ref<BezierCurveTransformPathPoint> GetPoint(const Ref<Object>& slot) const;
  std::vector<Waypoint> Route(const TqBezierSegment& move) const;
  void RunFor(const Ref<Object>& token, std::vector<DelayedEvents> Tokens::* events) const;
  bool Finished() const;

  Ref<BezierCurveAnimation> curve;
  // Begins as a copy of `start`. Slots keep their places and only tokens are swapped; an empty
  // slot holds a null token.
  std::vector<TqTokenOrder> current;
};

/// What the puzzle adds to each of its tokens.
class TqTokenBehaviour : public Component {
 public:
  Ref<TqTokensOrderMinigame> puzzle;

 private:
  void OnPointerDown() override;
  Routine MoveViaCurve(std::vector<TqTokensOrderMinigame::Waypoint> points, RoutineHandle earlier);

  RoutineHandle glide;
};

DESCRIBE_RECORD(TqTokenOrder, FIELDS(token, slot));
DESCRIBE_RECORD(TqSlotsOrder, FIELDS(slot, BezierPathPoint));
DESCRIBE_RECORD(TqTokensOrderMinigame::Tokens, FIELDS(token, onPathStart, onPathFinish));
DESCRIBE(TqTokensOrderMinigame, Component, FIELDS(start, final, tokes, slots, onFinish), ACTIONS(FinishedGame));
DESCRIBE(TqTokenBehaviour, Component, FIELDS(puzzle));

namespace {

constexpr float kGlideSpeed = 10, kCloseEnough = 0.1f;

struct Way {
  bool forward;
  std::vector<int> segments;
};

/// The segments of a closed curve to whose ends a token goes, the shorter way; a tie goes forward.
Way SegmentsBetween(int first, int last, int count) {
  LogInfo("Moving from {} toward {}", first, last);
  // Steps forward round the ring. With 8 segments, 6 to 1 gives -5 + 8 = 3 against 8 - 3 = 5 the
  // other way, so the token goes forward through 6, 7, 0 and 1.
  const int ahead = last - first + (first >= last ? count : 0);
  Way way{.forward = count - ahead >= ahead, .segments = {}};
  // Going back, the walk begins one segment earlier, whose end is where `first` starts: from 1 to
  // 6 of 8 it lists 0, 7 and 6. If both are the same segment, `ahead` is the full count and the
  // way counts as backward, yet the walk starts at `first` and ends after that one.
  for (int i = !way.forward && std::abs(first - last) > 1 ? first - 1 : first;; i += way.forward ? 1 : -1) {
    way.segments.push_back(Wrap(i, count));
    if (way.segments.back() == last) return way;
  }
}

}  // namespace

void TqTokensOrderMinigame::OnStart() {
  curve = Get<BezierCurveAnimation>();
  if (!curve || curve->segments.empty()) return LogError("TQ: {} has no curve", Whereabouts());
  if (final.size() != start.size()) return LogError("TQ: {} must end with the slots it starts with", Whereabouts());
  // Taps are wired only after both checks, so later code can rely on a curve with segments and on
  // `final` being as long as `current`.
  current = start;
  for (const TqTokenOrder& place : start) {
    if (place.token) place.token->Add<TqTokenBehaviour>()->puzzle = this;
  }
}

std::optional<std::vector<TqTokensOrderMinigame::Waypoint>> TqTokensOrderMinigame::MoveToken(const Ref<Object>& token) {
  LogInfo("Selected {}", token->Name());
  const auto from = std::ranges::find(current, token, &TqTokenOrder::token);
  TqTokenOrder* to = from != current.end() ? GetNeighbourSlot(static_cast<int>(from - current.begin())) : nullptr;
  // Stays empty without a target, so one test covers both a missing neighbour and a slot without a
  // curve point, before anything has changed.
  const TqBezierSegment move = to ? TqBezierSegment{GetPoint(from->slot), GetPoint(to->slot)} : TqBezierSegment{};
  if (!move.start || !move.end) {
    LogInfo("{}", to ? "Segment is null" : "Target is null");
    return std::nullopt;
  }
  LogInfo("Segment {} to {}", move.start->Name(), move.end->Name());
  RunFor(token, &Tokens::onPathStart);
  // The target is empty, so this leaves a null token behind, and the vacated slot is open to its
  // neighbours before the glide begins.
  std::swap(from->token, to->token);
  return Route(move);
}

TqTokenOrder* TqTokensOrderMinigame::GetNeighbourSlot(int index) {
  const int count = Count(current);
  for (int i = 0; i < count; ++i) {
    // If both neighbours are empty the lower index wins: in a ring of 6, index 0 lies between 5
    // and 1 and takes 1.
    if (!current[i].token && (i == Wrap(index - 1, count) || i == Wrap(index + 1, count))) return &current[i];
  }
  return nullptr;
}

Ref<BezierCurveTransformPathPoint> TqTokensOrderMinigame::GetPoint(const Ref<Object>& slot) const {
  const auto found = std::ranges::find(slots, slot, &TqSlotsOrder::slot);
  return found != slots.end() ? found->BezierPathPoint : nullptr;
}

auto TqTokensOrderMinigame::Route(const TqBezierSegment& move) const -> std::vector<Waypoint> {
  const std::vector<BezierCurveTransformSegment>& segments = curve->segments;
  int first = 0, last = 0;
  for (int i = 0; i < Count(segments); ++i) {
    if (segments[i].startPoint == move.start) first = i;
    if (segments[i].endPoint == move.end) last = i;
  }
  const auto [forward, route] = SegmentsBetween(first, last, Count(segments));
  std::vector<Waypoint> points;
  for (const int i : route) {
    std::string note = fmt::format("{} {}", forward ? "Moving" : "Moving opposite", i);
    if (segments[i].endPoint) points.push_back({std::move(note), segments[i].endPoint->Position()});
  }
  return points;
}

void TqTokensOrderMinigame::RunFor(const Ref<Object>& token, std::vector<DelayedEvents> Tokens::* events) const {
  const auto found = std::ranges::find(tokes, token, &Tokens::token);
  if (found != tokes.end()) RunEvents((*found).*events);
}

void TqTokensOrderMinigame::CheckFinish(const Ref<Object>& token) const {
  RunFor(token, &Tokens::onPathFinish);
  if (Finished()) FinishedGame();
}

bool TqTokensOrderMinigame::Finished() const {
  // The last slot holds what remains.
  for (int i = 0; i < Count(current) - 1; ++i) {
    if (current[i] == final[i]) continue;
    LogInfo("Not same on pos {}", i);
    return false;
  }
  return true;
}

void TqTokensOrderMinigame::FinishedGame() const {
  LogInfo("ZAVRSIO SAM SE");
  RunEvents(onFinish);
}

void TqTokenBehaviour::OnPointerDown() {
  if (!puzzle) return;
  // The handle passed in is still that of the glide before, so a tap during a glide queues the
  // next one behind it.
  if (auto points = puzzle->MoveToken(&Owner())) glide = StartRoutine(MoveViaCurve(std::move(*points), glide));
}

Routine TqTokenBehaviour::MoveViaCurve(std::vector<TqTokensOrderMinigame::Waypoint> points, RoutineHandle earlier) {
  // The new points lead on from where the earlier glide ends. Without the wait, two routines would
  // move the token at once.
  if (earlier) co_await earlier;
  for (const auto& [note, point] : points) {
    LogInfo("{}", note);
    // Depth is left out of the distance; the exact point, depth included, is set after the loop.
    while (glm::distance(Vec2(Owner().Position()), Vec2(point)) > kCloseEnough) {
      Owner().SetPosition(MoveTowards(Owner().Position(), point, kGlideSpeed * Time::Delta()));
      co_await NextFrame();
    }
    Owner().SetPosition(point);
  }
  if (puzzle) puzzle->CheckFinish(&Owner());
}

}  // namespace game
