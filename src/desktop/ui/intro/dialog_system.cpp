#include "desktop/ui/intro/dialog_system.h"

#include "desktop/progress/menu_options.h"
#include "desktop/ui/tutorial/tutorial_canvas.h"
#include "engine/media/audio_source.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

std::string CurrentKey() { return DialogSystem::FinishedKey(*MenuOptions::lastPlayedProfile); }

/// The tutorial's offer and its steps come over the words and take the clicks on the room for their own, so the words
/// wait for them: they would otherwise be spoken unseen, and skipped by clicks that were meant for the tutorial.
bool TutorialInTheWay() {
  const auto tutorial = TutorialCanvas::Instance();
  return tutorial && tutorial->IsShown();
}

}  // namespace

DESCRIBE(DialogSystem, Component, FIELDS(lines, videos, skip), ACTIONS(Skip),
         ACTION_AS("SkipLine", [](Self& self) { self.SkipLine(); }));

void DialogSystem::OnCreate() {
  TakeRole();
  lineNum = 0;
}

void DialogSystem::OnStart() {
  if (Preferences::GetInt(CurrentKey()) == 0) {
    playing = StartRoutine(PlayLine(lineNum));
    return;
  }
  SetActiveIfSet(skip, false);
  if (!lines.empty()) SetActiveIfSet(lines.front()->Parent(), false);
  engine::Destroy(this);
}

Routine DialogSystem::PlayLine(int i) {
  for (; i < Count(lines); i = ++lineNum) {
    while (TutorialInTheWay()) co_await NextFrame();
    if (i > 0) ShowLine(i - 1, false);
    ShowLine(i, true);
    const Ref<AudioSource> voice = lines.at(i)->Get<AudioSource>();
    co_await Seconds(voice->Length());
    ShowLine(i, false);
  }
}

void DialogSystem::SkipLine(int i) {
  if (TutorialInTheWay()) return;
  if (i >= Count(lines) - 1) return Skip();
  playing.Stop();
  ShowLine(i, false);
  ++lineNum;
  playing = StartRoutine(PlayLine(lineNum));
}

void DialogSystem::Skip() {
  Preferences::SetInt(CurrentKey(), 1);
  engine::Destroy(skip);
  engine::Destroy(&Owner());
}

void DialogSystem::ShowLine(int i, bool shown) const {
  lines.at(i)->SetActive(shown);
  videos.at(i)->SetActive(shown);
}

}  // namespace game
