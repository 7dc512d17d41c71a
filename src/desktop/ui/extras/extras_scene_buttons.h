// The buttons of the extras that name the game's minigames, hidden-object scenes and collectable scenes. They are
// still locked: a press shows the locked-content message and plays the button's animation. Each record keeps the
// scene that its button stands for.
#pragma once

#include "core/game.h"

namespace game {

struct MGButtons {
  std::string scene;
  Ref<Button> MGButton;
};

struct HOButtons {
  std::string scene;
  Ref<Button> HOButton;
};

struct CollectableButtons {
  std::string scene;
  Ref<Button> CollectableButton;
};

class ExtrasMiniGameControl : public Component {
 public:
  std::vector<MGButtons> allMGButtons;

  void OpenMGScene();
  /// Numbers the buttons of the minigames panel, so that each has a name of its own.
  void SetupButtonNames();
  void AddListenersToButtons();

 private:
  void OnStart() override;
};

class ExtrasHidenObjectControl : public Component {
 public:
  std::vector<HOButtons> allHOButtons;

  void OpenHOScene();

 private:
  void OnStart() override;
};

class ExtrasCollectablesControl : public Component {
 public:
  std::vector<CollectableButtons> allCollectablesButtons;

  void OpenCollectableScene();
  /// Numbers the buttons of the collectables panel, so that each has a name of its own.
  void SetupButtonNames();
  void AddListenersToButtons();

 private:
  void OnStart() override;
};

}  // namespace game
