#include "engine/edition.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "interaction/zones/zone_trigger_control.h"
#include "minigames/framework/minigame_ui.h"
#include "story/cutscenes/cutscene_player.h"
#include "support/player.h"

namespace support {
namespace {

using namespace engine;

/// The developers' tab hangs over the mobile game in every scene, on top of all. Whatever a puzzle draws or lets the
/// player press must lie clear of it, in every shape of window.
constexpr Resolution kShapes[] = {{1280, 720}, {1280, 960}, {1584, 720}};

std::vector<std::string> MobileScenes() {
  const Content content(Content::FindFolder());
  std::vector<std::string> scenes;
  for (const std::string& scene : content.SceneNames()) {
    if (Edition::Owning(content, scene) == "mobile" && Edition::Named(content, "mobile").firstScene != scene)
      scenes.push_back(scene);
  }
  return scenes;
}

using support::OnScreen;

Rect OnScreen(const Rect& world, float z, const Camera& camera) {
  Rect rect{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : world.Corners()) rect = rect.Including(camera.WorldToScreen(Vec3(corner, z)));
  return rect;
}

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

bool IsInTheCheats(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent().Get()) {
    if (at->Name() == "Cheats") return true;
  }
  return false;
}

/// What of the scene and its interface lies under the tab: zones and the interface's controls, and in a puzzle also
/// the drawn things that do not fill the whole view (as a backdrop or the dimming of a close-up does).
std::vector<std::string> UnderTheTab(bool puzzle) {
  const Rect tab = OnScreen(*FindObject("CheatsTab")->Get<Widget>());
  const Rect screen{Vec2(0), Screen::Size()};
  std::vector<std::string> found;
  const Ref<Camera> camera = Camera::Main();
  for (const Ref<Renderer>& renderer : FindAll<Renderer>()) {
    if (!puzzle) break;
    if (!renderer->IsActiveAndEnabled() || !renderer->IsSeen() || !camera || renderer->Get<Widget>()) continue;
    if (const auto sprite = renderer.As<SpriteRenderer>(); sprite && sprite->Alpha() <= 0) continue;
    const Rect drawn = OnScreen(renderer->WorldBounds(), renderer->Owner().Position().z, *camera);
    if (!Covers(drawn, camera->PixelRect()) && drawn.Overlaps(tab)) found.push_back(renderer->Owner().Whereabouts());
  }
  for (const Ref<game::ZoneTriggerControl>& zone : FindAll<game::ZoneTriggerControl>()) {
    const Ref<Collider> collider = zone->Get<Collider>();
    if (!camera || !collider || !collider->IsActiveAndEnabled()) continue;
    if (OnScreen(collider->WorldBounds(), zone->Owner().Position().z, *camera).Overlaps(tab))
      found.push_back(zone->Owner().Whereabouts());
  }
  for (const Ref<Control>& control : FindAll<Control>()) {
    if (!control->IsActiveAndEnabled() || IsInTheCheats(control->Owner())) continue;
    const Rect area = OnScreen(*control->Get<Widget>());
    if (!Covers(area, screen) && area.Overlaps(tab)) found.push_back(control->Owner().Whereabouts());
  }
  return found;
}

class CheatsTab : public testing::TestWithParam<std::string> {};

// Over a scene without a puzzle, such as the map, it keeps clear of the zones and the controls.
TEST_P(CheatsTab, CoversNoPuzzleAndNoControl) {
  Player player = Player::In(GetParam());
  player.Wait(1);
  // The map's first visit opens on a cutscene, which hides its interface: the tab is looked at over the map in play.
  for (int part = 0; part < 50 && game::CutscenePlayer::IsRunning(); ++part) {
    game::CutscenePlayer::Instance()->Skip();
    player.Wait(0.5f);
  }
  const bool puzzle = static_cast<bool>(game::MinigameUI::Instance());
  for (const Resolution shape : kShapes) {
    player.host.window.size = shape;
    player.Step(3);
    player.Screenshot(fmt::format("cheats_tab-{}-{}x{}", GetParam(), shape.width, shape.height));
    for (const std::string& covered : UnderTheTab(puzzle))
      ADD_FAILURE() << "at " << shape.width << "x" << shape.height << " the cheats tab covers " << covered;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CheatsTab, testing::ValuesIn(MobileScenes()),
                         [](const testing::TestParamInfo<std::string>& scene) {
                           std::string name = scene.param;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace support
