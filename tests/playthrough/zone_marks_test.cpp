#include "engine/content/expansion.h"
#include "engine/edition.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/effects/waver.h"
#include "interaction/zones/zone_trigger_control.h"
#include "playthrough/clickable_box.h"
#include "support/player.h"

namespace support {
namespace {

using namespace engine;
using game::Waver;
using game::ZoneTriggerControl;

/// How far, in units, a drawn edge may stray past the box: about a pixel and a half of a 16:9 window.
constexpr float kSlack = 0.015f;

bool PlacesZone(const Node& object) {
  for (const Node& entry : object.children) {
    if (entry.key == "ZoneTriggerControl") return true;
    if (entry.key == "children" && std::ranges::any_of(entry.Items(), PlacesZone)) return true;
  }
  return false;
}

/// The scenes of both editions whose objects hold a zone, each with the edition that plays it.
std::vector<std::pair<std::string, std::string>> ScenesWithZones() {
  const Content content(Content::FindFolder());
  std::vector<std::pair<std::string, std::string>> scenes;
  for (const std::string& scene : content.SceneNames()) {
    if (std::ranges::any_of(ExpandScene(content, content.ScenePath(scene).value()), PlacesZone))
      scenes.emplace_back(Edition::Owning(content, scene), scene);
  }
  return scenes;
}

/// The poses that a waver takes its object through: where it rests, and where its swing of place reaches.
std::vector<Vec3> PlacesOf(const Object& object) {
  std::vector<Vec3> places{object.LocalPosition()};
  if (const Ref<Waver> waver = object.Get<Waver>(); waver && (waver->positionX || waver->positionY))
    places.push_back(places[0] + WithZ(waver->positionOffset * Vec2(waver->positionX, waver->positionY), 0));
  return places;
}

/// What the pictures that mark each zone show outside the box that takes its clicks. A mark is any picture on the zone
/// or below it, shown now or later, the hint's icon too; a light (drawn additively or as a glow) brightens what lies
/// about the zone and marks nothing. Each swing of a waver is taken at both of its ends.
std::vector<std::string> MarksOutsideTheirZones(int& marksSeen) {
  std::vector<std::string> strays;
  for (const Ref<ZoneTriggerControl>& zone : FindAll<ZoneTriggerControl>(Inactive::Include)) {
    const Object& zoneObject = zone->Owner();
    const Ref<BoxCollider> box = zoneObject.Get<BoxCollider>();
    if (!box) {
      strays.push_back(zoneObject.Path() + " has no box to click");
      continue;
    }
    const Rect clickable = ClickableBox(*box);
    const Rect allowed{clickable.min - kSlack, clickable.max + kSlack};
    zone->Owner().Walk([&](Object& marked) {
      const Ref<SpriteRenderer> picture = marked.Get<SpriteRenderer>();
      if (!picture || !picture->sprite || picture->material != Material::Normal) return;
      const std::vector<std::vector<Vec2>> outline = picture->Outline();
      if (outline.empty()) return;
      ++marksSeen;
      const Vec3 rest = marked.LocalPosition();
      Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
      for (const Vec3 place : PlacesOf(marked)) {
        marked.SetLocalPosition(place);
        for (const std::vector<Vec2>& path : outline) {
          for (const Vec2 point : path) drawn = drawn.Including(zoneObject.ToLocal(marked.ToWorld(WithZ(point, 0))));
        }
      }
      marked.SetLocalPosition(rest);
      if (allowed.Contains(drawn.min) && allowed.Contains(drawn.max)) return;
      strays.push_back(
          fmt::format("{} is drawn over x {:.2f} to {:.2f}, y {:.2f} to {:.2f}, beyond the box of {} that "
                      "takes the clicks, x {:.2f} to {:.2f}, y {:.2f} to {:.2f}",
                      marked.Path(), drawn.min.x, drawn.max.x, drawn.min.y, drawn.max.y, zoneObject.Path(),
                      clickable.min.x, clickable.max.x, clickable.min.y, clickable.max.y));
    });
  }
  std::ranges::sort(strays);
  const auto [from, to] = std::ranges::unique(strays);
  strays.erase(from, to);
  return strays;
}

/// A player clicks where a zone is drawn: on its arrow, its icon or its picture. Coordinates are in the zone's own.
TEST(SampleContent, DrawsEveryZoneWithinTheBoxThatTakesItsClicks) {
  int marksSeen = 0;
  for (const auto& [edition, scene] : ScenesWithZones()) {
    SCOPED_TRACE(edition + " " + scene);
    Player player = Player::In(scene, {.edition = edition, .frameSeconds = 1.f / 20});
    player.Step();
    EXPECT_THAT(MarksOutsideTheirZones(marksSeen), testing::IsEmpty());
  }
  EXPECT_GT(marksSeen, 20) << "the check found too few pictures to look at";
}

/// The check itself: it sees a mark that lies beyond the box, and one that a waver carries out of it.
TEST(SampleContent, ZoneMarksAreSeenWhereTheyAreDrawn) {
  struct Case {
    std::string arrow;
    bool strays;
  };
  const Case cases[]{
      {"{name: Arrow, position: [0, 0.2], SpriteRenderer: {sprite: icons/up}}", false},
      {"{name: Arrow, position: [0, 1.1], SpriteRenderer: {sprite: icons/up}}", true},
      {"{name: Arrow, SpriteRenderer: {sprite: icons/up}, QnWaver: {positionY: true, positionOffset: [0, 0.9]}}", true},
      {"{name: Glow, scale: 3, SpriteRenderer: {sprite: fx/glow, material: Additive}}", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.arrow);
    Player player = Player::InYaml(R"(
  - name: Triggers
    children:
      - use: kit/zone
        name: Door
        with: {size: [1.1, 1.5]}
        ZoneTriggerControl: {zoneType: direction, direction: forward, ID: "Doortest*lanterns"}
        children: [)" + test.arrow +
                                   "]");
    int marksSeen = 0;
    const std::vector<std::string> strays = MarksOutsideTheirZones(marksSeen);
    EXPECT_EQ(strays.size(), test.strays ? 1u : 0u) << testing::PrintToString(strays);
    EXPECT_EQ(marksSeen, test.arrow.starts_with("{name: Arrow") ? 2 : 1) << "the arrow and the hint's icon";
  }
}

}  // namespace
}  // namespace support
