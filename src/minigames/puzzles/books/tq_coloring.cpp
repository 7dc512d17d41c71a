#include "core/game.h"
#include "engine/media/audio_clip.h"
#include "engine/widgets/image.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {

/// The palette of a colouring book: which colour is chosen, and how far each has got. The scene colours the areas and
/// decides when the picture is done.
class TqColoring : public Component {
 public:
  struct Colored {
    /// Its second and third children mark it as chosen, and the third has the image that shows the progress.
    Ref<Object> obj;
    /// One for each area of this colour; they show while it is chosen.
    std::vector<Ref<Object>> selections;
    float numberOfSelected = 0;

    Ref<Object> Mark(int child) const { return ChildOrNone(obj, child); }
    void ShowMarks(bool shown) const;
  };

  std::vector<Colored> colorButtons;
  std::shared_ptr<AudioClip> selectColorSound, colorPlaceSound;

  /// An object that is no colour button clears the choice.
  void SelectButton(Ref<Object> button);
  /// An area has been given the chosen colour.
  void UpdateProgress();
  Colored* GetButton(const Ref<Object>& button);

 private:
  Routine LerpProgress() const;

  Colored* selectedBtn = nullptr;
};

DESCRIBE_RECORD(TqColoring::Colored, FIELDS(obj, selections));
DESCRIBE(TqColoring, Component, FIELDS(colorButtons, selectColorSound, colorPlaceSound),
         ACTIONS(SelectButton, UpdateProgress));

namespace {

constexpr int kChosenMark = 1, kProgressMark = 2;
constexpr float kProgressSeconds = 0.3f;

void PlayEffect(const std::shared_ptr<AudioClip>& clip) {
  if (clip && AudioManagerMobile::Instance())
    AudioManagerMobile::Instance()->PlaySound(AudioSourceType::SFX, clip, false);
}

}  // namespace

void TqColoring::Colored::ShowMarks(bool shown) const {
  for (const int child : {kChosenMark, kProgressMark}) SetActiveIfSet(Mark(child), shown);
  for (const Ref<Object>& selection : selections) SetActiveIfSet(selection, shown);
}

TqColoring::Colored* TqColoring::GetButton(const Ref<Object>& button) {
  const auto found = std::ranges::find(colorButtons, button, &Colored::obj);
  return found != colorButtons.end() ? &*found : nullptr;
}

void TqColoring::SelectButton(Ref<Object> button) {
  if (selectedBtn) selectedBtn->ShowMarks(false);
  selectedBtn = GetButton(button);
  if (!selectedBtn) return;
  PlayEffect(selectColorSound);
  selectedBtn->ShowMarks(true);
}

void TqColoring::UpdateProgress() {
  if (!selectedBtn) return;
  PlayEffect(colorPlaceSound);
  ++selectedBtn->numberOfSelected;
  StartRoutine(LerpProgress());
}

// Each step starts from the last, on whichever colour is chosen by then.
Routine TqColoring::LerpProgress() const {
  for (float timer = 0; timer < kProgressSeconds && selectedBtn; co_await EndOfFrame()) {
    timer += Time::Delta();
    const float share = Fraction(selectedBtn->numberOfSelected, static_cast<float>(selectedBtn->selections.size()));
    if (const Ref<Image> bar = ComponentOf<Image>(selectedBtn->Mark(kProgressMark))) {
      bar->SetFillAmount(Lerp(bar->fillAmount, share, Fraction(timer, kProgressSeconds)));
    }
  }
}

}  // namespace game
