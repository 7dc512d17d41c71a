#include "engine/media/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"
#include "minigames/framework/paths/tq_path_finder.h"

namespace game {

/// A dolly pushes boxes until every finish field holds one. A tap on an empty field walks it there, and a tap on a box
/// beside it pushes that. What stands on a field is its first child.
class TqGarageCleaning : public Component {
 public:
  enum class Type { Blocked, Free };

  struct Field {
    /// A blocked one may do without.
    Ref<Object> field;
    Type type = Type::Blocked;
    bool isFinish = false;
  };

  struct HintSlotBox {
    Ref<Object> box, slot;
  };

  int row = 0, col = 0;
  /// Row by row.
  std::vector<Field> field;
  /// Drawn facing down.
  Ref<Object> dolly;
  /// Seconds for a step, and for the turn with which it begins.
  float dollyMovementTime = 0.5f, dollyRotationTime = 0.25f;
  /// Each is offered once the box before it has arrived.
  std::vector<HintSlotBox> hints;
  /// `onReset` is not run.
  std::vector<DelayedEvents> onDollyMoveStart, onDollyMoveEnd, onFinish, onReset;
  std::shared_ptr<AudioClip> selectFieldSound, boxPushSound;

  void ResetScene();

 private:
  void OnStart() override;

  /// Or -1.
  int DollyIndex() const;
  Ref<Object> BoxOn(int index) const;
  /// The field one step further from `from` through `next`, if those two are neighbours and the board goes on.
  std::optional<int> Beyond(int from, int next) const;
  /// A field's node is locked while a box stands on it.
  void LockBoxedNodes();

  void Highlight(int index);
  void Release(int index) const;
  void Leave(int index) const;
  void OnFieldClick(int index);
  Routine StepDolly(Vec3 to);
  Routine MoveBox(int index, int target);
  Routine FollowPath(std::vector<int> path);
  void OfferHint() const;
  void WinCheck();

