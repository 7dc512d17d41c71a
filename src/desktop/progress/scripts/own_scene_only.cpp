/*
 * Sets the first child's visibility from the active scene, at start and on each change while
 * enabled.
 */
#include "desktop/progress/scripts/own_scene_only.h"

#include "engine/scene/scenes.h"

namespace game {

DESCRIBE(OwnSceneOnly, Component);

void OwnSceneOnly::OnEnable() {
  Scenes::ActiveChanged().Connect(this, [this](const std::string&, const std::string&) { Follow(); });
}

void OwnSceneOnly::OnDisable() { Scenes::ActiveChanged().Disconnect(this); }

void OwnSceneOnly::Follow() const {
  // Only the child goes inactive, so this component still hears the next change.
  if (Owner().ChildCount() > 0) Owner().Child(0)->SetActive(Scenes::ActiveName() == Owner().GetScene()->Name());
}

}  // namespace game
