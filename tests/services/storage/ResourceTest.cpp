/*
 * Checks the cache that fetches pictures for sprites, keeps each as a file named by its id and
 * records it in resource.bin. A test puts a picture on the local server with serve(), requests it
 * with ask(), and lets the answer arrive through shownWidth(), which reports what the sprite then
 * shows. Dropping a texture or reloading the index stands for a new run, where only the disk is
 * left to go by.
 */
#include "services/storage/Resource.h"

#include <filesystem>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/files/SetAside.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Text.h"
#include "services/ServicesFixture.h"
#include "support/paths/SpoiltPlaces.h"

namespace kavo {
namespace {

/// Pictures are told apart by their widths.
class PictureCacheThreads : public ServicesFixture {
 protected:
  // The login must come first, because the base address for pictures is read from its reply.
  PictureCacheThreads() {
    logIn();
    cache.setResourceUrl((*replies.back())["config"]["resourceBase"].asString());
  }

  void serve(uint64_t id, int width, int height = 1) {
    server->addPicture(id, engine::Image(width, height).encodePng().value());
  }
  static bool hasFile(uint64_t id) { return engine::files::exists(Resource::pathById(id)); }
  engine::Shared<engine::Sprite> ask(uint64_t id, uint64_t version = 1) {
    auto sprite = engine::Sprite::create();
    cache.download(sprite.get(), id, version, ResouceType::Avatar);
    return sprite;
  }
  // Waiting replies are delivered before the sprite is read, so calling this also completes the
  // fetches of other sprites. It gives 0 for a sprite without a texture.
  int shownWidth(const engine::Shared<engine::Sprite>& sprite) {
    reply();
    return sprite->texture() ? sprite->texture()->width() : 0;
  }
  // Counts requests for kId's avatar only; other ids have other paths.
  size_t fetches() const { return server->history("/pictures/123/456/avatar_123456789").size(); }

