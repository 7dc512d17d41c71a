// Positions as the profile keeps them. Each reader gives none for a placeholder and for a text that it cannot read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/maths.h"

namespace game::records {

/// A character in the world.
struct SavedPose {
  engine::Vec3 position;
  glm::quat rotation;
};

/// "x,y,z,x,y,z,w"
std::string PoseText(const SavedPose& pose);
std::optional<SavedPose> ParsePose(std::string_view text);

/// "x:y:z"
std::string OffsetText(engine::Vec3 offset);
std::optional<engine::Vec3> ParseOffset(std::string_view text);
/// "x:y:z" in degrees, each brought into the range above -180 up to 180: 270 reads as -90.
std::optional<engine::Vec3> ParseAngles(std::string_view text);

/// The map's camera.
struct SavedCamera {
  engine::Vec3 position;
  float size = 0;
};

inline constexpr const char* kNoSavedCamera = "false;0;0;0;0";

/// "true;x;y;z;size"
std::string CameraText(const SavedCamera& camera);
std::optional<SavedCamera> ParseCamera(std::string_view text);

}  // namespace game::records
