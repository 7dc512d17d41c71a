/*
 * Links a scale to the events of a scene. The scale moves the objects and announces its stages
 * through signals, which OnStart connects once SetUp has handed over the loads. Tapped objects go
 * through PutObjectOnScale, which tests only how many lie there and which they are. Weight is
 * tested apart from that, in Compare, whenever the scale announces a total.
 */
#include "minigames/scenes/machine/tq_scale_weight.h"

namespace game {

DESCRIBE_RECORD(TqScaleWeight::ObjToPutOnScale, FIELDS(obj, weight, bezierAnim, originalPosition, originalParent));
DESCRIBE(TqScaleWeight, Component,
         FIELDS(objectAddLayerOrder, objectsToPut, checkIfMaxAmount, maxAmountOfObjects, checkIfCorrectObjects,
                correctScaleObjects, numbersDisplay, numbersGraphics, lampGlow, equal, more, number, onEqualWeightEvent,
                onMoreWeightEvent, onScaleResetEvent, onScaleFinishEvent, onGearMoveStart, onGearMoveEnd),
         ACTIONS(PutObjectOnScale, ResetObjectsOnScale));

void TqScaleWeight::OnStart() {
  bgSound = AddEffectsSoundUseFirst(*this);
  scale.SetUp({.loads = {objectsToPut.begin(), objectsToPut.end()},
               .numbersDisplay = numbersDisplay,
               .numbersGraphics = numbersGraphics,
               .lamps = lampGlow,
               .addLayerOrder = objectAddLayerOrder});
  scale.setOff.Connect(this, [this] { bgSound->PlayAudio(onGearMoveStart); });
  scale.landed.Connect(this, [this] { bgSound->PlayAudio(onGearMoveEnd); });
  scale.resetBegun.Connect(this, [this] { RunEventsOn(*this, onScaleResetEvent); });
  scale.weighed.Connect(this, &TqScaleWeight::Compare);
}

void TqScaleWeight::PutObjectOnScale(Ref<Object> scaleObj) {
  // With a maximum of 3, the object that makes the count 3 runs the finish events below, and a
  // fourth is turned away here.
  if (IsFull() || !scale.Accepts(scaleObj)) return;
  scale.Put(scaleObj);
  if (IsFull()) Finish();
  if (checkIfCorrectObjects && scale.LoadCount() == Count(correctScaleObjects)) {
    StartRoutine(scale.Judge(correctScaleObjects, [this] { Finish(); }));
  }
}

void TqScaleWeight::ResetObjectsOnScale() {
  if (scale.IsBusy()) return;
  MarkReset();
  scale.Reset();
}

void TqScaleWeight::Compare(int objectsWeight) {
  // For a number of 5, a total of 5 can only run the equal events and 7 only the other ones; a
  // total of 4 runs neither.
  if (equal && objectsWeight == number) RunEventsOn(*this, onEqualWeightEvent);
  if (more && objectsWeight > number) RunEventsOn(*this, onMoreWeightEvent);
}

}  // namespace game
