/*
 * Plays scenes of the desktop edition and measures what is drawn in them, to catch things that
 * cover each other, leave their place or do not fit. Widgets are flattened to rectangles in world
 * coordinates, the same ones that sprites and world texts give as bounds, so any two can be
 * compared. The first three tests start a new player for each window shape, since the layout
 * shifts with it; the loft's list is measured in the default window alone.
 */
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/item.h"
#include "playthrough/desktop_visitor.h"
#include "support/menus.h"

namespace support {
namespace {

using namespace engine;

/// The three shapes of window that the story is laid out for.
constexpr Resolution kWindows[]{{1280, 720}, {960, 720}, {1584, 720}};

// Tells the windows apart in failure traces and in screenshot names, as "1280x720".
std::string NameOf(Resolution window) { return fmt::format("{}x{}", window.width, window.height); }

/// Where a widget is drawn, flat on the view: the interface and the hand stand at different depths of one
/// orthographic view, so x and y are all that tell whether two of them cover each other.
Rect Drawn(const Widget& widget) {
  const std::array<Vec3, 4> corners = widget.WorldCorners();
  // Corners 0 and 2 are taken as opposite ones, so the widget must stand upright on the view.
  // Including sorts out which of them is lower.
  return Rect{Vec2(corners[0]), Vec2(corners[0])}.Including(Vec2(corners[2]));
}
Rect Drawn(const std::string& path) { return Drawn(*Find<Widget>(path)); }

std::string Describe(const Rect& rect) {
  return fmt::format("x {:.2f} to {:.2f}, y {:.2f} to {:.2f}", rect.min.x, rect.max.x, rect.min.y, rect.max.y);
}

/// How bright a point of the world is drawn on the screen, 0 to 255.
int BrightnessAt(const Bitmap& picture, Vec2 world) {
  const Vec2 pixel = Camera::Main()->WorldToScreen(WithZ(world, 0));
  // Screen heights count from the foot and bitmap rows from the top: in a picture 720 high, height
  // 0 reads row 719. The point must lie within the view.
  const Pixel& seen = picture.At(static_cast<int>(pixel.x), picture.height - 1 - static_cast<int>(pixel.y));
  return (seen.r + seen.g + seen.b) / 3;
}

TEST(DesktopLooks, AHeldThingsNameAndItsHoverLabelNeverCoverEachOther) {
  for (const Resolution window : kWindows) {
    SCOPED_TRACE(NameOf(window));
    Player player = Player::In("01_window", {.edition = "desktop", .window = window});
    Visitor visitor(player);
    visitor.LookDown();
    visitor.Take("Oilcan");
    Ref<game::TqSlot> slot;
    // Keeps the last filled slot; with an empty bag it stays null and the assertion below ends the
    // test.
    for (const auto& filled : game::FilledSlotsOf(game::InventoryBar())) slot = filled->slotUi;
    ASSERT_TRUE(slot);
    player.Tap(slot);
    const Rect place = Drawn(*slot->Get<Widget>());
    // From the foot of the slot to its top edge, where the hover label rises highest.
    for (const float height : {0.1f, 0.5f, 0.95f}) {
      player.Hover(Target::AtWorld(WithZ({place.Center().x, place.min.y + height * place.Size().y}, 0)));
      player.Step(2);
      // Both boxes must be there before they are measured. A failure here leaves the whole test,
      // further windows included.
      ASSERT_TRUE(IsShown("Slots/Caption") && IsShown("HoverBox"));
      EXPECT_EQ(TextOf("Slots/Caption/Words"), "Oil can");
      EXPECT_EQ(TextOf("HoverBox/Words"), "Can");
      EXPECT_FALSE(Drawn("Slots/Caption").Overlaps(Drawn("HoverBox")))
          << "the name over the bar lies at " << Describe(Drawn("Slots/Caption")) << ", the hover label at "
          << Describe(Drawn("HoverBox"));
    }
    player.Screenshot("looks_held_" + NameOf(window));
  }
}

/// The vase's counters, over grandmother's light wall and over her chest.
TEST(DesktopLooks, TheKeepsakeCountersStandOnABackingClearOfTheChest) {
  const auto showCounters = [](Player& player) {
    player.Wait(1);
    // Taken before the tap, so that the same points can be compared without the counters.
    const Bitmap before = player.Picture();
    player.Tap("CollectiblesButton");
    player.Step(2);
    return std::pair{before, player.Picture()};
  };
  for (const Resolution window : kWindows) {
    SCOPED_TRACE(NameOf(window));
    {
      // The inner block ends this player before the next one starts at the chest.
      Player player = Player::In("01_window", {.edition = "desktop", .window = window});
      const auto [before, after] = showCounters(player);
      for (const char* kind : {"Puzzle", "Wands", "Ghosts"}) {
        SCOPED_TRACE(kind);
        // Beside the words, inside the counter's box, the wall behind gives way to a dark backing.
        const Rect counter = Drawn(fmt::format("Keepsakes/{}", kind));
        // Half the counter's height in from its left edge: for x 2 to 5 and y 1 to 1.8, the point
        // is (2.4, 1.4).
        const Vec2 besideTheWords{counter.min.x + counter.Size().y * 0.5f, counter.Center().y};
        // Both pictures are read through the camera as it stands now, so the view must not move
        // between them. A fall from 190 to 120 passes; a lighter backing gives a negative number
        // and fails.
        EXPECT_GT(BrightnessAt(before, besideTheWords) - BrightnessAt(after, besideTheWords), 60);
      }
    }
    Player player = Player::In("01_window_ZZ_chest", {.edition = "desktop", .window = window});
    showCounters(player);
    player.Screenshot("looks_keepsakes_" + NameOf(window));
    const Rect title = Find<WorldText>("Inside/Caption")->WorldBounds();
    const Rect chest = Find<SpriteRenderer>("Inside")->WorldBounds();
    for (const char* kind : {"Puzzle", "Wands", "Ghosts"}) {
      SCOPED_TRACE(kind);
      ASSERT_TRUE(IsShown(fmt::format("Keepsakes/{}", kind)));
      const Rect counter = Drawn(fmt::format("Keepsakes/{}", kind));
      EXPECT_FALSE(counter.Overlaps(title)) << Describe(counter) << " over the chest's title at " << Describe(title);
      EXPECT_FALSE(counter.Overlaps(chest)) << Describe(counter) << " over the chest at " << Describe(chest);
      for (const char* news : {"Popups/TaskDone", "Popups/NewTask"}) {
        // Only the place of the news is measured, without asking whether it is shown.
        EXPECT_FALSE(counter.Overlaps(Drawn(news)))
            << Describe(counter) << " where the diary's news comes, at " << Describe(Drawn(news));
      }
    }
  }
}

TEST(DesktopLooks, TheWheelsButtonComesOutBesideTheMendedWheel) {
  for (const Resolution window : kWindows) {
    SCOPED_TRACE(NameOf(window));
    Player player = Player::In("MG_02_wheel", {.edition = "desktop", .window = window});
    Visitor visitor(player);
    for (int spoke = 0; spoke < 4; ++spoke) visitor.Click(fmt::format("Loose{}", spoke));
    player.WaitFor("Board/Done");
    player.Wait(0.5f);
    player.Screenshot("looks_wheel_" + NameOf(window));
    const Rect button = Find<SpriteRenderer>("Board/Done")->WorldBounds();
    const Ref<SpriteRenderer> rim = Find<SpriteRenderer>("Wheel/Rim");
    const Vec2 hub = rim->WorldBounds().Center();
    const float radius = rim->WorldBounds().Size().x / 2;
    // The button's point nearest the hub, or the hub itself if the button lies over it, which
    // gives distance 0 and fails. With the hub at (0, 0) and radius 2, a button whose nearest
    // corner is (1.5, 1.5) is 2.12 away and passes, though it overlaps the rim's square bounds.
    const Vec2 nearest = glm::clamp(hub, button.min, button.max);
    EXPECT_GT(glm::distance(nearest, hub), radius) << "the button at " << Describe(button) << " lies over the rim";
    const Rect felt = Find<SpriteRenderer>("Board/Felt")->WorldBounds();
    // Both rectangles are upright, so two opposite corners inside the felt put the whole button
    // inside.
    EXPECT_TRUE(felt.Contains(button.min) && felt.Contains(button.max))
        << "the button at " << Describe(button) << " leaves the felt at " << Describe(felt);
  }
}

TEST(DesktopLooks, EveryNameOnTheLoftsListIsDrawnAtOneSize) {
  Player player = Player::In("HO_03_loft", {.edition = "desktop"});
  player.Wait(1);
  player.Screenshot("looks_loft_list");
  int names = 0;
  for (const Ref<Object>& entry : Find<Widget>("Bar/Wanted")->Owner().Children()) {
    const Ref<Text> words = entry->Get<game::TqSlot>()->GetText();
    ++names;
    // Compares the words' own width with the entry's, both before any scaling; an exact fit
    // passes.
    EXPECT_LE(words->Measure().x, words->GetWidget().LocalBounds().Size().x)
        << words->text << " does not fit its entry at its size, so it is drawn smaller than the others";
  }
  // Without this count, an empty list would pass unnoticed.
  EXPECT_EQ(names, 9);
}

}  // namespace
}  // namespace support
