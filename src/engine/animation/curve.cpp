/*
 * Turns a time into a value, by a fixed easing formula or through keys. Eased picks the formula
 * and derives the Out and InOut kinds from the In kinds. ReadCurve builds a Curve from a scene's
 * node and settles left-out slopes, so that Evaluate needs no more than the two keys around a
 * time.
 */
#include "engine/animation/curve.h"

#include "engine/base/lists.h"
#include "engine/content/describe.h"
#include "engine/content/reader.h"

namespace engine {
namespace {

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InBack(float t) { return t * t * (2.70158f * t - 1.70158f); }
float InElastic(float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }

// Four parabolas that meet at 0 where x is 1, 2 and 2.5. x runs backwards, so the hops grow
// towards t = 1, where the first arc gives 1.
float InBounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float dip) { return dip - (x - middle) * (x - middle); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 1 / 4.f) : x < 2.5f ? arc(2.25f, 1 / 16.f) : arc(2.625f, 1 / 64.f);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Plays `in` at half size, then its mirror image. With InQuad, 0.25 gives 0.125 and 0.75 gives
// 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

Curve::Key ReadKey(const Node& node) {
  const std::vector<Node>& numbers = node.Items();
  // NAN marks a slope that ReadCurve has yet to fill in.
  if (numbers.size() == 2) return {numbers[0].Float(), numbers[1].Float(), NAN, NAN};
  if (numbers.size() != 4) node.Expected("[time, value] or [time, value, slope in, slope out]");
  return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float()};
}

void ReadCurve(Curve& curve, const Node& node, Reader&) {
  if (node.IsScalar()) {
    if (node.text != "linear" && node.text != "smooth") node.Expected("linear, smooth or a list of keys");
    curve = node.text == "linear" ? Curve::Linear() : Curve::Smooth();
    return;
  }
  curve.keys.clear();
  for (const Node& item : node.Items()) {
    Curve::Key key = ReadKey(item);
    if (!curve.keys.empty()) {
      Curve::Key& before = curve.keys.back();
      if (key.time <= before.time) item.Fail("expected keys in the order of their times");
      // Keys (0, 0), (2, 4), (3, 3) give 2 and then -1, so the middle key arrives at slope 2 and
      // leaves at -1. The first slopeIn and the last slopeOut may stay NAN, since Evaluate does
      // not use them.
      const float straight = (key.value - before.value) / (key.time - before.time);
      if (std::isnan(before.slopeOut)) before.slopeOut = straight;
      if (std::isnan(key.slopeIn)) key.slopeIn = straight;
    }
    curve.keys.push_back(key);
  }
}

}  // namespace

DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InBack, OutBack, InOutBack, InElastic, OutElastic, InBounce, OutBounce);
DESCRIBE_RECORD(Curve, READ_WITH(ReadCurve));

float Eased(Ease ease, float t) {
  // The formulas need not meet the ends themselves: InElastic(0) is about -0.0005.
  if (t <= 0 || t >= 1) return Clamp01(t);
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return InSine(t);
    case Ease::OutSine:    return Out(InSine, t);
    case Ease::InOutSine:  return InOut(InSine, t);
    case Ease::InQuad:     return InQuad(t);
    case Ease::OutQuad:    return Out(InQuad, t);
    case Ease::InOutQuad:  return InOut(InQuad, t);
    case Ease::InCubic:    return InCubic(t);
    case Ease::OutCubic:   return Out(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InBack:     return InBack(t);
    case Ease::OutBack:    return Out(InBack, t);
    case Ease::InOutBack:  return InOut(InBack, t);
    case Ease::InElastic:  return InElastic(t);
    case Ease::OutElastic: return Out(InElastic, t);
    case Ease::InBounce:   return InBounce(t);
    case Ease::OutBounce:  return Out(InBounce, t);
  }
  // clang-format on
  return t;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`, so a time that equals a key's begins the stretch after that
  // key.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;

  const Key &from = *std::prev(after), &to = *after;
  const float span = to.time - from.time, t = (time - from.time) / span;
  // The slope terms of a cubic Hermite curve, which vanish at both keys. For Linear at 0.25,
  // SmoothStep gives 0.15625 and this 0.09375, together 0.25.
  const float bend = span * t * (1 - t) * ((1 - t) * from.slopeOut - t * to.slopeIn);
  return LerpUnclamped(from.value, to.value, SmoothStep(t)) + bend;
}

}  // namespace engine
