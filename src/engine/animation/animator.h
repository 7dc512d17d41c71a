#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animator_controller.h"

namespace engine {

/// Plays the states of a controller, one on each layer, and moves between them as its parameters say. Names and hashes
/// that the controller does not know are ignored.
class Animator : public Animated {
 public:
  using Parameter = AnimatorController::Parameter;
  static constexpr int kAnyLayer = -1;

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  /// Otherwise states and parameters start afresh after the animator has been disabled.
  bool keepStateWhenDisabled = false;

  /// A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name) { SetFloat(name, 1); }
  void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name);
  bool GetBool(const std::string& name) { return GetFloat(name) != 0; }
  const std::vector<Parameter>& Parameters();
  void ResetAllTriggers();

  /// Enters a state at a fraction of its clip. Without a fraction, a state that is current plays on.
  void Play(const std::string& state, int layer = kAnyLayer, std::optional<float> fraction = {});
  void Play(int32_t stateHash, int layer = kAnyLayer, std::optional<float> fraction = {});

  int LayerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }
  /// Null when there is no such layer.
  const AnimatorController::State* CurrentState(int layer = 0);
  /// Null too when the state has no clip.
  std::shared_ptr<AnimationClip> CurrentClip(int layer = 0);
  /// In seconds; 0 without a clip.
  float CurrentLength(int layer = 0);

 private:
  struct Cursor {
    int state = 0;
    std::shared_ptr<ClipPlayback> playback;
  };

  void OnDisable() override;
  void Advance(float seconds) override;

  void EnsureBegun();
  void Reset();
  void PlayFirst(int layer, std::optional<float> fraction,
                 const std::function<bool(const AnimatorController::State&)>& isWanted);
  void Enter(int layer, int state, float fraction);
  bool TakeFirstOpen(int layer, const std::vector<AnimatorController::Transition>& transitions, bool mayRestart);

  std::shared_ptr<AnimatorController> begunWith;
  std::vector<Parameter> parameters;
  std::vector<Cursor> cursors;
};

}  // namespace engine
