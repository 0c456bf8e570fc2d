/*
 * Packs a long run with zlib and checks that inflate gives all of it or nothing.
 */
#include "engine/core/Inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace engine {
namespace {

TEST(InflateTest, UnpacksOnlyAWholeStreamWithinTheLimit) {
  const std::string plain(100000, 'k');
  std::string packed(compressBound(plain.size()), '\0');
  // compress reads the buffer's capacity from size and leaves the packed length there.
  uLongf size = packed.size();
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
           plain.size());
  packed.resize(size);

  EXPECT_EQ(inflate(packed, plain.size()), plain);
  EXPECT_EQ(inflate(packed, plain.size() - 1), std::nullopt);
  EXPECT_EQ(inflate(packed.substr(0, size - 1), plain.size()), std::nullopt);
  EXPECT_EQ(inflate("", plain.size()), std::nullopt);
  // A zlib stream ends in a checksum, so this spoils the check and not the data.
  packed.back() ^= 1;
  EXPECT_EQ(inflate(packed, plain.size()), std::nullopt);
}

}  // namespace
}  // namespace engine