  static constexpr uint64_t kId = 123456789;
  Resource& cache = *Resource::getInstance();
};

TEST_F(PictureCacheThreads, OneFetchServesEverySpriteUntilTheVersionChanges) {
  serve(kId, 3);
  // A download without a sprite to show it must not reach the server.
  cache.download(nullptr, kId, 1, ResouceType::Avatar);
  reply();
  EXPECT_EQ(fetches(), 0u);

  const auto first = ask(kId);
  // Three requests wait here, two from the same sprite and one from another, and a single fetch
  // answers them all.
  cache.download(first.get(), kId, 1, ResouceType::Avatar);
  EXPECT_EQ(shownWidth(ask(kId)), 3);
  EXPECT_EQ(shownWidth(first), 3);
  EXPECT_NE(ask(kId)->texture(), nullptr) << "a held picture shows at once";
  EXPECT_EQ(fetches(), 1u);

  serve(kId, 5);
  // The new version number is what causes a fetch; the held picture of width 3 would otherwise be
  // shown again.
  EXPECT_EQ(shownWidth(ask(kId, 2)), 5);
}

TEST_F(PictureCacheThreads, ALatePictureSkipsASpriteThatWasGivenAnother) {
  serve(1, 3);
  serve(2, 5);
  const auto placeholder = engine::SpriteFrame::fromTexture(engine::make<engine::Texture>(7, 1));
  const auto reset = engine::Sprite::create(placeholder);
  cache.download(reset.get(), 1, 1, ResouceType::Avatar);
  // The same frame is set again, and even that withdraws the sprite's request: it keeps width 7
  // when picture 1 arrives.
  reset->setSpriteFrame(placeholder);
  const auto askedAgain = ask(1);
  // Nothing is served for 404, so the sprite ends up empty. It must not fall back to picture 1,
  // which it had asked for earlier.
  cache.download(askedAgain.get(), 404, 1, ResouceType::Avatar);
  const auto movedOn = ask(1);
  cache.download(movedOn.get(), 2, 1, ResouceType::Avatar);

  EXPECT_EQ(shownWidth(reset), 7);
  EXPECT_EQ(shownWidth(askedAgain), 0);
  EXPECT_EQ(shownWidth(movedOn), 5);
}

// Neither a missing picture nor the one sign-in page sent in its place may be remembered as an
// answer, or the third sprite would not get its 3.
TEST_F(PictureCacheThreads, AFailedFetchIsTriedAgainByTheNextSprite) {
  EXPECT_EQ(shownWidth(ask(kId)), 0);
  serve(kId, 3);
  server->misbehave("", service::LocalService::Fault::SignInPage, 1);
  EXPECT_EQ(shownWidth(ask(kId)), 0);
  EXPECT_EQ(shownWidth(ask(kId)), 3);
}

TEST_F(PictureCacheThreads, TheIndexKeepsWholeRecordsForADay) {
  serve(kId, 3);
  shownWidth(ask(kId, 2));
  cache.save();
  const std::string record = savedBytes("resource.bin");
  // One picture takes 64 hex digits, 32 bytes, which is also the length of the false record added
  // below.
  EXPECT_EQ(tarvo::hexOfBuff(record.data(), record.size()),
            "15CD5B0700000000"
            "0200000000000000"
            "0100000000000000"
            "00000040FC54D941");

  std::string dirty = record;
  dirty[21] = 'x';
  // The index now has a spoilt byte inside the good record, a false record of full length and a
  // tail too short to be one. Loading and saving must give back exactly the first record.
  putFile("resource.bin", dirty + std::string(32, '\x7f') + "cut short");
  putFile("4242", "a picture whose record was lost");
  putFile("4242.png", "not one of the cache's");
  engine::clock::advance(86399);
  cache.load();
  cache.save();
  EXPECT_EQ(savedBytes("resource.bin"), record);
  // A file named by an id but without a record is deleted, while 4242.png is not named as the
  // cache names its files and is left alone.
  EXPECT_FALSE(hasFile(4242));
  EXPECT_EQ(savedBytes("4242.png"), "not one of the cache's");

  // This makes the record 86400 seconds old. The load at 86399 kept it without renewing its time,
  // or it would survive here.
  engine::clock::advance(1);
  cache.load();
  cache.save();
  EXPECT_EQ(savedBytes("resource.bin"), "");
  EXPECT_FALSE(hasFile(kId)) << "the picture leaves with its record";
}

TEST_F(PictureCacheThreads, OnlyARepliedPictureIsStoredAndAFailedOneKeepsTheVersionBefore) {
  const std::string png = engine::Image(9, 4).encodePng().value();
  const std::string jpeg = engine::files::read("game.bundle/800/public/bg_all.jpg").value();
  struct Case {
    const char* name;
    std::string body;
  };
  const Case replies[] = {
      {"a web page", "<html><body>Sign in to the hotspot</body></html>"},
      {"nothing", ""},
      {"a PNG cut short", png.substr(0, png.size() / 2)},
      {"a JPEG's head alone", jpeg.substr(0, 64)},
      {"a PNG's signature and noise", png.substr(0, 8) + std::string(4096, '\x55')},
  };
  uint64_t id = 1000;
  for (const Case& bad : replies) {
    // Each bad reply gets an id of its own, so that no earlier picture or record can hide a
    // wrongly stored one.
    ++id;
    server->addPicture(id, bad.body);
    EXPECT_EQ(shownWidth(ask(id)), 0) << bad.name;
    EXPECT_FALSE(hasFile(id)) << bad.name;
    cache.save();
    EXPECT_EQ(savedBytes("resource.bin"), "") << bad.name;
  }

  // A damaged newer version leaves the older one's picture, which is fetched again the next time.
  serve(kId, 3);
  EXPECT_EQ(shownWidth(ask(kId)), 3);
  // This is the PNG cut short, picked by its place in the list above. The sprite stays empty, but
  // the file of width 3 remains.
  server->addPicture(kId, replies[2].body);
  EXPECT_EQ(shownWidth(ask(kId, 2)), 0);
  EXPECT_EQ(engine::Image::load(Resource::pathById(kId)).value().width(), 3);
  serve(kId, 5);
  EXPECT_EQ(shownWidth(ask(kId, 2)), 5);
}

// Each would show nothing until its record expired, or for good when it holds up the fetch.
TEST_F(PictureCacheThreads, APictureDamagedOnTheDiskIsSetAsideAndFetchedAgain) {
  const std::string png = engine::Image(3, 1).encodePng().value();
  const std::string path = Resource::pathById(kId);
  std::vector<std::pair<std::string, std::function<void()>>> damages;
  // The bytes are captured by copy because the loop variable is gone by the time the function
  // runs.
  for (const std::string& bytes : {png.substr(0, png.size() / 2), png.substr(0, 8) + std::string(64, '\x55')})
    damages.emplace_back("damaged bytes", [&, bytes] { putFile(std::to_string(kId), bytes); });
  for (const support::SpoiltPlace& place : support::kSpoiltPlaces)
    damages.emplace_back(place.what, [&] { place.put(path); });

  int width = 3;
  // The width grows by one each round, so the picture shown tells a new fetch from an old file. In
  // the first round 3 is cached, the file is damaged, and 4 must appear; the next round starts
  // from that 4.
  for (const auto& [what, damage] : damages) {
    serve(kId, width);
    EXPECT_EQ(shownWidth(ask(kId)), width) << what;
    // The path and the copy left by the round before are cleared, so that the damage can be put in
    // place and the last check sees only this round's copy.
    std::filesystem::remove(path);
    std::filesystem::remove_all(engine::files::damagedCopy(path, 0));
    damage();
    engine::textures::drop(path);  // as a new run finds it
    serve(kId, ++width);
    EXPECT_EQ(shownWidth(ask(kId)), width) << what;
    EXPECT_TRUE(engine::files::isTaken(engine::files::damagedCopy(path, 0))) << what;
  }
}

TEST_F(PictureCacheThreads, APictureIsKeptNoLargerThanItIsShown) {
  struct Case {
    ResouceType type;
    int width, height;
    int keptWidth, keptHeight;
  };
  // An avatar's longer side is limited to 256 and a picture's to 1024, with the shape kept: 4096
  // by 1024 is divided by 16 and gives 256 by 64. Smaller ones are not enlarged.
  const Case pictures[] = {
      {ResouceType::Avatar, 4096, 4096, 256, 256}, {ResouceType::Avatar, 4096, 1024, 256, 64},
      {ResouceType::Avatar, 200, 100, 200, 100},   {ResouceType::Picture, 4096, 2048, 1024, 512},
      {ResouceType::Picture, 560, 630, 560, 630},
  };
  uint64_t id = 2000;
  for (const Case& picture : pictures) {
    serve(++id, picture.width, picture.height);
    const auto sprite = engine::Sprite::create();
    cache.download(sprite.get(), id, 1, picture.type);
    reply();
    ASSERT_TRUE(sprite->texture()) << picture.width;
    EXPECT_EQ(sprite->texture()->width(), picture.keptWidth);
    EXPECT_EQ(sprite->texture()->height(), picture.keptHeight);
    const auto kept = engine::Image::load(Resource::pathById(id));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), picture.keptWidth);
  }

  // A reply far longer than its picture, as a padded one is, keeps only the picture.
  server->addPicture(++id, engine::Image(200, 100).encodePng().value() + std::string(size_t{8} << 20, 'x'));
  const auto padded = engine::Sprite::create();
  cache.download(padded.get(), id, 1, ResouceType::Avatar);
  reply();
  ASSERT_TRUE(padded->texture());
  EXPECT_EQ(padded->texture()->width(), 200);
  // The limit is 80000 bytes, four for each of the 200 by 100 pixels, far below the 8 MiB of
  // padding.
  EXPECT_LT(savedBytes(std::to_string(id)).size(), size_t{200} * 100 * 4);

  // Nor does a file that has since been changed on the disk show any larger.
  putFile(std::to_string(id), engine::Image(4096, 4096).encodePng().value());
  // The texture must be dropped, or the changed file would not be read. No reply is awaited below,
  // since the picture comes from the disk.
  engine::textures::drop(Resource::pathById(id));
  const auto avatar = engine::Sprite::create();
  cache.download(avatar.get(), id, 1, ResouceType::Avatar);
  ASSERT_TRUE(avatar->texture());
  EXPECT_EQ(avatar->texture()->width(), 256);
}

}  // namespace
}  // namespace kavo
