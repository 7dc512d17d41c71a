#include "engine/content/assets.h"
#include "engine/edition.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/items/item.h"
#include "interaction/items/item_behaviour.h"
#include "playthrough/clickable_box.h"
#include "support/player.h"

namespace support {
namespace {

using namespace engine;
using game::Item;
using game::ItemBehaviour;

/// How many points a side a picture is sampled at to see how much of it a box covers.
constexpr int kSamples = 32;
/// "Most of a picture": at least this share of what it draws. A box may round its picture off, as a round cell on a
/// square tile does (it takes π/4 of the tile), but it takes three clicks in four on what is drawn.
constexpr float kMostOf = 0.75f;

using Paths = std::vector<std::vector<Vec2>>;

bool InsidePaths(const Paths& paths, Vec2 point) {
  bool inside = false;
  for (const std::vector<Vec2>& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) inside ^= PassesRightOf(point, path[i], path[(i + 1) % path.size()]);
  }
  return inside;
}

Rect BoundsOf(const Paths& paths) {
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const std::vector<Vec2>& path : paths) {
    for (const Vec2 point : path) bounds = bounds.Including(point);
  }
  return bounds;
}

/// What an object draws of its own, in its own coordinates: nothing for a light, which brightens what lies about it,
/// nor for a clear picture. A picture too faint to have an outline, such as a shadow, is taken whole.
Paths PictureOf(const Object& object) {
  const Ref<SpriteRenderer> picture = object.Get<SpriteRenderer>();
  if (!picture || !picture->sprite || picture->material != Material::Normal) return {};
  if (Paths outline = picture->Outline(); !outline.empty()) return outline;
  const std::shared_ptr<const Bitmap> pixels = picture->sprite->GetTexture()->Pixels();
  if (!pixels || std::ranges::none_of(pixels->pixels, [](const Pixel& pixel) { return pixel.a > 0; })) return {};
  const Rect drawn = picture->LocalBounds();
  return {{drawn.min, {drawn.max.x, drawn.min.y}, drawn.max, {drawn.min.x, drawn.max.y}}};
}

/// Whether a point in the collider's own coordinates takes its clicks. A shape left to fit its picture covers it.
bool TakesClicksAt(const Collider& collider, Vec2 point) {
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return ClickableBox(*box).Contains(point);
  if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider); circle && circle->radius != 0)
    return glm::distance(point, circle->offset) <= circle->radius;
  if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider); polygon && !polygon->paths.empty())
    return InsidePaths(polygon->paths, point - polygon->offset);
  return true;
}

struct Cover {
  bool middle = false;
  float share = 0;
  Rect drawn;

  bool Enough() const { return middle && share >= kMostOf; }
  /// Nearer to enough: its middle first, then a larger share.
  bool Beats(const Cover& other) const { return std::pair(middle, share) > std::pair(other.middle, other.share); }
};

/// How much of a picture, given in the collider's own coordinates, the collider takes the clicks of. Its middle is
/// the drawn point nearest the middle of its bounds, since a ring or a curled worm leaves the very middle bare.
Cover CoverOf(const Collider& collider, const Paths& picture) {
  Cover cover{.drawn = BoundsOf(picture)};
  int drawnPoints = 0, coveredPoints = 0;
  std::optional<Vec2> middle;
  for (int i = 0; i < kSamples; ++i) {
    for (int j = 0; j < kSamples; ++j) {
      const Vec2 point = cover.drawn.min + cover.drawn.Size() * (Vec2(i, j) + 0.5f) / float(kSamples);
      if (!InsidePaths(picture, point)) continue;
      ++drawnPoints;
      coveredPoints += TakesClicksAt(collider, point);
      if (!middle || glm::distance(point, cover.drawn.Center()) < glm::distance(*middle, cover.drawn.Center()))
        middle = point;
    }
  }
  cover.middle = middle && TakesClicksAt(collider, *middle);
  cover.share = drawnPoints ? float(coveredPoints) / float(drawnPoints) : 0;
  return cover;
}

/// A picture of one object carried into the coordinates of another, in the plane of the other's collider.
Paths Carried(const Paths& picture, const Object& from, const Object& to) {
  Paths carried = picture;
  for (std::vector<Vec2>& path : carried) {
    for (Vec2& point : path) {
      Vec3 world = from.ToWorld(WithZ(point, 0));
      world.z = to.Position().z;
      point = to.ToLocal(world);
    }
  }
  return carried;
}

