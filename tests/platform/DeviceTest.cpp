/*
 * Checks which links a device opens, and that it lists only those it opened.
 */
#include <gmock/gmock.h>

#include "platform/desktop/HeadlessDevice.h"

namespace vesk::platform {
namespace {

TEST(Device, OpensNothingButHttpsLinks) {
  HeadlessDevice device;
  // The last one shows that an https prefix alone is not enough.
  for (const char* url : {"", "file:///bin/sh", "http://example.org", "https://example.org --flag"}) {
    EXPECT_FALSE(device.OpenLink(url)) << url;
  }
  EXPECT_TRUE(device.OpenLink("https://example.org/terms"));
  EXPECT_THAT(device.OpenedLinks(), testing::ElementsAre("https://example.org/terms"));
}

}  // namespace
}  // namespace vesk::platform
