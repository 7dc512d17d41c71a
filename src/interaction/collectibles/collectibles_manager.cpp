/*
 * Counts collectibles in the texts of its child counters, which are themselves the store: there is
 * no separate number. To change a count, the text is parsed into a Tally and written back in the
 * same form, so label and total survive. Saving copies the counts by child name into the desktop
 * profile.
 */
#include "interaction/collectibles/collectibles_manager.h"

#include "core/edition/desktop_profile.h"
#include "engine/animation/clip_player.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

/// What a counter reads, as in "Wands 2/5": the label goes up to the first blank, the count from there to the first
/// "/" after it. A number that cannot be read is 0.
struct Tally {
  // Without a blank the whole text is the label and both numbers are 0; without a slash only the
  // total is 0.
  explicit Tally(std::string_view text) {
    const size_t blank = text.find(' ');
    label = text.substr(0, blank);
    const std::string_view numbers = blank == text.npos ? "" : text.substr(blank + 1);
    const size_t slash = numbers.find('/');
    found = ParseInt(numbers.substr(0, slash)).value_or(0);
    total = slash == numbers.npos ? 0 : ParseInt(numbers.substr(slash + 1)).value_or(0);
  }

  std::string With(int count) const { return fmt::format("{} {}/{}", label, count, total); }

  std::string label;
  int found = 0, total = 0;
};

// Shows the counter for the length of its clip, or for one second if it has no clip player. The
// counter may be gone after the wait, so it is checked again.
Routine ShowBriefly(Ref<Object> counter) {
  counter->SetActive(true);
  const auto animation = counter->Get<ClipPlayer>();
  co_await Seconds(animation ? animation->Length() : 1);
  SetActiveIfSet(counter, false);
}

}  // namespace

DESCRIBE(CollectiblesManager, Component, ACTIONS(ResetCollectiblesCount, SaveCollectiblesCount));

// Children of the right name but without a Text are passed over. Several may share a name: setting
// uses the first of them, reading the last.
Ref<Text> CollectiblesManager::CounterNamed(const std::string& name, Which which) const {
  Ref<Text> found;
  for (const Ref<Object>& child : Owner().Children()) {
    const auto counter = child->Name() == name ? child->Get<Text>() : nullptr;
    if (!counter) continue;
    if (which == Which::first) return counter;
    found = counter;
  }
  return found;
}

void CollectiblesManager::SetCollectiblesCount(const std::string& name, int count) {
  const Ref<Text> counter = CounterNamed(name, Which::first);
  if (!counter) return;
  const Tally tally(counter->text);
  // With kOneMore, "Wands 2/5" becomes "Wands 3/5"; other counts replace the 2 as given. The total
  // is not a limit.
  counter->text = tally.With(count == kOneMore ? tally.found + 1 : count);
  if (count == kOneMore) StartRoutine(ShowBriefly(ObjectOf(counter)));
}

int CollectiblesManager::GetCollectiblesCount(const std::string& name) const {
  const Ref<Text> counter = CounterNamed(name, Which::last);
  return counter ? Tally(counter->text).found : 0;
}

void CollectiblesManager::ResetCollectiblesCount(const std::string& name) { SetCollectiblesCount(name, 0); }

void CollectiblesManager::SaveCollectiblesCount() const {
  const auto profile = DesktopProfile::Current();
  if (!profile || !profile->HasSaveFile()) return;
  // Cleared first, so that kinds without a counter here do not linger. A child without a Text is
  // entered as 0.
  profile->collectibles.clear();
  for (const Ref<Object>& counter : Owner().Children())
    profile->collectibles[counter->Name()] = GetCollectiblesCount(counter->Name());
}

}  // namespace game
