/*
 * Checks how a Package is packed into bytes and read back, and how StorePackage passes packages
 * and events between threads. A frame is a header of 12 bytes and a payload, which is compressed
 * first if asked and then enciphered. The reader gives back the number of bytes it used, with 0
 * for an unfinished frame and a refused one alike, so isRefused() has to tell them apart. The
 * store is one shared instance, so a test must leave it empty for the next.
 */
#include "framework/net/Package.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <set>
#include <thread>

#include "framework/core/BuildConfig.h"
#include "framework/core/Cipher.h"
#include "framework/net/StorePackage.h"

namespace tarvo {
namespace {

using namespace std::string_literals;

std::string frameOf(const std::string& payload, bool compressed) {
  const auto package = Package::create(0x0102);
  package->setArchive(compressed);
  package->setPackageData(payload);
  std::string frame;
  package->pack(&frame);
  return frame;
}

// The code 0x0102 stands high byte first, but the request id 0x010203 comes from the bytes 03 02
// 01, low byte first. The frame ends at 12 + 5 = 17, so the bytes of "next" must stay unread.
TEST(PackageTest, ReadsAFrameOnlyWhenItIsAllThere) {
  const std::string frame =
      "\x41\x01\x02\x09\x04\x03\x02\x01\0\0\0\x05"s + encrypted("[1,2]", buildConfig().packetKey);
  const auto package = engine::make<Package>();
  for (size_t length = 0; length < frame.size(); ++length) {
    EXPECT_EQ(package->readByte(frame.substr(0, length)), 0u);
    EXPECT_FALSE(package->isRefused());
  }
  EXPECT_EQ(package->readByte(frame + "next"), 17u);
  EXPECT_EQ(package->getCodeType(), 0x0102);
  EXPECT_EQ(package->getSubRequestId(), 9);
  EXPECT_EQ(package->getRequestId(), 0x010203u);
  EXPECT_STREQ(package->packageTypeName(), "Response");
  EXPECT_TRUE(package->mustConfirm());
  EXPECT_EQ(package->asObject()->toString(), "[1,2]");

  EXPECT_EQ(package->readByte("\x21\0\0\0\0\0\0\0\0\0\0\0"s), 12u) << "a ping has no payload";
}

TEST(PackageTest, CompressesThenEnciphersAndSendsTheLengthHighByteFirst) {
  const std::string text(300, 'x');
  EXPECT_EQ(frameOf(text, false).substr(8, 4), "\0\0\x01\x2C"s);
  EXPECT_EQ(frameOf("", false), "");
  EXPECT_EQ(frameOf("", true).size(), Package::kHeaderSize + 8) << "zlib's empty stream, enciphered";

  const std::string frame = frameOf(text, true);
  EXPECT_EQ(frame.substr(0, 5), "\x03\x01\x02\0\x01"s);
  const std::string packed = decrypted(frame.substr(12), Package::keys());
  std::string plain(text.size(), '\0');
  uLongf size = plain.size();
  uncompress(reinterpret_cast<Bytef*>(plain.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
             packed.size());
  EXPECT_EQ(plain, text);
}

TEST(PackageTest, RefusesImpossibleLengthsAndPayloads) {
  const std::string start = "\x02\0\0\0\0\0\0\0"s;
  // A length of 0x0FFFF5 is 1,048,565, which with the 12 header bytes makes one more than 1 MiB.
  // The last frame is small as sent, so it is the inflated size of 17 MiB that has it refused.
  const std::string frames[] = {start + "\xFF\xFF\xFF\xFF", start + "\0\x0F\xFF\xF5"s,
                                start + "\0\0\0\x04junk"s, frameOf(std::string(17 << 20, ' '), true)};
  for (const std::string& frame : frames) {
    const auto package = engine::make<Package>();
    EXPECT_EQ(package->readByte(frame), 0u);
    EXPECT_TRUE(package->isRefused());
  }
}

// The null must leave no entry in the queue, and one removeCache undoes both calls of
// cachePackage.
TEST(StorePackageTest, OffersADeferredPackageBeforeTheQueue) {
  StorePackage& store = *StorePackage::getInstance();
  store.pushPackage(Package::create(1));
  store.pushPackage(nullptr);
  store.pushPackage(Package::create(2));

  const auto first = store.getPackage();
  store.cachePackage(first);
  store.cachePackage(first);
  EXPECT_EQ(store.getPackage(), first);
  EXPECT_EQ(store.getPackage(), first);
  store.removeCache(first);
  EXPECT_EQ(store.getPackage()->getCodeType(), 2);
  EXPECT_FALSE(store.hasPackage());
}

TEST(StorePackageThreadsTest, ProducersLoseNothingAndShareNoRequestId) {
  constexpr size_t kEach = 300;
  StorePackage& store = *StorePackage::getInstance();
  const auto produce = [&store](int code) {
    for (size_t i = 0; i < kEach; ++i) {
      // One thread replaces the keys here while the other may be packing.
      Package::setKeys("key" + std::to_string(i));
      const auto package = engine::make<Package>();
      package->readByte(frameOf("{}", false));
      package->setCode(code);
      store.pushPackage(package);
      store.pushEvent(EventPackage::create(code));
    }
  };
  const std::jthread one(produce, 1);
  const std::jthread two(produce, 2);

  size_t packages = 0;
  size_t events = 0;
  std::set<uint32_t> ids;
  // Both counts must reach 600, so a lost package or event would keep this loop from ending.
  while (packages < 2 * kEach || events < 2 * kEach) {
    if (store.getEvent()) ++events;
    if (const auto package = store.getPackage()) {
      ++packages;
      ids.insert(package->getRequestId());
    }
  }
  EXPECT_EQ(ids.size(), packages);
}

}  // namespace
}  // namespace tarvo
