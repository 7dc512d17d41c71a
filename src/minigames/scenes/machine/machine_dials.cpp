#include "engine/physics/collider.h"
#include "interaction/hints/hint_list.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/scenes/machine/tq_machine_minigame.h"

namespace game {
namespace {

constexpr int kNumbers = 12;
constexpr int kDegreesPerNumber = 360 / kNumbers;

void AddHint(const TqMachineMinigame::Needle& needle) {
  if (const Ref<HintList> hints = HintList::GetList()) hints->AddToHint(needle.Dial());
}

void RemoveHint(const TqMachineMinigame::Needle& needle) {
  const Ref<HintList> hints = HintList::GetList();
  if (hints && hints->InList(needle.Dial())) hints->RemoveFromHint(needle.Dial());
}

}  // namespace

DESCRIBE_RECORD(TqMachineMinigame::Needle, FIELDS(needle, correctNumber, currentNumber, rotationTime));

Rotation TqMachineMinigame::Needle::Aim() const {
  return Rotation::AboutZ(offsetAngle - static_cast<float>(kDegreesPerNumber * currentNumber));
}

void TqMachineMinigame::SetUpNeedles() {
  if (std::erase_if(needles, [](const Needle& needle) { return !needle.Dial(); })) {
    LogError("TQ: {} has a needle without a dial", Whereabouts());
  }
  for (Needle& needle : needles) {
    // The hint goes by the scene's own number, before it is brought below twelve.
    if (!needle.IsCorrect()) AddHint(needle);
    if (!needle.Dial()->Get<Collider>()) needle.Dial()->Add<BoxCollider>();
    // A remainder keeps its sign: a dial that starts at -1 points where 11 is, yet reads as no number of the face
    // until it is turned round to 0.
    needle.currentNumber %= kNumbers;
    needle.offsetAngle = needle.needle->Angles().z;
    needle.needle->SetRotation(needle.Aim());
  }
  OnPointerEach(*this, needles, PointerEvent::Down, [this](int i) { RotateNeedle(i); }, &Needle::Dial);
}

void TqMachineMinigame::RotateNeedle(int index) {
  Needle& needle = needles.at(index);
  if (needle.isRotating || Finished()) return;
  bgSound->PlayAudio(needleSound);
  needle.isRotating = true;
  // Only a dial that leaves its number joins the hints again.
  if (needle.IsCorrect()) AddHint(needle);
  needle.currentNumber = (needle.currentNumber + 1) % kNumbers;
  if (needle.IsCorrect()) RemoveHint(needle);
  StartRoutine(RotateNeedleCo(index));
}

Routine TqMachineMinigame::RotateNeedleCo(int index) {
  Needle& needle = needles.at(index);
  BlockInput(true);
  co_await TurnTo(needle.needle, needle.Aim(), needle.rotationTime, {.endOfFrame = true});
  needle.isRotating = false;
  if (lockOnCorrectNumber && needle.IsCorrect()) needle.Dial()->Get<Collider>()->SetEnabled(false);
  BlockInput(false);
  CheckWin();
}

}  // namespace game
