#include "services/storage/Resource.h"

#include "engine/core/Clock.h"
#include "engine/scene/Sprite.h"
#include "framework/core/Text.h"
#include "services/ServicesFixture.h"

namespace kavo {
namespace {

/// Pictures are told apart by their widths.
class PictureCacheThreads : public ServicesFixture {
 protected:
  PictureCacheThreads() {
    logIn();
    cache.setResourceUrl((*replies.back())["config"]["resourceBase"].asString());
  }

  void serve(uint64_t id, int width) {
    ASSERT_TRUE(engine::Image(width, 1).savePng(serviceFolder / "picture.png"));
    server->addPicture(id, engine::files::read(serviceFolder / "picture.png").value());
  }
  engine::Shared<engine::Sprite> ask(uint64_t id, uint64_t version = 1) {
    auto sprite = engine::Sprite::create();
    cache.download(sprite.get(), id, version, ResouceType::Avatar);
    return sprite;
  }
  int shownWidth(const engine::Shared<engine::Sprite>& sprite) {
    reply();
    return sprite->texture() ? sprite->texture()->width() : 0;
  }
  size_t fetches() const { return server->history("/pictures/123/456/avatar_123456789").size(); }

  static constexpr uint64_t kId = 123456789;
  Resource& cache = *Resource::getInstance();
};

TEST_F(PictureCacheThreads, OneFetchServesEverySpriteUntilTheVersionChanges) {
  serve(kId, 3);
  cache.download(nullptr, kId, 1, ResouceType::Avatar);
  reply();
  EXPECT_EQ(fetches(), 0u);

  const auto first = ask(kId);
  cache.download(first.get(), kId, 1, ResouceType::Avatar);
  EXPECT_EQ(shownWidth(ask(kId)), 3);
  EXPECT_EQ(shownWidth(first), 3);
  EXPECT_NE(ask(kId)->texture(), nullptr) << "a held picture shows at once";
  EXPECT_EQ(fetches(), 1u);

  serve(kId, 5);
  EXPECT_EQ(shownWidth(ask(kId, 2)), 5);
}

TEST_F(PictureCacheThreads, ALatePictureSkipsASpriteThatWasGivenAnother) {
  serve(1, 3);
  serve(2, 5);
  const auto placeholder = engine::SpriteFrame::fromTexture(engine::make<engine::Texture>(7, 1));
  const auto reset = engine::Sprite::create(placeholder);
  cache.download(reset.get(), 1, 1, ResouceType::Avatar);
  reset->setSpriteFrame(placeholder);
  const auto askedAgain = ask(1);
  cache.download(askedAgain.get(), 404, 1, ResouceType::Avatar);
  const auto movedOn = ask(1);
  cache.download(movedOn.get(), 2, 1, ResouceType::Avatar);

  EXPECT_EQ(shownWidth(reset), 7);
  EXPECT_EQ(shownWidth(askedAgain), 0);
  EXPECT_EQ(shownWidth(movedOn), 5);
}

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
  EXPECT_EQ(tarvo::hexOfBuff(record.data(), record.size()),
            "15CD5B0700000000"
            "0200000000000000"
            "0100000000000000"
            "00000040FC54D941");

  std::string dirty = record;
  dirty[21] = 'x';
  putFile("resource.bin", dirty + std::string(32, '\x7f') + "cut short");
  engine::clock::advance(86399);
  cache.load();
  cache.save();
  EXPECT_EQ(savedBytes("resource.bin"), record);

  engine::clock::advance(1);
  cache.load();
  cache.save();
  EXPECT_EQ(savedBytes("resource.bin"), "");
}

}  // namespace
}  // namespace kavo
