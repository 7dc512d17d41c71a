/*
 * Leafs through a strategy guide and checks the page counter, the title and which buttons and
 * pages show. The first test taps through the finished guide of the study; the second builds a
 * tiny one to pin down how sections find their pages. Sections are numbered from 0, while the
 * counter counts pages from 1.
 */
#include "desktop/ui/guide/strategy_guide_controller.h"

#include "desktop/ui/interface_room.h"
#include "support/menus.h"

namespace game {
namespace {

using namespace support;

std::string Counter() { return TextOf("Book/Counter"); }
std::string Title() { return TextOf("Book/Ribbon/Title"); }

TEST(StrategyGuide, PagesTurnOneAtATimeAndEntriesOpenTheirSections) {
  Player player = Player::In("study", {.edition = "desktop", .bare = true});
  WaitForFadeIn(player);
  player.Tap("StrategyButton");
  player.Wait(0.3f);
  player.Screenshot("guide_contents");
  EXPECT_EQ(Counter(), "1/6");
  EXPECT_EQ(Title(), "Contents");
  // The first page is the contents, so there is nothing to go back to.
  EXPECT_FALSE(IsShown("Book/Previous") || IsShown("Book/Contents"));

  player.Tap("Entries/Searching");
  EXPECT_EQ(Counter(), "5/6");
  EXPECT_EQ(Title(), "Searching");
  EXPECT_TRUE(IsShown("Pages/Lists") && !IsShown("Pages/Contents"));
  player.Screenshot("guide_page");

  player.Tap("Book/Next");
  EXPECT_EQ(Counter(), "6/6");
  EXPECT_FALSE(IsShown("Book/Next")) << "the last page";
  player.Tap("Book/Previous");
  player.Tap("Book/Previous");
  // Two steps back from page 6 lead to page 4, which belongs to another section, so the title
  // changes with the page.
  EXPECT_EQ(Title(), "The study");
  player.Tap("Book/Contents");
  EXPECT_EQ(Counter(), "1/6");

  player.Tap("Entries/Getting about");
  EXPECT_EQ(Counter(), "2/6") << "a section opens at its first page";
  player.Tap("Book/Close");
  // The guide was closed on page 2, so the counter below shows that it doesn't keep its place.
  player.Tap("StrategyButton");
  player.Wait(0.3f);
  EXPECT_EQ(Counter(), "1/6") << "a guide opens at its first page";
}

TEST(StrategyGuide, ASectionStartsAtItsFirstPageAfterTheFrontOne) {
  Player player = Player::InYaml(R"(
  - name: Guide
    StrategyGuideController: {nextBtn: Next, previousBtn: Previous, backBtn: Back, titleText: Title, pageText: Counter,
                              frontPage: Front, panelsParent: Pages}
    children:
      - {name: $it, each: [Next, Previous, Back], Widget: {}, Button: {}}
      - {name: $it, each: [Title, Counter], Text: {}}
      - name: Front
        children:
          - {name: First, children: [{name: Label, Text: {text: Alpha}}]}
          - {name: Blank}
          - {name: Second, Text: {text: Beta}}
          - {name: Missing, Text: {text: Gamma}}
      - name: Pages
        children:
          - {name: Page, each: [Alpha, Alpha, Beta], StrategyGuidePanel: {title: $it}}
          - {name: Loose})",
                                 {.bare = true});
  const auto guide = Find<StrategyGuideController>("Guide");
  // Each front-page entry with a text is matched to a page title, and Blank gives no section. The
  // search leaves out page 0, so Alpha starts at 1 although page 0 has that title too. Beta starts
  // at 2, and Gamma, which has no page, falls back to 0.
  EXPECT_EQ(guide->sectionsStartList, (std::vector<int>{1, 2, 0}));
  const struct {
    int section;
    std::string counter;
  } jumps[] = {{0, "2/3"}, {1, "3/3"}, {2, "1/3"}};
  // The counter is the start index plus one: section 0 starts at index 1 and shows "2/3". The
  // total is 3 because Loose has no StrategyGuidePanel.
  for (const auto& jump : jumps) {
    guide->JumpTo(jump.section);
    EXPECT_EQ(TextOf("Counter"), jump.counter);
  }
  guide->PreviousPage();
  EXPECT_EQ(TextOf("Counter"), "1/3") << "nothing comes before the first page";
  // For the same reason Loose stays in view while the pages are switched.
  EXPECT_TRUE(IsShown("Page0") && !IsShown("Page1") && IsShown("Loose"));
}

}  // namespace
}  // namespace game
