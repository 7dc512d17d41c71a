/*
 * Reads clips from content and plays them on objects. Reading settles which described member each
 * track changes and refuses tracks without keys or with keys out of order, which the playback
 * relies on. A playback binds every track to its target once, when it is made; each advance then
 * writes all the values for the new time before it fires events. The values found by adding and
 * multiplying tracks are kept from the first write, so that abandoning can put them back.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/core.h>

#include <cstring>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/describe.h"
#include "engine/content/reader.h"
#include "engine/scene/fault.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using Track = AnimationClip::Track;

/// The size of a value that is made of floats and so can be blended; 0 for one that changes in steps.
size_t BlendedBytes(const Type& type) {
  if (&type == &TypeOf<float>()) return sizeof(float);
  if (&type == &TypeOf<Vec2>()) return sizeof(Vec2);
  if (&type == &TypeOf<Vec3>()) return sizeof(Vec3);
  return &type == &TypeOf<Color>() || &type == &TypeOf<Vec4>() ? sizeof(Vec4) : 0;
}

// Components beyond the given bytes stay 0, so a float and a colour go through the same
// arithmetic; the caller copies back only as many bytes as it gave.
Vec4 Floats(const void* value, size_t bytes) {
  Vec4 floats(0);
  std::memcpy(&floats.x, value, bytes);
  return floats;
}

/// Reads "LocalScale" or "SpriteRenderer.color.a" into the track, and gives the type of what it names.
const Type& ReadTarget(Track& track, const Node& node) {
  const std::vector<std::string> steps = Split(node.Text(), '.');
  auto step = steps.begin();
  // The first step is taken as a component only if more steps follow and a type has that name;
  // otherwise the path starts at a member of Object. So "SpriteRenderer.color.a" gives the member
  // color with one part, a.
  const Type* component = steps.size() > 1 ? Type::Named(*step) : nullptr;
  track.owner = component ? component : &TypeOf<Object>();
  if (component) ++step;
  track.member = *step++;

  // There is no target yet, so the lookup goes by type alone; Bind repeats it on the real object.
  const Bound<Property> property = track.owner->FindProperty(track.member, nullptr);
  const Bound<Field> field = track.owner->FindField(track.member, nullptr);
  if (!property && !field)
    node.Fail(fmt::format("{} has no field or property \"{}\"", track.owner->name, track.member));
  const Type* type = property ? property->type : field->type;
  for (; step != steps.end(); ++step) {
    const Bound<Field> part = type->FindField(*step, nullptr);
    if (!part) node.Fail(fmt::format("{} has no field \"{}\"", type->name, *step));
    track.parts.push_back(part.member);
    type = part->type;
  }
  return *type;
}

void ReadTrack(Track& track, const Node& node, Reader& reader) {
  node.AllowOnly({"on", "set", "add", "multiply", "ease", "keys"});
  if (const Node* on = node.Find("on")) track.path = on->Text();
  if (const Node* ease = node.Find("ease")) track.ease = reader.Read<Ease>(*ease);
  const Node *add = node.Find("add"), *multiply = node.Find("multiply");
  track.mode = add ? AnimationClip::Mode::Add : multiply ? AnimationClip::Mode::Multiply : AnimationClip::Mode::Set;
  const Type& type = ReadTarget(track, add ? *add : multiply ? *multiply : node.Require("set"));
  if ((add || multiply) && BlendedBytes(type) == 0) node.Fail("only numbers, vectors and colours add and multiply");

  for (const Node& key : node.Require("keys").Entries()) {
    const float time = Node::Scalar(key.key, key.where).Float();
    // Strictly rising times let Apply search the keys by halving, and leave a span to interpolate
    // over between any two neighbours.
    if (!track.keys.empty() && time <= track.keys.back().time) key.Fail("expected keys in the order of their times");
    reader.Read(type, track.keys.emplace_back(Track::Key{time, Value(type)}).value.Data(), key);
  }
  // Length and Apply take a key without looking whether there is one.
  if (track.keys.empty()) node.Expected("a track with keys");
}

void ReadEvent(AnimationClip::Event& event, const Node& node, Reader&) {
  node.AllowOnly({"at", "call", "with"});
  // The argument stays a node, because its type is known only when Fire has found the action that
  // receives it.
  event = {node.Require("at").Float(), node.Require("call").Text(), node.Find("with") ? *node.Find("with") : Node()};
  const auto hasIt = [&](const Type* type) { return static_cast<bool>(type->FindAction(event.action, nullptr)); };
  if (std::ranges::none_of(Type::AllNamed(), hasIt))
    node.Fail(fmt::format("no component has an action \"{}\"", event.action));
}

void Fire(const AnimationClip::Event& event, const Ref<Object>& animated) {
  bool heard = false;
  for (const Ref<Component>& component : animated->GetAll<Component>()) {
    // An action called earlier in this loop may have destroyed a component further on.
    if (!component) continue;
    const Bound<Action> action = TypeOf(*component).FindAction(event.action, RecordOf(*component));
    if (!action) continue;
    // Set before the call, so that an action that fails still counts as heard.
    heard = true;
    Guarded(component.Get(), event.action, [&] {
      // Without an argument in the event, an action that has a parameter still runs, on a newly
      // made value of its type.
      const Value argument = action->parameter ? Value(*action->parameter) : Value();
      if (action->parameter && !event.argument.IsNull()) {
        Reader(animated, animated->GetScene()->Roots()).Read(*action->parameter, argument.Data(), event.argument);
      }
      action->call(action.owner, argument.Data());
    });
  }
  if (!heard) LogWarning("Nothing on {} takes the animation event {}", animated->Whereabouts(), event.action);
}

}  // namespace

DESCRIBE_RECORD(AnimationClip::Track, READ_WITH(ReadTrack));
DESCRIBE_RECORD(AnimationClip::Event, READ_WITH(ReadEvent));
DESCRIBE(AnimationClip, Asset, FIELDS(tracks, events, length, loop));

float AnimationClip::Length() const {
  float end = length;
  // Keys are in order, so the last one is the latest; events may stand in any order.
  for (const Track& track : tracks) end = std::max(end, track.keys.back().time);
  for (const Event& event : events) end = std::max(end, event.time);
  return end;
}

// Members are initialised in the order of their declaration, so clip is already set when its
// length is read. There is one binding for each track, even where the target is missing, since the
// two lists are paired by index.
ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> played, Object& object, float startSeconds)
    : clip(std::move(played)), animated(&object), length(clip->Length()), time(startSeconds) {
  for (const Track& track : clip->tracks) bindings.push_back(Bind(track, object));
}

ClipPlayback::Binding ClipPlayback::Bind(const Track& track, Object& animated) {
  const Ref<Object> object = track.path.empty() ? &animated : animated.FindChild(track.path);
  if (!object) return {};
  // A track on Object has its target before the loop, which then changes nothing; for others the
  // first component that fits the class is taken.
  Entity* target = track.owner == &TypeOf<Object>() ? object.Get() : nullptr;
  for (const Ref<Component>& component : object->GetAll<Component>()) {
    if (!target && TypeOf(*component).Extends(*track.owner)) target = component.Get();
  }
  // One clip may serve objects of different kinds; what an object lacks is passed over.
  if (!target) return {};
  const Type& type = TypeOf(*target);
  Binding binding{target, type.FindField(track.member, RecordOf(*target)),
                  type.FindProperty(track.member, RecordOf(*target))};
  if (binding.property) binding.scratch = Value(*binding.property->type);
  return binding;
}

// With a time, shows the track's value at that time. Without one, puts back the value found at
// first, or does nothing if none was kept, so Set tracks and stepped values stay as last written.
void ClipPlayback::Binding::Apply(const Track& track, std::optional<float> at) {
  if (!target || (!at && !rest)) return;
  // The whole property is read first, so that a track on "color.a" writes the other channels back
  // unchanged.
  if (property) property->get(property.owner, scratch.Data());
  void* value = property ? scratch.Data() : field->address(field.owner);
  for (const Field* part : track.parts) value = part->address(value);

  // With keys at 0, 1 and 3, a time of 2 lies between the keys at 1 and 3. Before the first key
  // both ends are the first key, and from the last key on both are the last.
  const auto next = std::ranges::upper_bound(track.keys, at.value_or(0), {}, &Track::Key::time);
  const Track::Key& from = next == track.keys.begin() ? *next : *std::prev(next);
  const Track::Key& to = next == track.keys.end() ? from : *next;
  const Type& type = *from.value.GetType();
  if (const size_t bytes = BlendedBytes(type)) {
    // Kept once, before the first write, so that results do not pile up: on a found value of 2,
    // adding 3 shows 5 in every frame, not 5 and then 8.
    if (!rest && track.mode != AnimationClip::Mode::Set) rest = Floats(value, bytes);
    const float t = Eased(track.ease, InverseLerp(from.time, to.time, at.value_or(0)));
    Vec4 blend = LerpUnclamped(Floats(from.value.Data(), bytes), Floats(to.value.Data(), bytes), t);
    // When putting back, the blend worked out above is dropped for the kept value.
    if (rest) blend = !at ? *rest : track.mode == AnimationClip::Mode::Add ? *rest + blend : *rest * blend;
    std::memcpy(value, &blend.x, bytes);
  } else {
    // A stepped value holds its earlier key until the next key's time is reached.
    type.assign(value, from.value.Data());
  }
  if (property) property->set(property.owner, scratch.Data());
}

void ClipPlayback::Advance(float seconds) {
  const float before = time;
  time += seconds;
  backwards = seconds < 0;
  // In a loop of 2 seconds, time 5 shows the pose at 1. The time itself is not wrapped, which lets
  // FireEvents count rounds.
  const float shown = clip->loop && length > 0 ? Repeat(time, length) : Clamp(time, 0, length);
  for (size_t i = 0; i < bindings.size() && !abandoned; ++i) bindings[i].Apply(clip->tracks[i], shown);
  // An event exactly at the starting time fires only on the first advance; later on, that moment
  // was the end of the step before and has had its turn.
  FireEvents(before, time, !std::exchange(hasBegun, true));
}

void ClipPlayback::FireEvents(float from, float to, bool includeFrom) {
  if (clip->events.empty()) return;
  const bool repeats = clip->loop && length > 0;
  const float low = std::min(from, to), high = std::max(from, to);
  const int firstRound = repeats ? FloorToInt(low / length) : 0, lastRound = repeats ? FloorToInt(high / length) : 0;
  // An event is tried once in each round touched. In a loop of 2 seconds with an event at 0.5, a
  // step from 1.9 to 2.6 touches rounds 0 and 1, trying 0.5 and 2.5, and only 2.5 fires.
  for (int round = firstRound; round <= lastRound; ++round) {
    for (const AnimationClip::Event& event : clip->events) {
      const float at = static_cast<float>(round) * length + event.time;
      // The object is tested for each event, because an action may have destroyed it.
      if (at >= low && at <= high && (at != from || includeFrom) && animated) Fire(event, animated);
    }
  }
}

void ClipPlayback::Abandon() {
  // A clip that has run to its end keeps its final pose, even on tracks that add or multiply.
  if (std::exchange(abandoned, true) || IsOver()) return;
  for (size_t i = 0; i < bindings.size(); ++i) bindings[i].Apply(clip->tracks[i], std::nullopt);
}

}  // namespace engine
