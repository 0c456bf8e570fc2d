/*
 * Covers ZrObject, a node that holds a single value, a list or a map and is shared by reference
 * count. The tests follow it through conversions between kinds, lookups, changes to containers,
 * and reading and writing JSON. Two rules recur: a lookup of something missing gives a null node
 * or a fallback, and a failed parse leaves the node as it was.
 */
#include "framework/core/ZrObject.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/Log.h"

namespace tarvo {
namespace {

using engine::make;

TEST(ZrObjectTest, ConvertsBetweenKinds) {
  // A char counts as an unsigned byte, so C8 is 200. Texts give their leading decimal number,
  // which makes "0x10" zero, and are held to the range of int. A double beyond the integer range
  // gives 0, and the largest unsigned value turns into -1.
  const struct {
    engine::Shared<ZrObject> node;
    int64_t integer;
    double real;
    std::string text;
  } rows[] = {
      {make<ZrObject>(), 0, 0, ""},
      {make<ZrObject>('\xC8'), 200, 200, "\xC8"},
      {make<ZrObject>(-1), -1, -1, "-1"},
      {make<ZrObject>(3'000'000'000u), 3'000'000'000, 3e9, "3000000000"},
      {make<ZrObject>(~0ull), -1, 0x1p64, "18446744073709551615"},
      {make<ZrObject>(-2.5f), -2, -2.5, "-2.5"},
      {make<ZrObject>(1234567.0), 1234567, 1234567, "1.23457e+06"},
      {make<ZrObject>(1e300), 0, 1e300, "1e+300"},
      {make<ZrObject>(true), 1, 1, "1"},
      {make<ZrObject>(" -12.9x"), -12, -12, " -12.9x"},
      {make<ZrObject>("0x10"), 0, 0, "0x10"},
      {make<ZrObject>("99999999999"), INT32_MAX, INT32_MAX, "99999999999"},
      {ZrObject::list({1}), 0, 0, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.node->asInt64(), row.integer);
    // The int is the low half of the 64-bit number, so 3,000,000,000 reads as -1,294,967,296.
    EXPECT_EQ(row.node->asInt(), static_cast<int>(row.integer));
    EXPECT_EQ(row.node->asDouble(), row.real);
    EXPECT_EQ(row.node->asBool(), row.real != 0);
    EXPECT_EQ(row.node->asString(), row.text);
  }
}

TEST(ZrObjectTest, ReadsThroughMissingMembersAndPrefersAPresentKey) {
  const auto reply =
      ZrObject::map({{"user", ZrObject::map({{"gold", 5}})}, {"word", "x"}, {"none", nullptr}});
  EXPECT_EQ((*reply)["user"]["gold"].asInt(), 5);
  EXPECT_TRUE((*reply)["absent"][0]["deeper"].isNull());
  EXPECT_TRUE((*reply)["word"].elements().empty());
  EXPECT_EQ(reply->getIntByKey("absent", 7), 7);
  // The fallback serves only an absent key. A key that is present has its value converted, even if
  // that gives 0 or an empty text.
  EXPECT_EQ(reply->getIntByKey("word", 7), 0);
  EXPECT_EQ(reply->getStringByKey("none", "fallback"), "");
  EXPECT_EQ(ZrObject::list({1})->at(1), nullptr);
}

TEST(ZrObjectTest, AddFillsAContainerButReplacesAnythingElse) {
  const auto node = make<ZrObject>();
  EXPECT_EQ(node->add(5, "a")->toString(), "5");
  // A container cannot replace a single value, so the node still holds 5 until resetType makes it
  // a map.
  EXPECT_EQ(node->add(ZrObject::list(), "a")->toString(), "5");
  node->resetType(ZrObjectType::Map);
  // Resetting to the kind the node already has keeps its members.
  node->add(5, "a")->add("six", "a")->resetType(ZrObjectType::Map);
  EXPECT_EQ(node->toString(), R"({"a":"six"})");

  const auto shared = ZrObject::list();
  // The node holds the same list as shared, so the later add shows up in it, whereas the clone has
  // a list of its own.
  const auto copy = node->add(shared.get(), "b")->clone();
  shared->add(true);
  EXPECT_EQ((*node)["b"].size(), 1u);
  EXPECT_EQ((*copy)["b"].size(), 0u);
  node->clear();
  EXPECT_EQ(node->toString(), "{}");
  EXPECT_EQ(shared->useCount(), 1);
}

TEST(ZrObjectTest, JsonNumbersTakeTheFirstKindThatFits) {
  using enum ZrObjectType;
  // The order is Int, Uint, Int64, Uint64, then Double. A number written with a point or an
  // exponent is a Double even if it is whole.
  const auto list = ZrObject::fromJson("[1,3000000000,-3000000000,9223372036854775808,1.0,1e2,true,null]");
  std::vector<ZrObjectType> kinds;
  for (const auto& element : list->elements()) kinds.push_back(element->getType());
  EXPECT_THAT(kinds, testing::ElementsAre(Int, Uint, Int64, Uint64, Double, Double, Bool, Null));
}

TEST(ZrObjectTest, JsonMergesIntoAMapAndHonoursTheLength) {
  const auto node = ZrObject::map({{"kept", 0}});
  const std::string text = R"({"a":1,"a":2,"t":"cut\u0000here"} and more)";
  // The length ends just after the brace. Without it the words that follow would make the whole
  // text invalid.
  node->parser(text.data(), text.find('}') + 1);
  EXPECT_EQ(node->toString(), R"({"a":2,"kept":0,"t":"cut"})");
}

TEST(ZrObjectTest, BadJsonChangesNothing) {
  // Nesting this deep could exhaust the stack of a recursive parser, so it has to be refused.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  for (const std::string& text : std::vector<std::string>{"", " ", "5", "\"a\"", "{\"a\":1", "[1] x", deep}) {
    EXPECT_EQ(make<ZrObject>(7)->parser(text)->toString(), "7") << text.substr(0, 9);
  }
  // Brackets inside a text are not nesting.
  EXPECT_EQ(ZrObject::fromJson("[\"\\\"" + std::string(500, '[') + "\"]")->size(), 1u);
}

TEST(ZrObjectTest, WritesCompactJson) {
  // A char is written as its number, unlike in asString, and values that JSON cannot express
  // become null.
  EXPECT_EQ(ZrObject::list({0.5, 3.0, 2.0 / 3, 1234567.0, 0.00001, NAN, -HUGE_VAL, 'A', ~0ull})->toString(),
            "[0.5,3,0.666667,1.23457e+06,1e-05,null,null,65,18446744073709551615]");
  EXPECT_EQ(make<ZrObject>("\t\"\x1F/ạ")->toString(), R"("\t\"\u001F/ạ")");
}

TEST(ZrObjectTest, XmlIsOnlyLogged) {
  std::vector<std::string> lines;
  engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  const auto node = make<ZrObject>();
  EXPECT_EQ(node->parser("<a k='v'><b>x &amp; y</b><c/></a>", ZrObject::InputType::Xml), nullptr);
  node->parser("<a><unclosed></a>", ZrObject::InputType::Xml);
  // The sink refers to the local lines, so it must be taken out before they are destroyed.
  engine::setLogSink({});
  EXPECT_TRUE(node->isNull());
  EXPECT_THAT(lines, testing::ElementsAre("start: a", "start: b", "Text: x & y", "End: b", "start: c",
                                          "End: c", "End: a"));
}

}  // namespace
}  // namespace tarvo
