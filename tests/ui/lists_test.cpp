/*
 * Builds small scenes, plays them through a simulated player and reads the widgets back, to check
 * closing and fading panels, pooled list entries and scrolling lists. The panel and pool tests
 * write their scenes inline as YAML, while those on the Lists fixture load the scene named lists.
 * Where a result takes frames to appear, the test calls Wait or Step before it looks, so the
 * lengths of those waits matter.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "support/player.h"
#include "ui/lists/scroll_object_loader.h"
#include "ui/lists/scroll_object_pool.h"
#include "ui/widgets/tq_ui_animation.h"
#include "ui/widgets/tq_ui_grid.h"
#include "ui/widgets/tq_ui_panel.h"

namespace game {
namespace {

using namespace support;

class Lists : public testing::Test {
 protected:
  Player player = Player::In("lists", {.bare = true});
};

TEST(Panels, TheFirstCloseAnimationToEndLetsEveryClosingPanelGo) {
  Player player = Player::InYaml(R"(
  - name: $name
    each: [{name: Short, seconds: 0.2}, {name: Long, seconds: 1}]
    TqUiAnimation: {animations: [{animationParts: []}, {animationParts: [{type: Scale, duration: $seconds}]}]}
    TqUiPanel: {panelAnimation: .})",
                                 {.bare = true});
  Find<TqUiPanel>("Short")->ClosePanel();
  player.Wait(0.1f);
  Find<TqUiPanel>("Long")->ClosePanel();
  EXPECT_TRUE(IsShown("Short") && IsShown("Long"));
  player.Wait(0.15f);
  // Short ends at 0.2 s. Long began at 0.1 s and by itself would run until 1.1 s, so finding both
  // gone at 0.25 s shows that one ending hides the other too.
  EXPECT_FALSE(IsShown("Short") || IsShown("Long"));
}

TEST(Panels, AFadeTakesTheImageOfAnObjectOrElseItsLabel) {
  Player player = Player::InYaml(R"(
  - name: Card
    Image: {}
    Text: {text: Card}
    TqUiAnimation: {animations: [{animationParts: [{type: Fade, targetAlpha: 0}]}]}
    children: [{name: Words, Text: {text: Words}}, {name: Photo, RawImage: {}}])",
                                 {.bare = true});
  Find<TqUiAnimation>("Card")->InstantAnimation(0);
  player.Step(2);
  // Card has both an Image and a Text, and the fade takes the Image alone. Words has no Image, so
  // its label fades instead, and a RawImage counts as neither.
  EXPECT_EQ(Find<Image>("Card")->Alpha(), 0);
  EXPECT_EQ(Find<Text>("Card")->Alpha(), 1);
  EXPECT_EQ(Find<Text>("Card/Words")->Alpha(), 0);
  EXPECT_EQ(Find<RawImage>("Card/Photo")->Alpha(), 1);
}

TEST(Panels, FadingOutAndInSetsTheAlphaOfEveryActiveImageAndLabelAlone) {
  Player player = Player::InYaml(R"(
  - name: Card
    Image: {color: "#ff000080"}
    Text: {text: Card}
    TqUiAnimation: {}
    children:
      - {name: Words, Text: {text: Words}}
      - {name: Photo, RawImage: {}}
      - {name: Hidden, active: false, Image: {}})",
                                 {.bare = true});
  const auto alphas = [] {
    return std::vector{Find<Image>("Card")->Alpha(), Find<Text>("Card")->Alpha(), Find<Text>("Card/Words")->Alpha(),
                       Find<RawImage>("Card/Photo")->Alpha(), Find<Image>("Card/Hidden")->Alpha()};
  };
  Find<TqUiAnimation>("Card")->FadeOut();
  EXPECT_THAT(alphas(), testing::ElementsAre(0, 0, 0, 1, 1));
  // A half alpha tells a picture that FadeIn leaves alone from one that it sets to 1.
  Find<RawImage>("Card/Photo")->SetAlpha(0.5f);
  Find<TqUiAnimation>("Card")->FadeIn();
  EXPECT_THAT(alphas(), testing::ElementsAre(1, 1, 1, 0.5f, 1));
  // FadeIn sets the alpha to 1 and does not bring back the 80 of the starting colour; clearing the
  // alpha here compares red, green and blue by themselves.
  EXPECT_EQ(Find<Image>("Card")->color.WithAlpha(0), Color(1, 0, 0, 0));
}

TEST(ListPools, AnEntryKeepsItsPlaceInTheWorldWhenItIsLentAndReturned) {
  Player player = Player::InYaml(R"(
  - {name: Card, Widget: {size: [100, 50]}}
  - {name: Pool, scale: 2, ScrollObjectPool: {poolSize: 1, objectToLoad: {templateObject: /Card}}}
  - {name: Row, position: [0, 200], Widget: {size: [200, 100]}, ScrollObjectLoader: {loadLocation: ., pool: /Pool}})",
                                 {.bare = true});
  Find<ScrollObjectPool>("Pool")->LoadObjects();
  const Ref<ScrollObjectLoader> row = Find<ScrollObjectLoader>("Row");
  row->LoadObject();
  const Ref<Object> entry = row->loadedObject;
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Parent(), ObjectOf(row));
  EXPECT_EQ(entry->Position(), Vec3(0, 200, 0));
  // The row has no scale of its own, so the entry must bring along the factor 2 it had under the
  // pool.
  EXPECT_EQ(entry->WorldScale(), Vec3(2, 2, 1));

  row->UnloadObject();
  EXPECT_EQ(entry->Parent(), FindObject("Pool"));
  EXPECT_EQ(entry->Position(), Vec3(0, 200, 0));
  EXPECT_EQ(entry->WorldScale(), Vec3(2, 2, 1));
}

TEST_F(Lists, QuickPressesOfAnArrowAddWholePages) {
  const Ref<ScrollView> pages = Find<ScrollView>("Pages");
  EXPECT_FALSE(IsShown("PageBack"));
  player.Tap("PageOn");
  // The second press comes without a wait, while the first scroll may still be running, and must
  // add a whole page to it instead of starting from wherever the view is.
  player.Tap("PageOn");
  player.Wait(1);
  player.Screenshot("lists");
  EXPECT_NEAR(pages->NormalizedPosition().x, 0.7407f, 1e-3f);
  player.Tap("PageOn");
  player.Wait(1);
  EXPECT_TRUE(IsShown("PageBack") && !IsShown("PageOn"));
}

TEST_F(Lists, AGridSizesItsRowsAndASliderScrollsItOnlyWhileItOverflows) {
  const Ref<ScrollView> basket = Find<ScrollView>("Basket");
  EXPECT_EQ(basket->content->Size().y, 4 * 140 - 10 + 12);
  EXPECT_EQ(FindObject("Flower1")->LocalPosition(), Vec3(162, -136, 0));
  player.Drag("BasketSlider/Way/Handle", "Acrobat");
  EXPECT_NEAR(basket->NormalizedPosition().y, 0, 1e-4f);

  for (const char* flower : {"Flower0", "Flower2", "Flower3", "Flower4"}) FindObject(flower)->SetActive(false);
  basket->content->Get<TqUiGrid>()->UpdateGridContent();
  player.Step(2);
  // Hidden flowers take no cell. With Flower1 and Flower5 in the first row, Flower6 opens the
  // second: x is 12 where the second column has 162, and y is one row of 140 below -136.
  EXPECT_EQ(FindObject("Flower6")->LocalPosition(), Vec3(12, -276, 0));
  EXPECT_FALSE(Find<Slider>("BasketSlider")->interactable);
  EXPECT_EQ(Find<Scrollbar>("Roll/Scrollbar")->size, 0);
}

TEST_F(Lists, AnInterfaceAnimationPlaysItsPartsInRealTimeAndIsUndoneByHiding) {
  const Ref<Image> acrobat = Find<Image>("Acrobat");
  // Scaled time stands still from here, so the movement below can come from real time alone.
  Time::SetScale(0);
  player.Tap("Acrobat");
  player.Wait(0.75f);
  EXPECT_EQ(acrobat->GetWidget().AnchoredPosition(), Vec2(430, 20));
  EXPECT_NEAR(acrobat->Owner().LocalAngles().z, 135, 15);
  player.Wait(1);
  EXPECT_EQ(acrobat->Alpha(), 0.5f);
  // Hiding must undo both the movement, from 20 back to -180, and the half alpha.
  acrobat->Owner().SetActive(false);
  EXPECT_EQ(acrobat->GetWidget().AnchoredPosition(), Vec2(430, -180));
  EXPECT_EQ(acrobat->Alpha(), 1);
}

}  // namespace
}  // namespace game
