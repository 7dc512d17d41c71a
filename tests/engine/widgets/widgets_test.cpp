/*
 * Drives the widgets of the "widgets" scene through a simulated player and checks their layout,
 * input, events and drawing. Tests look objects up by name, then tap, drag, type or call a widget
 * directly, and read the result from the widget or from the composed frame. Changes made in code
 * show in positions only after a layout, so tests call Step or LayOutWidgets before they measure.
 * The last two tests need no scene and check markup and typefaces alone.
 */
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "support/player.h"

namespace engine {
namespace {

using support::Find;
using support::Player;
using support::Target;

class Widgets : public testing::Test {
 protected:
  /// Counts the calls of an event list.
  int& Calls(EventList& list) {
    // A deque keeps its elements in place as it grows, so the references held by listeners and
    // tests stay valid; a vector would move them.
    int& count = counts.emplace_back();
    list.AddListener(Camera::Main(), [&count] { ++count; });
    return count;
  }

  // Declared before player and so destroyed after it: a listener called while the player is torn
  // down still has its count.
  std::deque<int> counts;
  Player player = Player::In("widgets", {.bare = true});
};

TEST_F(Widgets, HangFromTheirAnchorsInEveryShapeOfWindow) {
  for (const Resolution window : {Resolution{1280, 720}, {1024, 768}, {1584, 720}}) {
    player.host.window.size = window;
    player.Step();
    // The tighter side decides: 1024 by 768 gives min(0.8, 1.07) = 0.8, so Pause sits 40 pixels
    // from the left and top edges, and 1584 by 720 gives 1, so 50 pixels.
    const float scale = std::min(window.width / 1280.f, window.height / 720.f);
    EXPECT_TRUE(Near(Target("Pause").Middle(), {50 * scale, window.height - 50 * scale}, 0.01f));
    // In the canvas's own units the offset stays the same whatever the window.
    EXPECT_EQ(Find<Widget>("Pause")->AnchoredPosition(), Vec2(50, -50));
    player.Screenshot(fmt::format("widgets-{}", window.width));
  }
}

TEST_F(Widgets, KeepTheirPlaceOrTheirOffsetsWhenMovedOrCopied) {
  const Ref<Widget> pause = Find<Widget>("Pause");
  const Ref<Object> panel = FindObject("Panel");
  const Ref<Widget> copy = Instantiate(pause, panel);
  // The copy keeps its offset of (50, -50) from the panel's top left corner at (-520, 310), which
  // gives (-470, 260).
  EXPECT_EQ(copy->Owner().LocalPosition(), Vec3(-470, 260, 0));

  // Unlike a copy, a widget moved to another parent keeps its place in the world, also after the
  // next layout.
  const Vec3 place = pause->Owner().Position();
  pause->Owner().SetParent(panel);
  player.Step();
  EXPECT_TRUE(Near(pause->Owner().Position(), place));

  copy->anchor = {{Vec2(0), Vec2(1)}};
  // With anchors at both corners of the 1040 by 620 panel, the offsets count from its edges: -520
  // + 10 = -510 and -310 + 20 = -290 at the lower left, 520 - 30 = 490 and 310 - 40 = 270 at the
  // upper right.
  copy->SetOffsets({{10, 20}, {-30, -40}});
  EXPECT_TRUE(Near(panel->ToLocal(copy->WorldCorners()[0]), {-510, -290, 0}, 0.01f));
  EXPECT_TRUE(Near(panel->ToLocal(copy->WorldCorners()[2]), {490, 270, 0}, 0.01f));
}

TEST_F(Widgets, OutsideACanvasOrAtScaleZeroAreNeitherDrawnNorHit) {
  // Counted beforehand, so the check rests on the difference and not on what else the scene draws.
  const size_t quads = ComposeFrame().quads.size();
  FindObject("Play")->SetLocalScale({0, 0, 1});
  FindObject("Pause")->SetParent(nullptr);
  EXPECT_FALSE(player.CanTap("Play") || player.CanTap("Pause"));
  EXPECT_EQ(ComposeFrame().quads.size(), quads - 2 - 9 - 4 * 9) << "two pictures, a sliced one, four outlined letters";
}

TEST_F(Widgets, AButtonClicksOnlyWhenReleasedOnItAndInteractable) {
  const int &clicks = Calls(Find<Button>("Play")->onClick), &lockedClicks = Calls(Find<Button>("Locked")->onClick);
  player.Press("Play");
  EXPECT_EQ(Pointer::Selected(), FindObject("Play"));
  EXPECT_EQ(Find<Button>("Play")->Shade(), Find<Button>("Play")->pressedShade);
  player.Release();
  // Pressed on the button but released elsewhere, which is no click.
  player.Drag("Play", "Toggle");
  // Nothing is clicked, but the selection that Play held is cleared.
  player.Tap("Locked");
  EXPECT_FALSE(Pointer::Selected());
  Find<Button>("Play")->SetEnabled(false);
  player.Tap("Play");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(lockedClicks, 0);
}

TEST_F(Widgets, ACanvasOfHigherOrderIsHitFirst) {
  const Ref<Object> cover = Instantiate(FindTemplate("ui/shade"), FindObject("Canvas"));
  EXPECT_FALSE(player.CanTap("Play"));
  // A canvas of its own with a higher order lifts Play above the shade, which was in front of it
  // until now. The shade is still hit, as the second in the list.
  FindObject("Play")->Add<Canvas>()->order = 1;
  EXPECT_TRUE(player.CanTap("Play"));
  EXPECT_EQ(PickAllAt(Target("Play").Middle()).at(1).object, cover);
}

TEST_F(Widgets, TogglesAndSlidersTellOnlyOfChanges) {
  const Ref<Toggle> toggle = Find<Toggle>("Toggle");
  const Ref<Slider> slider = Find<Slider>("Slider");
  const int &toggles = Calls(toggle->onValueChanged), &slides = Calls(slider->onValueChanged);
  // Both widgets already have these values, so setting them again, or tapping the handle without
  // moving it, must not raise an event.
  toggle->SetIsOn(true);
  slider->SetValue(0.6f);
  player.Tap("Slider/Way/Handle");
  EXPECT_EQ(toggles + slides, 0);

  player.Tap("Toggle");
  EXPECT_FALSE(toggle->isOn || support::IsShown("Check"));
  player.Drag("Slider/Way/Handle", "Grid");
  EXPECT_EQ(slider->value, 1);
  EXPECT_EQ(toggles, 1);
}

TEST_F(Widgets, AListScrollsByDragFlingWheelBarAndCode) {
  const Ref<ScrollView> list = Find<ScrollView>("List");
  const int &moves = Calls(list->onValueChanged), &clicks = Calls(Find<Button>("Entry3")->onClick);
  EXPECT_FALSE(player.CanTap("Entry8"));
  player.Press("Entry3");
  // Moving while pressed turns the press into a scroll, so Entry3 is not clicked at the release.
  player.MoveTo("Entry2");
  player.Release();
  const float released = list->NormalizedPosition().y;
  player.Wait(0.2f);
  // The list glides on after the release, by more than 0.05 within 0.2 seconds.
  EXPECT_LT(list->NormalizedPosition().y, released - 0.05f);
  EXPECT_EQ(clicks, 0);

  // A tap on the gliding list stops it where it is.
  player.Tap(Target::AtPixel(Target(list).Middle()));
  const float caught = list->NormalizedPosition().y;
  player.Wait(0.3f);
  // Shows that the list was caught on its way; at 0 it would stand still for having reached its
  // end.
  EXPECT_GT(caught, 0);
  EXPECT_EQ(list->NormalizedPosition().y, caught);

  player.Wheel(20);
  EXPECT_NEAR(list->verticalScrollbar->value, 1, 1e-4f);
  player.Drag("Scrollbar/Handle", "Clock");
  EXPECT_TRUE(player.CanTap("Entry11"));

  const int before = moves;
  list->SetVerticalPosition(0.5f);
  // Several frames pass, yet one change of position is told just once.
  player.Step(3);
  EXPECT_EQ(moves, before + 1);

  // Leaves Entry0 and Entry1, two rows of 64 with a gap of 8. They fit the view, so the scrollbar
  // hides and the content returns to its start.
  for (int i = 2; i < 12; ++i) FindObject(fmt::format("Entry{}", i))->SetActive(false);
  LayOutWidgets();
  EXPECT_FALSE(support::IsShown("Scrollbar"));
  EXPECT_EQ(list->content->Size().y, 64 + 8 + 64);
  EXPECT_NEAR(list->content->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(Widgets, LayoutsFollowSiblingOrder) {
  const auto placeOf = [](const char* name) { return Vec2(FindObject(name)->LocalPosition()); };
  EXPECT_EQ(placeOf("Cell0"), Vec2(-88, 44));
  // Cells are 88 apart in rows of three, so index 4 is the middle one of the second row.
  EXPECT_EQ(placeOf("Cell4"), Vec2(0, -44));
  FindObject("Cell4")->SetSiblingIndex(0);
  Find<Layout>("Grid")->kind = Layout::Kind::Row;
  LayOutWidgets();
  // Now first in a single row, two steps of 88 to the left of the middle.
  EXPECT_EQ(placeOf("Cell4"), Vec2(-176, 0));

  FindObject("Story")->Add<AspectFitter>();
  LayOutWidgets();
  EXPECT_EQ(Find<Widget>("Story")->Size(), Vec2(620));
}

TEST_F(Widgets, ATextInputEditsByCharactersWithinItsLimitAndValidators) {
  const Ref<TextInput> input = Find<TextInput>("Name");
  // Returning 0 drops the character, so spaces cannot be typed.
  input->AddValidator(input, [](const std::string&, int, char32_t typed) { return typed == ' ' ? 0 : typed; });
  const int& ends = Calls(input->onEndEdit);
  // No input has the focus yet, so this text must go nowhere.
  player.Type("lost");
  player.Tap("Name");
  player.Type("Zoë Ångström");
  // Without the space, the limit leaves 8 characters, which take 10 bytes in UTF-8.
  EXPECT_EQ(input->text, "ZoëÅngst");
  // The caret goes to the start and three to the right, behind "ë". Backspace removes the "ë",
  // delete the "Å" after it, and enter ends the edit.
  for (const Key key : {Key::home, Key::right, Key::right, Key::right, Key::backspace, Key::del, Key::enter})
    player.PressKey(key);
  EXPECT_EQ(input->label->text, "Zongst");
  EXPECT_FALSE(input->IsFocused() || player.host.window.textEntry);
  EXPECT_EQ(ends, 1);
}

TEST_F(Widgets, ACrossFadeRunsInRealTimeApartFromTheColour) {
  const Ref<Image> image = Find<Image>("Clock");
  // Stops game time, so the fade can only advance by real time: half of its one second gives 0.5.
  Time::SetScale(0);
  image->CrossFadeAlpha(0, 1);
  player.Wait(0.5f);
  EXPECT_NEAR(image->FadeAlpha(), 0.5f, 0.01f);
  // The fade is kept beside the colour, whose own alpha does not change.
  EXPECT_EQ(image->color.a, 1);
}

TEST_F(Widgets, TextWrapsAtSpacesAndShrinksToFit) {
  const Ref<Text> text = Find<Text>("Story");
  text->text = "lark lark lark";
  const Vec2 line = text->Measure();
  // The measured width itself must still fit on one line; 5 less forces a second.
  EXPECT_EQ(text->Measure(line.x).y, line.y);
  EXPECT_EQ(text->Measure(line.x - 5).y, 2 * line.y);
  text->wrap = false;
  // Without wrapping, the text is shrunk to the 70% of its width that the box offers, give or take
  // one unit.
  EXPECT_LE(text->PlaceOf(14, {{0, 0}, {line.x * 0.7f, 100}}).x, line.x * 0.7f + 1);
}

TEST(Markup, ShowsOnlyTheTextEvenWhileATagIsHalfTyped) {
  // A known tag, or the start of one at the end of the text, is hidden, while an unknown tag and a
  // lone "<" before a space stay. A character cut in the middle shows as U+FFFD.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"a<b>ö</b><br>c", "aö\nc"},          {"go <color=#ff", "go "},   {"<i>on</", "on"},
      {"1 < 2 <tag> </b>", "1 < 2 <tag> "}, {"cut \xC3", "cut \uFFFD"}, {"🐦<", "🐦"}};
  for (const auto& [marked, shown] : cases) {
    std::u32string characters;
    for (const StyledCharacter& styled : ReadMarkup(marked)) characters += styled.character;
    EXPECT_EQ(EncodeUtf8(characters), shown);
  }
  // The tags close out of order: the colour ends after "a", while bold, opened inside it, carries
  // on to "b".
  const std::vector<StyledCharacter> styled = ReadMarkup("<color=#ff0000><b>a</color>b");
  EXPECT_TRUE(styled[0].color == (Color{1, 0, 0, 1}) && !styled[1].color && styled[1].bold);
}

TEST(Typefaces, CoverTheLettersOfNamesAndSurviveADamagedFont) {
  for (const char32_t letter :
       DecodeUtf8("1234567890-ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆĀĂĄÇĆĈĊČÐĎĐÈÉÊËĒĖĘĚƏĜĞĠĢĤĦÌÍÎÏĪĮİIĲĴ"
                  "ĶĻŁÑŃŅŇÒÓÔÕÖØŐŒƠŔŘŚŜŞȘŠÞŢŤÙÚÛÜŪŬŮŰŲƯŴÝŶŸŹŻŽabcdefghijklmnopqrstuvwxyzàáâãäåæāăąç"
                  "ćĉċčðďđèéêëēėęěəĝğġģĥħìíîïīįiıĳĵķļłñńņňòóôõöøőœơŕřßśŝşșšþţťùúûüūŭůűųưŵýŷÿźżž")) {
    EXPECT_TRUE(Typeface::Standard().Has(letter)) << static_cast<int>(letter);
  }
  // A file that exists but holds no font: asking for a glyph gives one without a texture, and the
  // path is logged.
  const std::string notAFont = Content::FindFolder() / "layers.yaml";
  EXPECT_FALSE(Typeface({notAFont}).GlyphOf('a', 20).texture);
  EXPECT_TRUE(support::Logged(notAFont));
}

}  // namespace
}  // namespace engine
