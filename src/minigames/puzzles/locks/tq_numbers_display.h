#pragma once

#include "core/game.h"
#include "story/audio/audio_source_type.h"

namespace game {

/// One digit of a TqNumbersDisplay. Either button may be missing.
struct InputButtons {
  Ref<Object> increaseButton, decreaseButton;
  Ref<Object> numberImage;
  int value = 0;
};

/// A combination lock whose digits are stepped up and down until they spell the code.
class TqNumbersDisplay : public Component {
 public:
  struct TqNumbersCompletedEvents {
    float eventDelay = 0;
    EventList completedEvent;
  };

  /// The digits, in the code's order.
  std::vector<InputButtons> ammountOfNumbers;
  std::string panelCombination;
  /// Child v is the picture of the value v.
  Ref<Object> numbersGraphics;
  /// Each digit has such a parent of its own.
  bool customNumbersGraphics = false;
  std::vector<Ref<Object>> customNumbersGraphicsList;

  bool addNumbersToHint = false;
  AudioSourceType audioSourceType = AudioSourceType::SFX;
  std::shared_ptr<AudioClip> buttonSound;
  bool finishMinigame = false;
  float finishDelay = 0;
  std::vector<TqNumbersCompletedEvents> completedEvents;

  // Up to two small copies, whose children mirror the digits
  Ref<Object> numbersMiniPanel, additionalNumbersMiniPanel;
  Ref<Object> numbersGraphicsMiniPanel, numbersGraphicsAdditionalMiniPanel;
  bool customNumbersGraphicsMini = false;
  std::vector<Ref<Object>> customNumbersGraphicsMiniList;
  /// Shown once the lock is open.
  std::vector<Ref<Object>> numbersGlowMiniPanel;
  /// Scenes may set it; nothing reads it.
  bool additionalPanel = false;

  void IncreaseNumber(int index) { Step(index, 1); }
  void DecreaseNumber(int index) { Step(index, -1); }

 private:
  void OnCreate() override;
  void OnStart() override;

  void Step(int index, int step);
  void CheckCombination(int id);
  void SetNumber(int id) const;
  /// -1 when all are right.
  int FirstWrongDigit() const;
  std::vector<Ref<Object>> Buttons() const;
  void SetHint() const;
  void Win() const;

  Ref<AudioSource> soundEffect;
  /// The values run from 0 to one below this.
  int maxNumber = 0;
};

}  // namespace game