/// The words of a name written in the game's way, "OldOak" as "Old" and "Oak"; digits end a word.
std::vector<std::string> WordsOf(const std::string& name) {
  const auto isDigit = [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; };
  std::vector<std::string> words;
  char last = ' ';
  for (const char letter : name) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) {
      last = ' ';
      continue;
    }
    if (last == ' ' || std::isupper(static_cast<unsigned char>(letter)) || isDigit(letter) != isDigit(last))
      words.emplace_back();
    words.back() += letter;
    last = letter;
  }
  return words;
}

/// Whether one name is named for the other: the same name, or one whose words hold all the other's in a row, as
/// "OldOak" holds "Oak" and "VaseMouth" holds "Vase".
bool NamedFor(const std::string& name, const std::string& thing) {
  const std::vector<std::string> words = WordsOf(name), others = WordsOf(thing);
  const auto holds = [](const std::vector<std::string>& longer, const std::vector<std::string>& shorter) {
    return !shorter.empty() && !std::ranges::search(longer, shorter).empty();
  };
  return name == thing || holds(words, others) || holds(others, words);
}

/// The names that items are used on: every item's target, and every one that a reusable item allows.
std::set<std::string> TargetNames() {
  std::set<std::string> names;
  auto add = [&](const Item& item) {
    if (!item.targetItemName.empty()) names.insert(item.targetItemName);
    for (const Item::Target& allowed : item.allowedTargetsNames) {
      if (!allowed.targetName.empty()) names.insert(allowed.targetName);
    }
    if (!item.finalTarget.targetName.empty()) names.insert(item.finalTarget.targetName);
  };
  for (const std::shared_ptr<Item>& item : FindAssetsIn<Item>("")) add(*item);
  for (const Ref<ItemBehaviour>& behaviour : FindAll<ItemBehaviour>(Inactive::Include)) {
    if (behaviour->item) add(*behaviour->item);
  }
  return names;
}

std::string Describe(const Cover& cover) {
  return fmt::format("{}covers {:.0f}% of what is drawn over x {:.2f} to {:.2f}, y {:.2f} to {:.2f}",
                     cover.middle ? "" : "misses the middle and ", 100 * cover.share, cover.drawn.min.x,
                     cover.drawn.max.x, cover.drawn.min.y, cover.drawn.max.y);
}

/// A collider beside a listener of contacts is there for the bodies that touch it, such as a floor or a dish that
/// food falls on.
bool OnlyForContacts(const Object& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (dynamic_cast<const ContactListener*>(&object.ComponentAt(i))) return true;
  }
  return false;
}

struct Drawing {
  const Object* thing;
  Paths picture;
};

/// What a target of an item that draws nothing of its own stands for: the pictures named for it; without one, the
/// pictures that it carries; without one, that of the nearest object above it that draws one.
std::vector<Drawing> StoodForBy(Object& target) {
  std::vector<Drawing> drawings;
  for (const Ref<SpriteRenderer>& drawn : FindAll<SpriteRenderer>(Inactive::Include)) {
    const Object& thing = drawn->Owner();
    if (&thing == &target || !NamedFor(thing.Name(), target.Name())) continue;
    if (Paths picture = PictureOf(thing); !picture.empty()) drawings.push_back({&thing, std::move(picture)});
  }
  if (!drawings.empty()) return drawings;
  target.Walk([&](Object& thing) {
    if (&thing == &target) return;
    if (Paths picture = PictureOf(thing); !picture.empty()) drawings.push_back({&thing, std::move(picture)});
  });
  if (!drawings.empty()) return drawings;
  for (Ref<Object> above = target.Parent(); above; above = above->Parent()) {
    if (Paths picture = PictureOf(*above); !picture.empty()) return {{above.Get(), std::move(picture)}};
  }
  return {};
}

