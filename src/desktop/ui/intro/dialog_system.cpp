/*
 * Runs the lines in order, each for as long as its voice clip, with lineNum shared between the
 * running routine and the skips. OnStart plays only if the profile's preference is 0, and
 * otherwise hides the lines and removes this component. SkipLine replaces the routine with one
 * that starts at the next line, and Skip ends it all.
 */
#include "desktop/ui/intro/dialog_system.h"

#include "desktop/progress/menu_options.h"
#include "engine/media/audio_source.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

std::string CurrentKey() { return DialogSystem::FinishedKey(*MenuOptions::lastPlayedProfile); }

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
    if (i > 0) ShowLine(i - 1, false);
    ShowLine(i, true);
    const Ref<AudioSource> voice = lines.at(i)->Get<AudioSource>();
    co_await Seconds(voice->Length());
    ShowLine(i, false);
  }
}

void DialogSystem::SkipLine(int i) {
  // With 5 lines, index 4 is the last and finishes the dialogue; so does 5, where lineNum stands
  // once the last voice has ended.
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
