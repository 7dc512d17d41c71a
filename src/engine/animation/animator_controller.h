#pragma once

#include "engine/animation/animation_clip.h"

namespace engine {

/// The states of an Animator and the ways between them. docs/animation.md shows how it is written.
class AnimatorController : public Asset {
 public:
  struct Parameter {
    enum class Kind { Trigger, Bool, Int, Float };

    std::string name;
    Kind kind = Kind::Trigger;
    float value = 0;
  };

  struct Condition {
    enum class Test { Equal, Unequal, Greater, Less };

    bool HoldsFor(float value) const;

    int parameter = 0;
    Test test = Test::Unequal;
    float operand = 0;
  };

  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    /// Only once the clip has played through.
    bool atEnd = false;
  };

  struct State {
    std::string name;
    /// Of the layer's and the state's name: the same in every build, so it can be saved.
    int32_t hash = 0;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    std::vector<Transition> transitions;
  };

  struct Layer {
    /// It begins in the first.
    std::vector<State> states;
    std::vector<Transition> fromAnyState;
  };

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
};

}  // namespace engine