/// The colliders of the loaded scenes that take the clicks on a picture, or the use of an item on a thing, but do not
/// lie over it. A collider on an object that draws a picture must cover that picture's middle and most of it; a
/// target of an item that draws nothing of its own must so cover one of the things that it stands for.
std::vector<std::string> BoxesAwayFromWhatTheyStandFor(const std::set<std::string>& targets, int& boxesSeen) {
  std::vector<std::string> strays;
  for (const Ref<Collider>& collider : FindAll<Collider>(Inactive::Include)) {
    Object& object = collider->Owner();
    if (OnlyForContacts(object)) continue;
    if (const Paths picture = PictureOf(object); !picture.empty()) {
      ++boxesSeen;
      if (const Cover cover = CoverOf(*collider, picture); !cover.Enough())
        strays.push_back(fmt::format("the box of {} {}, in its own coordinates", object.Path(), Describe(cover)));
      continue;
    }
    if (!targets.contains(object.Name())) continue;
    ++boxesSeen;
    std::optional<std::pair<Cover, std::string>> nearest;
    for (const Drawing& drawing : StoodForBy(object)) {
      const Cover cover = CoverOf(*collider, Carried(drawing.picture, *drawing.thing, object));
      if (!nearest || cover.Beats(nearest->first)) nearest = {cover, drawing.thing->Path()};
      if (cover.Enough()) break;
    }
    if (!nearest) {
      strays.push_back(fmt::format(
          "{} takes the use of an item but draws nothing, carries nothing drawn, and nothing drawn is named for it",
          object.Path()));
    } else if (!nearest->first.Enough()) {
      strays.push_back(fmt::format("the box of {}, an item's target, {} by {}, in the box's coordinates", object.Path(),
                                   Describe(nearest->first), nearest->second));
    }
  }
  std::ranges::sort(strays);
  const auto [from, to] = std::ranges::unique(strays);
  strays.erase(from, to);
  return strays;
}

/// A player clicks on what is drawn, and uses a thing on what it is drawn as.
TEST(SampleContent, TakesEveryClickWhereItsThingIsDrawn) {
  const Content content(Content::FindFolder());
  int boxesSeen = 0;
  for (const std::string& scene : content.SceneNames()) {
    const std::string edition = Edition::Owning(content, scene);
    SCOPED_TRACE(edition + " " + scene);
    // The first scene of an edition goes on by itself, and is seen as the edition starts.
    const support::Setup setup{.edition = edition, .frameSeconds = 1.f / 20};
    Player player =
        Edition::Named(content, edition).firstScene == scene ? Player::Launch(setup) : Player::In(scene, setup);
    player.Step();
    EXPECT_THAT(BoxesAwayFromWhatTheyStandFor(TargetNames(), boxesSeen), testing::IsEmpty());
  }
  EXPECT_GT(boxesSeen, 100) << "the check found too few boxes to look at";
}

/// The check itself, on a square picture of one unit and on an item's target, the oak that the lark's bell is used on.
TEST(SampleContent, BoxesAreSeenAwayFromWhatTheyStandFor) {
  struct Case {
    std::vector<std::string> objects;
    size_t strays;
  };
  const std::string square = "{name: Crate, SpriteRenderer: {sprite: shapes/square, size: [1, 1]}, ";
  const std::string tree = "{name: OldOak, position: [0, 1], SpriteRenderer: {sprite: shapes/square, size: [2, 2]}}";
  const Case cases[]{
      {{square + "BoxCollider: {}}"}, 0},
      {{square + "BoxCollider: {size: [1, 1], offset: [0, 0.5]}}"}, 1},
      {{square + "BoxCollider: {size: [1, 0.7], offset: [0, 0.15]}}"}, 1},
      {{square + "CircleCollider: {radius: 0.5}}"}, 0},
      {{square + "BoxCollider: {size: [3, 0.2], offset: [0, -0.5]}, TqCollisionDetection: {}}"}, 0},
      {{tree, "{name: Oak, position: [0, 1], BoxCollider: {size: [2, 2]}}"}, 0},
      {{tree, "{name: Oak, position: [0, 0.2], BoxCollider: {size: [1.4, 1]}}"}, 1},
      {{"{name: Oak, BoxCollider: {size: [1, 1]}}"}, 1},
      {{"{name: Oak, BoxCollider: {size: [1, 1]}, children: [{name: Mark, SpriteRenderer: {sprite: shapes/square, "
        "size: [0.8, 0.8]}}]}"},
       0},
  };
  for (const Case& test : cases) {
    std::string yaml;
    for (const std::string& object : test.objects) yaml += "  - " + object + "\n";
    SCOPED_TRACE(yaml);
    Player player = Player::InYaml(yaml);
    int boxesSeen = 0;
    const std::vector<std::string> strays = BoxesAwayFromWhatTheyStandFor(TargetNames(), boxesSeen);
    EXPECT_EQ(strays.size(), test.strays) << testing::PrintToString(strays);
  }
}

}  // namespace
}  // namespace support