  Ref<TqSound> bgSound;
  /// One for each free field, kept from the start: a search begins where the last one left them.
  std::vector<TqNode> nodes;
  /// The field of each node, and the node of each field (-1 for a blocked one).
  std::vector<int> fieldOfNode, nodeOfField;
  /// False during a move, and for good after the win.
  bool canClick = false;
  Ref<Object> lightBox;
  int currentHint = 0;
  std::vector<std::pair<Ref<Object>, Ref<Object>>> startFields;
  Ref<Object> dollyStartParent;
  Rotation dollyStartRot;
};

namespace {

/// A box's children that mark it as placed and as pointed at.
constexpr int kMark = 1, kHighlight = 2;

Ref<SpriteRenderer> PartOf(const Ref<Object>& box, int child) {
  return ComponentOf<SpriteRenderer>(ChildOrNone(box, child));
}

void SetLit(const Ref<Object>& box, bool lit) {
  if (const auto mark = PartOf(box, kMark)) mark->SetEnabled(!lit);
  if (const auto highlight = PartOf(box, kHighlight)) highlight->color = lit ? Color::kWhite : Color::kClear;
}

void SetPlaced(const Ref<Object>& box, bool placed) {
  if (const auto mark = PartOf(box, kMark)) mark->color = Color::kWhite.WithAlpha(placed ? 1 : 0);
}

}  // namespace

DESCRIBE_ENUM(TqGarageCleaning::Type, Blocked, Free);
DESCRIBE_RECORD(TqGarageCleaning::Field, FIELDS(field, type, isFinish));
DESCRIBE_RECORD(TqGarageCleaning::HintSlotBox, FIELDS(box, slot));
DESCRIBE(TqGarageCleaning, Component,
         FIELDS(row, col, dolly, dollyMovementTime, dollyRotationTime, field, hints, onDollyMoveStart, onDollyMoveEnd,
                onFinish, onReset, selectFieldSound, boxPushSound),
         ACTIONS(ResetScene));

void TqGarageCleaning::OnStart() {
  const bool isWhole = col > 0 && Count(field) == row * col && std::ranges::all_of(field, [](const Field& each) {
                         return each.field || each.type == Type::Blocked;
                       });
  if (!isWhole || DollyIndex() < 0)
    return LogError("TQ: {} needs all its fields, and the dolly on a free one", Whereabouts());
  nodeOfField.assign(field.size(), -1);
  for (int i = 0; i < Count(field); ++i) {
    if (field[i].type == Type::Blocked) continue;
    const Ref<Object> free = field[i].field;
    nodeOfField[i] = Count(nodes);
    fieldOfNode.push_back(i);
    nodes.push_back({.Position = free->Position()});
    if (const Ref<Object> standing = TokenIn(free)) startFields.emplace_back(standing, free);
    AddPointerEntry(free, PointerEvent::Down, this, [this, i] { OnFieldClick(i); });
    AddPointerEntry(free, PointerEvent::Up, this, [this, i] { Release(i); });
    AddPointerEntry(free, PointerEvent::Enter, this, [this, i] { Highlight(i); });
    AddPointerEntry(free, PointerEvent::Exit, this, [this, i] { Leave(i); });
  }
  // The free fields beside each other, in the board's order.
  for (TqNode& node : nodes) {
    const int at = fieldOfNode[&node - nodes.data()];
    for (int other = 0; other < Count(nodes); ++other) {
      const int there = fieldOfNode[other];
      if (std::abs(there / col - at / col) + std::abs(there % col - at % col) == 1) node.neighbours.push_back(other);
    }
  }
  LockBoxedNodes();
  DropWithoutObject(*this, hints, &HintSlotBox::box);
  DropWithoutObject(*this, hints, &HintSlotBox::slot);
  dollyStartRot = dolly->WorldRotation();
  dollyStartParent = dolly->Parent();
  bgSound = AddEffectsSound(*this);
  canClick = true;
  OfferHint();
}

// The board

int TqGarageCleaning::DollyIndex() const {
  const auto holdsDolly = [this](const Field& each) {
    return dolly && each.type == Type::Free && TokenIn(each.field) == dolly;
  };
  const auto found = std::ranges::find_if(field, holdsDolly);
  return found != field.end() ? static_cast<int>(found - field.begin()) : -1;
}

Ref<Object> TqGarageCleaning::BoxOn(int index) const {
  const Ref<Object> standing = TokenIn(field[index].field);
  return standing != dolly ? standing : nullptr;
}

std::optional<int> TqGarageCleaning::Beyond(int from, int next) const {
  const int down = next / col - from / col, right = next % col - from % col;
  const int targetRow = next / col + down, targetCol = next % col + right;
  if (std::abs(down) + std::abs(right) != 1 || targetRow < 0 || targetRow >= row || targetCol < 0 || targetCol >= col) {
    return std::nullopt;
  }
  return targetRow * col + targetCol;
}

void TqGarageCleaning::LockBoxedNodes() {
  for (int node = 0; node < Count(nodes); ++node) nodes[node].isLocked = BoxOn(fieldOfNode[node]) != nullptr;
}

// Playing

void TqGarageCleaning::Highlight(int index) {
  SetLit(std::exchange(lightBox, BoxOn(index)), false);
  SetLit(lightBox, true);
}

// Only what stands alone on the field, and is neither the dolly nor the lit box.
void TqGarageCleaning::Release(int index) const {
  const Ref<Object>& place = field[index].field;
  if (place->ChildCount() == 1 && place->Child(0) != lightBox && place->Child(0) != dolly)
    SetLit(place->Child(0), false);
}

void TqGarageCleaning::Leave(int index) const {
  SetLit(lightBox, true);
  SetLit(BoxOn(index), false);
}

void TqGarageCleaning::OnFieldClick(int index) {
  Highlight(index);
  if (!canClick || index == DollyIndex()) return;
  bgSound->PlayAudio(selectFieldSound);
  if (BoxOn(index)) {
    const std::optional<int> target = Beyond(DollyIndex(), index);
    if (target && field[*target].type == Type::Free && !BoxOn(*target)) StartRoutine(MoveBox(index, *target));
    return;
  }
  std::vector<int> path = TqPathFinder::FindPath(nodes, nodeOfField[DollyIndex()], nodeOfField[index], true);
  for (int& step : path) step = fieldOfNode[step];
  if (!path.empty()) StartRoutine(FollowPath(path));
}

// The dolly turns for as long as it moves, at the pace of its own turning time: a turn slower than the step is left
// where the step ends.
Routine TqGarageCleaning::StepDolly(Vec3 to) {
  const Vec3 from = dolly->Position(), way = to - from;
  const Rotation turnedFrom = dolly->WorldRotation(), heading = Rotation::AboutZ(Degrees(std::atan2(way.x, -way.y)));
  float elapsed = 0;
  do {
    elapsed += Time::Delta();
    if (!dolly) co_return;
    dolly->SetPosition(Lerp(from, to, Fraction(elapsed, dollyMovementTime)));
    dolly->SetRotation(Lerp(turnedFrom, heading, Fraction(elapsed, dollyRotationTime)));
    co_await EndOfFrame();
  } while (elapsed < dollyMovementTime);
}

Routine TqGarageCleaning::MoveBox(int index, int target) {
  canClick = false;
  const Ref<Object> box = BoxOn(index);
  PutToken(box, field[target].field);
  PutToken(dolly, field[index].field);
  nodes[nodeOfField[target]].isLocked = true;
  nodes[nodeOfField[index]].isLocked = false;
  if (boxPushSound) bgSound->PlayAudio(boxPushSound);
  SetLit(std::exchange(lightBox, nullptr), false);
  SetPlaced(box, false);
  StartRoutine(GlideLocal(box, Vec3(0), dollyMovementTime));
  co_await StepDolly(field[index].field->Position());
  WinCheck();
}

Routine TqGarageCleaning::FollowPath(std::vector<int> path) {
  canClick = false;
  PutToken(dolly, field[path.back()].field);
  RunEvents(onDollyMoveStart);
  for (const int step : path) co_await StepDolly(field[step].field->Position());
  RunEvents(onDollyMoveEnd);
  canClick = true;
}

void TqGarageCleaning::OfferHint() const {
  if (!HintList::GetList() || !HasIndex(hints, currentHint)) return;
  const HintSlotBox& hint = hints[currentHint];
  HintList::GetList()->AddToHintObject({.obj = hint.box, .targeting = true, .targetName = hint.slot->Name()});
}

void TqGarageCleaning::WinCheck() {
  // One hint at a time: the next is offered in the check in which its forerunner's box arrives, even when its own box
  // stands in place already.
  if (HasIndex(hints, currentHint) && hints[currentHint].box->Parent() == hints[currentHint].slot) {
    if (HintList::GetList()) HintList::GetList()->RemoveFromHint(hints[currentHint].box);
    ++currentHint;
    OfferHint();
  }

  bool won = true;
  for (int i = 0; i < Count(field); ++i) {
    if (field[i].type != Type::Free || !field[i].isFinish) continue;
    SetPlaced(BoxOn(i), true);
    won = won && BoxOn(i);
  }
  canClick = !won;
  if (won) RunEvents(onFinish);
}

void TqGarageCleaning::ResetScene() {
  if (!canClick) return;
  MarkReset();
  dolly->SetParent(dollyStartParent);
  dolly->SetLocalPosition(Vec3(0));
  dolly->SetRotation(dollyStartRot);
  for (const auto& [standing, place] : startFields) {
    if (!standing || standing == dolly) continue;
    standing->SetParent(place);
    standing->SetLocalPosition(Vec3(0));
    for (const int part : {kMark, kHighlight}) {
      if (const auto sprite = PartOf(standing, part)) {
        sprite->SetEnabled(true);
        sprite->color = Color::kClear;
      }
    }
  }
  LockBoxedNodes();
  if (HintList::GetList()) HintList::GetList()->HintObjects.clear();
  currentHint = 0;
  OfferHint();
}

}  // namespace game
