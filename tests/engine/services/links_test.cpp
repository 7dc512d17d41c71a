/*
 * Hands OpenLink a mix of addresses and checks that just the web and mail ones reach the host,
 * whatever their case, with the space and line break percent-encoded.
 */
#include "engine/services/links.h"

#include <gmock/gmock.h>

#include "engine/host/headless/headless_host.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Links, OnlyWebAndMailLinksAreOpened) {
  const HeadlessHost host("unused");
  for (const char* link : {"file:///etc/passwd", "javascript:x", "--help", " https://a.example", "", "ssh://a.example",
                           "HTTPS://a.example/b c\n", "mailto:a@b.example"}) {
    OpenLink(link);
  }
  EXPECT_THAT(host.openedLinks, ElementsAre("HTTPS://a.example/b%20c%0A", "mailto:a@b.example"));
}

}  // namespace
}  // namespace engine
