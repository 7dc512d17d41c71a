#pragma once

#include "support/stage.h"

namespace engine {

using support::Stage;
using testing::ElementsAre;
using testing::IsEmpty;

/// What has happened since this was last asked.
std::vector<std::string> Happened();
void Note(std::string event);

/// Notes its hooks as "Name.hook", and runs what a test has put in `when` under that text.
class Probe : public Component {
 public:
  static inline PerRun<std::map<std::string, std::function<void(Probe&)>>> when;
  static Ref<Probe> On(const std::string& name, Ref<Object> parent = nullptr) {
    return Object::Create(name, parent)->Add<Probe>();
  }

  bool notesFrames = false;

 protected:
  void OnCreate() override { Hook("create"); }

 private:
  void Hook(const std::string& hook);
  void OnEnable() override { Hook("enable"); }
  void OnStart() override { Hook("start"); }
  void OnFixedUpdate() override { notesFrames ? Hook("fixed") : void(); }
  void OnUpdate() override { notesFrames ? Hook("update") : void(); }
  void OnLateUpdate() override { notesFrames ? Hook("late") : void(); }
  void OnDisable() override { Hook("disable"); }
  void OnDestroy() override { Hook("destroy"); }
  void OnAppPause(bool paused) override { Hook(paused ? "pause" : "resume"); }
  void OnQuit() override { Hook("quit"); }
};

}  // namespace engine
