#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// Something that a hint can point at.
struct HintObject {
  Ref<Object> obj;
  bool dontSpendHint = false;
  bool dontCheckVisibility = false;
  /// It leaves the list once it has been hinted.
  bool triggerOnce = false;
  /// Another hint follows by itself.
  bool triggerTwice = false;
  /// The hint goes on to the object named `targetName`.
  bool targeting = false;
  std::string targetName;
  bool triggered = false;
  /// It keeps its place, but is passed over.
  bool disabled = false;
  DelayedEvents onHint;
  /// Otherwise only `onHint` runs, and the hint is free.
  bool playParticle = true;
};

/// One stop of a hint's trail.
struct HintEffect {
  Ref<Object> obj;
  /// The circle is half its usual size.
  bool small = false;
  /// The object is a slot of the bar.
  bool inventory = false;
};

/// What the next hint may point at, the most useful first. Puzzles keep it up to date.
class HintList : public Component, public Single<HintList> {
 public:
  /// The arguments of AddToHint, for an event list: `with: Thing` appends it, `with: {obj: Thing, index: 0}` puts it
  /// there.
  struct Placement {
    Ref<Object> obj;
    std::optional<int> index;
  };

  std::vector<HintObject> HintObjects;

  /// None in a scene without hints.
  static Ref<HintList> GetList() { return Instance(); }

  bool InList(Ref<Object> obj) const;

  // An object that is listed already stays as it is.
  void AddToHint(Ref<Object> obj);
  /// `index` must lie within the list or just past its end.
  void AddToHint(Ref<Object> obj, int index);
  void AddToHintFirst(Ref<Object> obj);
  void AddToHintObject(HintObject entry);
  /// `id` is clamped to the list.
  void AddToHintObject(int id, HintObject entry);

  // These warn when the object is not listed.
  void RemoveFromHint(Ref<Object> obj);
  void DisableHint(Ref<Object> obj);
  void EnableHint(Ref<Object> obj);

  /// While blocked, the hint button does nothing.
  static void BlockHint(bool block);
  static void EnableHintButton(bool val);

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }
  void OnStart() override { BlockHint(false); }

  /// The first entry for the object. Without one it is null, and a warning says what the caller had in mind.
  HintObject* EntryFor(const Ref<Object>& obj, std::string_view intent);
};

}  // namespace game
