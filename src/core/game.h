// Every header of the game starts from this one.
#pragma once

#include "engine/essentials.h"

// What the game's headers only point to. A source file includes the ones it uses.
namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class ClipPlayer;
class Collider;
class Image;
class ParticleSystem;
class ScrollView;
class Sprite;
class SpriteRenderer;
class Text;
class VideoClip;
class VideoPlayer;
class Walker;
}  // namespace engine

namespace game {
using namespace engine;  // NOLINT(google-build-using-namespace): the game is written in the engine's vocabulary.
}
