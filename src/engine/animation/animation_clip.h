#pragma once

#include "engine/animation/curve.h"
#include "engine/content/node.h"
#include "engine/content/type.h"
#include "engine/scene/object.h"

namespace engine {

/// Keyed changes to the described fields and properties of an object and its descendants. docs/animation.md shows how
/// clips are written.
class AnimationClip : public Asset {
 public:
  /// How a track's values meet the one that the target had when the clip began.
  enum class Mode { Set, Add, Multiply };

  struct Track {
    struct Key {
      float time;
      Value value;
    };

    /// A path through the children; empty for the animated object itself.
    std::string path;
    /// The component's class, or that of Object.
    const Type* owner = nullptr;
    std::string member;
    /// Leads from the member to a part of it, as in "color.a".
    std::vector<const Field*> parts;
    Mode mode = Mode::Set;
    Ease ease = Ease::InOutSine;
    std::vector<Key> keys;
  };

  /// Calls the action of that name on every component of the animated object that has it by then.
  struct Event {
    float time = 0;
    std::string action;
    Node argument;
  };

  /// In seconds: up to the last key or event, or `length` if that is more.
  float Length() const;

  std::vector<Track> tracks;
  std::vector<Event> events;
  float length = 0;
  bool loop = false;
};

/// One playing of a clip on one object.
class ClipPlayback {
 public:
  ClipPlayback(std::shared_ptr<const AnimationClip> clip, Object& animated, float startSeconds = 0);

  /// Shows the pose at the new time, then fires the events passed on the way.
  void Advance(float seconds);
  /// Ends the playing. Tracks that add or multiply put back what they found.
  void Abandon();

  /// Counts on through the rounds of a loop, and past the end.
  float Seconds() const { return time; }
  bool IsOver() const { return !clip->loop && hasBegun && (backwards ? time <= 0 : time >= length); }
  const std::shared_ptr<const AnimationClip>& Clip() const { return clip; }

 private:
  struct Binding {
    void Apply(const AnimationClip::Track& track, std::optional<float> at);

    AnyRef target;
    Bound<Field> field;
    Bound<Property> property;
    /// A property is read into this, changed and written back.
    Value scratch;
    std::optional<Vec4> rest;
  };

  static Binding Bind(const AnimationClip::Track& track, Object& animated);
  void FireEvents(float from, float to, bool includeFrom);

  std::shared_ptr<const AnimationClip> clip;
  Ref<Object> animated;
  std::vector<Binding> bindings;
  float length;
  float time;
  bool hasBegun = false, backwards = false, abandoned = false;
};

}  // namespace engine
