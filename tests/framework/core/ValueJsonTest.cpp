/*
 * Converts engine values to JSON and back, and checks the millisecond counter where it starts
 * again from zero.
 */
#include "framework/core/ValueJson.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/core/Time.h"

namespace tarvo {
namespace {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

TEST(ValueJsonTest, WritesEveryKind) {
  const ValueList kinds{uint8_t{255}, -1,   UINT64_MAX, 0.5f,    0.1,
                        2.0 / 3,      true, "ệ\"\n",    Value(), engine::ValueIntMap{{1, 1}}};
  // Fractions keep six significant digits, and a map with integer keys is written as null.
  EXPECT_EQ(convertValueToJsonString(ValueMap{{"all", kinds}, {"none", ValueMap()}}),
            R"({"all":[255,-1,18446744073709551615,0.5,0.1,0.666667,true,"ệ\"\n",null,null],"none":{}})");
  EXPECT_EQ(convertValueToJsonString(7), "null");
  EXPECT_EQ(convertMapToUrlParmams({{"a", 1}, {"b", "x y"}}), "a=1&b=x y");
}

TEST(ValueJsonTest, ReadsEveryKindAndKeepsLargeIntegersWhole) {
  // The second "a" replaces the first. A negative number too large for an int arrives as a double.
  const ValueList kinds{-7, uint64_t{3000000000}, -3e9, 1.5, false, "x", Value()};
  EXPECT_EQ(convertStringJsonToValueMap(R"({"a":1,"a":[-7,3000000000,-3000000000,1.5,false,"x",null]})"),
            Value(ValueMap{{"a", kinds}}));
  for (const char* bad : {"", "7", "{\"a\":"}) EXPECT_TRUE(convertStringJsonToValueMap(bad).isEmpty()) << bad;
}

TEST(TimeTest, ASpanIsRightAcrossTheCountersWrap) {
  // The counter restarts every 2^20 seconds. The start is 0.25 s before that point, at
  // 1,048,575,750, and the end reads 500, so the span must add 1,048,576,000 to the negative
  // difference to get 750.
  engine::clock::drive(1700.0 * (1 << 20) - 0.25);
  const int start = GetMilliCount();
  engine::clock::advance(0.75);
  EXPECT_EQ(GetMilliCount(), 500);
  EXPECT_EQ(GetMilliSpan(start), 750);
}

}  // namespace
}  // namespace tarvo
