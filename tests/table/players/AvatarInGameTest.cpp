/*
 * Puts a seat on a table stage and checks its picture, pulse, flag and taps as it goes from free
 * to taken. The states share one image and one flag sprite, so each call has to undo what the
 * previous one left, such as a running pulse or its scale. The last test goes through a game with
 * a picture service, and must be logged in before it asks for a player's picture.
 */
#include "table/players/AvatarInGame.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/files/Files.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "framework/core/ZrObject.h"
#include "support/game/GameStage.h"
#include "table/TableStage.h"

namespace kavo {
namespace {

using tarvo::fScale;

/// Whether the sprite shows that frame of a loaded atlas or, when there is none of the name, that file.
bool shows(const engine::Sprite& sprite, std::string_view picture) {
  if (const auto frame = engine::frames::find(picture)) return sprite.spriteFrame() == frame.get();
  // The comparison is by identity, so it relies on the cache handing out the texture the sprite
  // already uses. A sprite without a texture is refused first, or a failed load would match it as
  // null against null.
  return sprite.texture() && sprite.texture() == engine::textures::load(picture).get();
}

TEST(AvatarInGame, AFreeSeatPulsesUntilAPlayerSitsAndATapReachesTheTable) {
  TableStage stage;
  AvatarInGame& seat = *stage.add(AvatarInGame::create());
  seat.setPosition({640, 384});
  int taps = 0;
  seat.setOnClick([&] { ++taps; });

  EXPECT_EQ(seat.getContentSize(), tarvo::fScales(93, 93));
  tarvo::ImageView& image = *seat.getImage();
  EXPECT_TRUE(shows(image, "avatar_def_gay.png"));
  // The picture is scaled to a fixed width of 89 units, whatever its own size.
  EXPECT_FLOAT_EQ(image.width() * image.scale().x, fScale(89));
  EXPECT_EQ(seat.getFlag()->worldBox().top(), seat.worldBox().bottom());

  seat.setInviteState();
  EXPECT_TRUE(shows(image, "avatar_invite.png"));
  // Seconds on, and the scale by then: out, in, a rest, and out again.
  const std::pair<double, float> pulse[] = {{0.5, 1}, {1, 0.75f}, {1.25, 0.75f}, {1.5, 0.875f}, {1.75, 1}};
  double now = 0;
  for (const auto& [seconds, scale] : pulse) {
    stage.run(seconds - now);
    now = seconds;
    EXPECT_NEAR(image.scale().x, scale, 0.02) << seconds;
  }
  stage.tap(seat);
  EXPECT_EQ(taps, 1);

  seat.setSeatInState();
  EXPECT_TRUE(shows(image, "avata_seatin.png"));
  stage.run(0.75);
  // On the timing of the pulse above, 0.75 s is halfway in, at 0.875.
  EXPECT_LT(image.scale().x, 0.9f);

  seat.loadAvatar(nullptr);
  EXPECT_TRUE(shows(image, "avatar_def_gay.png"));
  EXPECT_FALSE(image.hasActions());
  // The pulse was stopped at some scale in between, so the fit to 89 units has to be worked out
  // anew.
  EXPECT_FLOAT_EQ(image.width() * image.scale().x, fScale(89));
  EXPECT_TRUE(seat.getFrame()->isVisible());
  stage.tap(seat);
  EXPECT_EQ(taps, 2);
}

TEST(AvatarInGame, TheFlagShowsTheLastThatWasSetAndHidesForEitherWhenCleared) {
  TableStage stage;
  AvatarInGame& seat = *stage.add(AvatarInGame::create());
  const char* boss = "flag_icon_boss.png";
  const char* ready = "flag_icon_ready.png";
  struct Step {
    std::function<void()> set;
    const char* shows;  // none when hidden
  };
  // The steps build on each other on one seat. Clearing the boss hides the flag although the seat
  // is ready, and clearing ready hides it although the seat is boss; setLeft changes nothing here.
  const Step steps[] = {{[&] { seat.setReady(true); }, ready},    {[&] { seat.setBoss(false); }, nullptr},
                        {[&] { seat.setBoss(true); }, boss},      {[&] { seat.setLeft(true); }, boss},
                        {[&] { seat.setReady(false); }, nullptr}, {[&] { seat.setReady(true); }, ready}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].set();
    EXPECT_EQ(seat.getFlag()->isVisible(), steps[i].shows != nullptr) << i;
    if (steps[i].shows) {
      EXPECT_TRUE(shows(*seat.getFlag(), steps[i].shows)) << i;
    }
  }
}

TEST(AvatarInGame, APlayersOwnPictureComesFromTheService) {
  support::GameStage game;
  ASSERT_TRUE(game.start());
  // The login names the picture server.
  ASSERT_TRUE(game.stage().runUntil(
      [&] { return game.settle() && !game.game().getUserInfo()->getUserId().empty(); }));
  const std::string file = game.stage().writableDirectory() / "face.png";
  ASSERT_TRUE(engine::Image(120, 120, engine::color::kBlue).savePng(file));
  game.service()->addPicture(4242, engine::files::read(file).value());

  AvatarInGame& seat = *game.stage().add(AvatarInGame::create());
  // Starting from a pulsing seat shows that loading stops the pulse at once, before the picture
  // has arrived.
  seat.setInviteState();
  const auto reference = tarvo::ZrObject::map({{"id", 4242}, {"version", 1}});
  seat.loadAvatar(reference.get());
  tarvo::ImageView& image = *seat.getImage();
  EXPECT_FALSE(image.hasActions());
  // The width of 120 is how the test recognises the picture it made above.
  ASSERT_TRUE(game.stage().waitUntil([&] { return image.texture() && image.texture()->width() == 120; }));
  EXPECT_FLOAT_EQ(image.width() * image.scale().x, fScale(89));
}

}  // namespace
}  // namespace kavo
