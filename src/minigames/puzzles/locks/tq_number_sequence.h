#pragma once

#include "core/game.h"
#include "story/audio/audio_manager.h"

namespace game {

/// A keypad. Its buttons either light up one by one and must make up a sequence, or write digits into a display that
/// must spell a code.
class TqNumberSequence : public Component {
 public:
  struct TqNumbersOnWrongEvents {
    float eventDelay = 0;
    EventList onWrongEvent;
  };

  struct TqNumbersCompletedEvents {
    float eventDelay = 0;
    EventList completedEvent;
  };

  /// The parent of the buttons.
  Ref<Object> numbersOnPanel;
  bool finishMinigame = false;
  float finishDelay = 0;
  AudioTypes audioType = AudioTypes::SFX;
  std::shared_ptr<AudioClip> buttonSound;
  std::vector<TqNumbersOnWrongEvents> onWrongEvents;
  std::vector<TqNumbersCompletedEvents> completedEvents;

  // A sequence
  std::vector<Ref<Object>> numberSequence;
  /// The parent of the buttons' glows.
  Ref<Object> numbersGlow;
  /// The entry is judged only once it is complete.
  bool allowWrongInput = false;

  // A code
  bool haveDisplay = false;
  /// The parents of the display's positions and of the digits' pictures.
  Ref<Object> numbersOnDisplay, numbersGraphics;
  std::string panelCombination;

  bool haveMiniPanel = false;
  /// The small copies of the positions and the pictures, or of the buttons and the glows.
  Ref<Object> numbersMiniPanel, numbersGraphicsMiniPanel;

 private:
  void OnCreate() override;
  void OnStart() override;

  void SetUpDisplay();
  void DisplayNumberInsert(int number);
  Routine FinishCheck();
  void ResetNumbers();

  void SetUpSequence();
  void NumberClick(const Ref<Object>& g);
  bool CheckIfClicked(const Ref<Object>& g) const { return Contains(clickedInex, IndexOf(numbersNormalList, g)); }
  Routine NumberOrder(Ref<Object> g);
  Routine LightUp(int index);
  bool EntryIsTheSequence() const;
  void WrongSequence();
  /// These two answer how long the fade takes.
  float FadeButton(int index, bool in) const;
  float FadeGlow(int index, bool in) const;

  void Wrong() const;
  void Win();

  Ref<AudioSource> soundEffect;
  bool canClick = true;

  /// The buttons pressed in this attempt, as positions in the two lists below.
  std::vector<int> clickedInex;
  std::vector<Ref<Object>> numbersNormalList, numbersClickedList;

  /// -1 where nothing is entered.
  std::vector<int> finalNumber;
  int currentNumIndex = 0;
  std::shared_ptr<Sprite> defaultDisplayNum, defaultMiniDisplayNum;
};

}  // namespace game
