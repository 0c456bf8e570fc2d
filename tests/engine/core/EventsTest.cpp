/*
 * Checks that changing the listeners in mid-announcement takes effect at the right time.
 */
#include "engine/core/Events.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Events, ListenersMayComeAndGoDuringAnAnnouncement) {
  std::string heard;
  Subscription first, second, third;
  first = events::listen("ping", [&](const std::any&) {
    heard += '1';
    first.reset();
    second.reset();
    third = events::listen("ping", [&](const std::any& detail) { heard += std::any_cast<char>(detail); });
  });
  second = events::listen("ping", [&](const std::any&) { heard += '2'; });

  // 'a' adds only "1": second is dropped before its turn and third joins too late. 'b' reaches
  // third alone, and 'c' nobody.
  events::announce("ping", 'a');
  events::announce("ping", 'b');
  events::setEnabled(false);
  events::announce("ping", 'c');
  events::setEnabled(true);

  EXPECT_EQ(heard, "1b");
}

}  // namespace
}  // namespace engine
