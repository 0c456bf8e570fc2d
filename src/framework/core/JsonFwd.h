// Names for the JSON library's types, so that headers can speak of them without including the library.
#pragma once

namespace rapidjson {
class CrtAllocator;
template <typename>
class MemoryPoolAllocator;
template <typename>
struct UTF8;
template <typename, typename>
class GenericValue;
}  // namespace rapidjson

namespace tarvo {

using JsonAllocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;
using JsonValue = rapidjson::GenericValue<rapidjson::UTF8<char>, JsonAllocator>;

}  // namespace tarvo
