#pragma once

#include "core/edition/desktop_front_end.h"

namespace game {

/// The voiced dialogue with which the story opens, seen once by each profile. A line is an object with its words and
/// an audio source that speaks them as soon as the line is shown; the picture of the same index is shown beside it.
/// Any skip, also a click on the scene, ends the line at once; a skip once the last line has begun finishes the
/// dialogue for the profile.
class DialogSystem : public Component, public IntroDialogue {
 public:
  std::vector<Ref<Object>> lines;
  std::vector<Ref<Object>> videos;
  Ref<Object> skip;
  int lineNum = 0;

  /// The preference that remembers, for one profile, that the dialogue has been finished.
  static std::string FinishedKey(const std::string& profileName) { return "dialogueFinished" + profileName; }

  void SkipLine() override { SkipLine(lineNum); }
  void SkipLine(int i);
  /// Remembers the dialogue as finished and removes it.
  void Skip();

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine PlayLine(int i);
  void ShowLine(int i, bool shown) const;

  RoutineHandle playing;
};

}  // namespace game
