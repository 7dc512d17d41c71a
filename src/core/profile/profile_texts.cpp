/*
 * Turns poses, offsets and the map's camera into separated numbers and back. The writers go
 * through JoinNumbers and the readers through SplitNumbers, so each pair must agree on separator,
 * count and order. A reader gives a whole value or none, never a partly filled one.
 */
#include "core/profile/profile_texts.h"

#include <array>

#include "engine/base/date.h"
#include "engine/base/strings.h"

namespace game::records {
namespace {

constexpr std::string_view kCameraIsSaved = "true;";

std::string JoinNumbers(std::initializer_list<float> numbers, std::string_view separator) {
  std::vector<std::string> texts;
  for (const float number : numbers) texts.push_back(engine::NumberText(number));
  return engine::Join(texts, separator);
}

// The count must match exactly: for three numbers, "1:2" and "1:2:3:4" both give none, as does
// "1:x:3" because of its middle part.
template <size_t count>
std::optional<std::array<float, count>> SplitNumbers(std::string_view text, char separator) {
  const std::vector<std::string> texts = engine::Split(text, separator);
  if (texts.size() != count) return std::nullopt;
  std::array<float, count> numbers{};
  for (size_t i = 0; i < count; ++i) {
    const std::optional<float> number = engine::ParseFloat(texts[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

std::string PoseText(const SavedPose& pose) {
  const auto& [at, turn] = pose;
  return JoinNumbers({at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w}, ",");
}

std::optional<SavedPose> ParsePose(std::string_view text) {
  const auto numbers = SplitNumbers<7>(text, ',');
  if (!numbers) return std::nullopt;
  const auto [x, y, z, turnX, turnY, turnZ, turnW] = *numbers;
  // The text ends with w, but glm's constructor takes w first. Normalizing makes up for digits
  // lost in the text, since a rotation needs unit length.
  return SavedPose{{x, y, z}, glm::normalize(glm::quat(turnW, turnX, turnY, turnZ))};
}

std::string OffsetText(engine::Vec3 offset) { return JoinNumbers({offset.x, offset.y, offset.z}, ":"); }

std::optional<engine::Vec3> ParseOffset(std::string_view text) {
  const auto numbers = SplitNumbers<3>(text, ':');
  if (!numbers) return std::nullopt;
  const auto [x, y, z] = *numbers;
  return engine::Vec3(x, y, z);
}

std::optional<engine::Vec3> ParseAngles(std::string_view text) {
  // The shortest turn from 0 to the given angle is the wrapped angle: 350 becomes -10, while 90
  // stays 90.
  const auto wrapped = [](float degrees) { return engine::DeltaAngle(0, degrees); };
  const std::optional<engine::Vec3> angles = ParseOffset(text);
  if (!angles) return std::nullopt;
  return engine::Vec3(wrapped(angles->x), wrapped(angles->y), wrapped(angles->z));
}

std::string CameraText(const SavedCamera& camera) {
  const auto& [at, size] = camera;
  return std::string(kCameraIsSaved) + JoinNumbers({at.x, at.y, at.z, size}, ";");
}

std::optional<SavedCamera> ParseCamera(std::string_view text) {
  if (!engine::EqualsIgnoringCase(text.substr(0, kCameraIsSaved.size()), kCameraIsSaved)) return std::nullopt;
  // The matched prefix guarantees that the text is long enough for this cut. "True;1;2;3;5" leaves
  // "1;2;3;5", position (1, 2, 3) and size 5; kNoSavedCamera has already failed at the prefix.
  const auto numbers = SplitNumbers<4>(text.substr(kCameraIsSaved.size()), ';');
  if (!numbers) return std::nullopt;
  const auto [x, y, z, size] = *numbers;
  return SavedCamera{{x, y, z}, size};
}

}  // namespace game::records
