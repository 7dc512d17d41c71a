/*
 * Saves the visible state of a map object into the profile and restores it after the scene is
 * loaded anew. The fixture sets an empty profile, clears its object list and enters a yard with
 * one gate; Enter can be called again to get a fresh gate while the profile stays. Records are
 * compared field by field: name, active, particles playing, clip, alpha and collider. Where
 * nothing is known the texts are `empty` and `-1`.
 */
#include "core/map/scene_controller.h"
#include "core/map/tq_map_object.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "support/stage.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The Open clip raises the gate from 0 to 10 within a second, so its height tells how far the clip
// has played.
constexpr const char* kYard = R"(
objects:
  - {name: Registry, SceneController: {isKeyholt: true}}
  - name: Gate
    SpriteRenderer: {color: [1, 0, 0, 1]}
    BoxCollider: {}
    ParticleSystem: {playOnEnable: false, loop: true}
    Animator:
      controller:
        states: {Shut: {}, Open: {clip: {tracks: [{set: LocalPosition.y, ease: Linear, keys: {0: 0, 1: 10}}]}}}
    TqMapObject: {}
)";

class MapObjects : public testing::Test, public support::Stage {
 protected:
  MapObjects() : Stage({{"scenes/yard.yaml", kYard}}) {
    // The profile must be set before Stored() is used, since that reads from it. The list is then
    // cleared because a new profile already holds one record.
    XmlLoader::SetProfile(XmlSaver::CreateEmptyProfile("empty"));
    Stored().clear();
    Enter();
  }

  static std::vector<records::MapObject>& Stored() { return XmlLoader::profile->Map.ObjectsList; }

  void Enter() {
    Load("yard");
    gate = FindFirst<TqMapObject>();
    gate->Setup();
  }

  Ref<TqMapObject> gate;
};

TEST_F(MapObjects, ComeBackAsTheyWereLeft) {
  // With no record for the gate, loading adds one that says nothing about clip, alpha or collider.
  gate->LoadData();
  EXPECT_THAT(Stored(), ElementsAre(FieldsAre("Gate", true, false, "empty", "-1", "-1")));

  gate->spriteRenderer->SetAlpha(0.5f);
  gate->collider->SetEnabled(false);
  gate->animator->Play("Open");
  gate->particle->Play();
  gate->SaveData();
  EXPECT_THAT(Stored(), ElementsAre(FieldsAre("Gate", true, true, "Open", "0.5", "0")));

  Enter();
  gate->LoadData();
  Step();
  EXPECT_EQ(gate->spriteRenderer->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(gate->collider->Enabled());
  EXPECT_TRUE(gate->particle->IsPlaying());
  // One step after loading, the gate is already near the top: the clip resumes close to its end
  // instead of playing again from the start.
  EXPECT_GT(gate->Owner().Position().y, 9);
  EXPECT_TRUE(SceneController::Instance()->savingObjectsList.empty());
}

TEST_F(MapObjects, UseTheLastRecordAndLeaveAloneWhatItDoesNotSay) {
  // Both records bear the same name and the last one decides. Its alpha can't be read as a number
  // and its collider is `-1`, so both parts keep the scene's values. The save below rewrites that
  // record and leaves the first untouched.
  Stored() = {{"Gate", true, true, "Open", "0.1", "0"}, {"Gate", false, false, "empty", "damaged", "-1"}};
  gate->LoadData();
  EXPECT_FALSE(gate->Owner().IsActive());
  EXPECT_EQ(gate->spriteRenderer->Alpha(), 1);
  EXPECT_TRUE(gate->collider->Enabled());

  gate->SaveData();
  EXPECT_THAT(Stored(), ElementsAre(FieldsAre("Gate", true, true, "Open", "0.1", "0"),
                                    FieldsAre("Gate", false, false, "empty", "1", "1")));
}

TEST_F(MapObjects, KeepTheirStoredClipWhileHidden) {
  gate->animator->Play("Open");
  gate->SaveData();
  gate->ToggleActive(false);
  // Gives the first state a clip of its own. Saving while hidden must still keep the name stored
  // before.
  gate->animator->controller->layers[0].states[0].clip = std::make_shared<AnimationClip>();
  gate->SaveData();
  EXPECT_EQ(Stored().at(0).AnimationClip, "Open");
}

TEST_F(MapObjects, KeepTheNameOfTheClipAndPlayTheStateOfThatName) {
  const auto swing = std::make_shared<AnimationClip>();
  // A clip with an address is stored by the last part of it, `gate_swing`, while the clip without
  // one in the earlier tests was stored by its state, `Open`.
  swing->SetAddress("clips/gate_swing");
  swing->length = 1;
  gate->animator->controller->layers[0].states[1].clip = swing;
  gate->animator->Play("Open");
  gate->SaveData();
  EXPECT_EQ(Stored().at(0).AnimationClip, "gate_swing");

  // No state bears that name: the gate stays shut.
  Enter();
  gate->LoadData();
  EXPECT_EQ(gate->animator->CurrentState()->name, "Shut");
}

TEST_F(MapObjects, AManualSetupChoosesTheKeyAndWhatIsKept) {
  gate->manualSetup = true;
  gate->objectName = "NorthGate";
  gate->spriteRenderer = nullptr;
  // A manual setup takes the name and parts as they are set. The removed renderer is not looked up
  // again, so alpha is saved as `-1`, while the collider still gives `1`.
  gate->Setup();
  gate->SaveData();
  EXPECT_THAT(Stored(), ElementsAre(FieldsAre("NorthGate", true, false, "empty", "-1", "1")));
}

}  // namespace
}  // namespace game
