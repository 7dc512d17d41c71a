// Which edition a scene belongs to, as the content's editions.yaml and its folders say.
#include "engine/edition.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Edition, AScenePlaysInTheEditionWhoseFolderHoldsIt) {
  const Content content(Content::FindFolder());
  for (const auto& [scene, edition] : std::initializer_list<std::pair<std::string, std::string>>{
           {"01_window_ZZ_chest", "desktop"},
           {"00_00_Main_Menu", "desktop"},
           {"01_01_cottageDoor", "mobile"},
           {"00_00_Start-mob", "mobile"},
           {"nowhere", "mobile"},
       }) {
    EXPECT_EQ(Edition::Owning(content, scene), edition) << scene;
  }
}

}  // namespace
}  // namespace engine
