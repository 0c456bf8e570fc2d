/*
 * Checks the binary format of ZrBuffer from both sides: integers in groups of seven bits, and
 * strings preceded by their length in that form. Reads and writes that do not fit must be refused
 * without passing the end.
 */
#include "framework/core/ZrBuffer.h"

#include <gmock/gmock.h>

#include "framework/core/Text.h"

namespace tarvo {
namespace {

TEST(ZrBufferTest, CodesIntegers) {
  // The lowest group comes first and the high bit marks the last byte. A leading 80 means
  // negative: 300 is 2 * 128 + 44, so -300 becomes 80 2C 82. Zero takes 80 80.
  const std::pair<int, const char*> rows[] = {{5, "85"},        {127, "FF"},
                                              {128, "0081"},    {0, "8080"},
                                              {-300, "802C82"}, {INT32_MAX, "7F7F7F7F87"},
                                              {-128, "800081"}, {INT32_MIN, "800000000088"}};
  for (const auto& [value, hex] : rows) {
    uint8_t bytes[ZrBuffer::kLongestInt];
    const size_t count = ZrBuffer::writeInt(value, bytes);
    EXPECT_EQ(hexOfBuff(bytes, count), hex);
    ZrBuffer reader;
    reader.setBuffer(bytes, count);
    EXPECT_EQ(reader.readInt(), value);
    EXPECT_TRUE(reader.isEndOfBuffer() && !reader.hasOverrun());
  }
}

TEST(ZrBufferTest, WritesAtItsPositionOnlyWhatFits) {
  ZrBuffer writer(std::string(17, '\0'));
  EXPECT_EQ(writer.writeString("abc") + writer.writeFloat(1.5f) + writer.writeDouble(-0.1), 16u);
  // The earlier writes took 4 + 4 + 8 of the 17 bytes. 300 needs two, so nothing is written and
  // the last byte stays free.
  EXPECT_EQ(writer.writeInt(300), 0u);
  EXPECT_EQ(writer.writeByte(0xFE), 1u);

  ZrBuffer reader;
  reader.setBuffer(writer.getBuff(), 17);
  EXPECT_EQ(reader.readString(), "abc");
  EXPECT_EQ(reader.readFloat(), 1.5f);
  EXPECT_EQ(reader.readDouble(), -0.1);
  EXPECT_EQ(reader.readByte(), 0xFE);
}

TEST(ZrBufferTest, NeverReadsPastTheEnd) {
  // No length, a length without its last group, too long, negative, and the longest there is.
  for (const char* bytes : {"", "\x01\x01", "\x85xy", "\x80\x81x", "\x7F\x7F\x7F\x7F\x87"}) {
    ZrBuffer reader(bytes);
    EXPECT_EQ(reader.readString(), "");
    EXPECT_EQ(reader.readDouble(), 0);
    EXPECT_TRUE(reader.hasOverrun() && reader.isEndOfBuffer());
  }
  // The later value of k wins, and x is left out because its text claims five bytes where two
  // remain.
  EXPECT_THAT(ZrBuffer("\x81k\x81v\x81k\x81w\x81x\x85yz").readAsMap(),
              testing::ElementsAre(testing::Pair("k", "w")));
}

}  // namespace
}  // namespace tarvo
